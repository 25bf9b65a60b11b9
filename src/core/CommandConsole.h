#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Prompts;

// The repair console: the opponent's sentences of the duel log, and running a chosen one
// through the sentence reader again, after the player confirms.
class CommandConsole
{
public:
    // run hands a line to the sentence reader as if it had just arrived.
    CommandConsole(Prompts &prompts, std::function<void(const QString &line)> run);

    // Lists the log's lines that are the opponent's sentences: not the player's own (they hold
    // the role mark), sentences only ("→"), no field statements ("＼＼"), no turn ends, and none
    // of the chat messenger's failure notices, which would end a chat-window duel.
    void load(const QString &log, const QString &roleMark);

    const QStringList &lines() const { return m_lines; }
    // -1 when none.
    int selected() const { return m_selected; }
    void select(int row);

    // "执行": asks, then runs the selected line without its running number. Nothing without a
    // selected line. Returns whether the line ran.
    bool execute();

    // The line as the reader gets it: the text after the first "]" when there is one.
    static QString commandOf(const QString &line);

private:
    Prompts &m_prompts;
    std::function<void(const QString &)> m_run;
    QStringList m_lines;
    int m_selected = -1;
};
