#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The only way the card maker's logic talks to a person: message boxes, questions, input boxes
// and the open-file dialog. The program passes the Qt dialogs; scripts and tests a queue.
class MakerPrompts
{
public:
    enum Answer { Yes, No, Cancel };

    virtual ~MakerPrompts() = default;
    virtual void message(const QString &text, const QString &title = QString()) = 0;
    // Yes/No; true for Yes.
    virtual bool question(const QString &text, const QString &title = QString()) = 0;
    virtual Answer questionWithCancel(const QString &text, const QString &title = QString()) = 0;
    // The answer, or nothing when the person cancelled.
    virtual std::optional<QString> input(const QString &prompt, const QString &title, const QString &preset) = 0;
    // The chosen file, or "" when the person cancelled.
    virtual QString openFileName(const QString &title, const QString &filter, const QString &preset) = 0;
};

// A person who answers from a queue: "是"/"否"/"取消" for questions, any text for input boxes and
// file dialogs. With nothing queued a question is answered 否 (取消 where it may be), an input
// box or a file dialog is cancelled. Message texts are kept until taken.
class QueuedPrompts : public MakerPrompts
{
public:
    void queue(const QString &answer) { m_answers.append(answer); }
    QStringList takeMessages();
    const QStringList &messages() const { return m_messages; }
    // Every prompt shown so far (messages, questions, input boxes, dialogs), in order.
    const QStringList &asked() const { return m_asked; }

    void message(const QString &text, const QString &title = QString()) override;
    bool question(const QString &text, const QString &title = QString()) override;
    Answer questionWithCancel(const QString &text, const QString &title = QString()) override;
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &preset) override;
    QString openFileName(const QString &title, const QString &filter, const QString &preset) override;

private:
    std::optional<QString> next();

    QStringList m_answers;
    QStringList m_messages;
    QStringList m_asked;
};
