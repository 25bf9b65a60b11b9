#pragma once

#include "link/Move.h"

#include <QMetaObject>
#include <QString>

#include <functional>

class ActionHistory;
class MirrorOperations;
class TableModel;
class TableOperations;

// Reads each new line of the duel log. A line that starts with the peer's role mark (or none)
// and "→" is the opponent's move: it is filed in the opponent's and the whole-log message
// lists, recognised by its fixed words (parse) and repeated on the opponent's half of the
// table (MirrorOperations::apply).
class SentenceReader
{
public:
    SentenceReader(TableModel &table, ActionHistory &history, TableOperations &operations, MirrorOperations &mirror);
    ~SentenceReader();
    SentenceReader(const SentenceReader &) = delete;
    SentenceReader &operator=(const SentenceReader &) = delete;

    // Reads the last line of the log each time the log text changes.
    void attach();

    // 0 trial play, 1 chat window, 2 direct link.
    void setTransportMode(int mode) { m_transportMode = mode; }
    // The chat messenger reported a failed send: the link is lost and the program must end.
    std::function<void()> chatLost;

    // Parses, files and mirrors one line.
    void WithHistory(const QString &line);

    // What a line means to a reader whose role mark is roleMark; needs no table. The keyword
    // groups are tested in their fixed order on the line without its card text and without
    // its free words (notes, targets, phrases, names outside "<>").
    static Move parse(const QString &line, const QString &roleMark);

    // The sentence at the end of the log after a change that added `added` characters: its
    // last line, or the whole of a note that runs over several lines.
    static QString lastSentence(const QString &log, qsizetype added);
    // How many characters at the end of `now` are new against `before`: the log grows at its
    // end and may lose lines at its start.
    static qsizetype addedLength(const QString &before, const QString &now);

private:
    void readLog();

    TableModel &m_table;
    ActionHistory &m_history;
    TableOperations &m_operations;
    MirrorOperations &m_mirror;
    int m_transportMode = 0;
    QMetaObject::Connection m_logConnection;
    QString m_seenLog;
};
