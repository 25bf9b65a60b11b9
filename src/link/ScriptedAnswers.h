#pragma once

#include "core/Prompts.h"
#include "table/TableDialogs.h"

#include <QStringList>

// A person who answers from a queue, for duels run from a script: each input box, question,
// note editor and file dialog takes the next queued answer, and one with nothing queued is
// cancelled (a question is answered "否"). Every message box text is kept until collected.
class ScriptedAnswers : public Prompts, public TableDialogs
{
public:
    void queue(const QString &answer) { m_answers.append(answer); }
    // The message-box texts since the last call.
    QStringList takeMessages();

    using Prompts::message;
    void message(const QString &text, const QString &title) override;
    QString input(const QString &prompt, const QString &title, const QString &preset, bool *ok) override;
    bool question(const QString &text, const QString &title) override;

    void showDeckError(const QString &report) override;
    std::optional<QString> editNote(const QString &note) override;
    QString openFileName(const QString &title, const QString &filter) override;
    QString saveFileName(const QString &title, const QString &filter, const QString &suggested) override;

private:
    std::optional<QString> next();

    QStringList m_answers;
    QStringList m_messages;
};
