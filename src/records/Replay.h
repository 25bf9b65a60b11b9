#pragma once

#include "common/ProgramFolder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class CardDatabase;
class TableModel;
struct ForbiddenList;

// A saved battle report played back move by move. Each player's half is rebuilt the way a
// copy playing the other side would have mirrored it: one reader per role mark takes that
// player's sentences in the report's order, and the player's own turn-end statements correct
// it. Nothing is sent anywhere; the report is only read.
class Replay
{
public:
    // One sentence of the report with the lines that belong to it (a note's further lines,
    // a statement's block).
    struct Entry
    {
        QString text;
        int firstLine = 0; // 0-based line of the report where the entry starts
        int lineCount = 1;
        bool own = false; // a numbered entry: the saver's own sentence
    };
    // A turn end in the report: the position right after the statement that ends it.
    struct TurnEnd
    {
        int position = 0;
        int turn = 0;
    };
    enum Side { Saver = 0, Peer = 1 };

    Replay(CardDatabase &cards, const ForbiddenList &forbidden, const ProgramFolder &folder);
    ~Replay();
    Replay(const Replay &) = delete;
    Replay &operator=(const Replay &) = delete;

    // The report as its file holds it (GBK, CR LF); starts again at position 0.
    void load(const QByteArray &report);
    // The same once decoded.
    void loadText(const QString &report);
    // False with *error set when the file cannot be read.
    bool loadFile(const QString &path, QString *error);

    // The report's lines grouped into sentences.
    static QVector<Entry> entries(const QStringList &lines);

    const QVector<Entry> &entries() const { return m_entries; }
    int count() const { return int(m_entries.size()); }
    // How many sentences have been replayed.
    int position() const { return m_position; }
    // Replays up to `position` sentences (clamped); going back starts over from the
    // beginning, as the mirror cannot be undone.
    void seek(int position);
    bool forward();
    bool back();
    const QVector<TurnEnd> &turnEnds() const { return m_turnEnds; }
    // Goes to the end of the given turn; false when the report holds no such turn end.
    bool seekTurn(int turn);

    // A side's half as its opponent's copy mirrored it: the opponent half of this table.
    const TableModel &mirror(Side side) const;
    // Both halves on one table: the saver's as the own half (the hand shows as many unknown
    // cards), the other's as the opponent half, the turn and the log replayed so far.
    std::unique_ptr<TableModel> table() const;
    // The same on a table that already exists (a window's), which then tells its views.
    void fill(TableModel &target) const;
    // The log replayed so far, one entry after another.
    QString logText() const;

private:
    struct Half;

    void restart();
    void apply(const Entry &entry);

    CardDatabase &m_cards;
    const ForbiddenList &m_forbidden;
    ProgramFolder m_folder;
    QVector<Entry> m_entries;
    QVector<TurnEnd> m_turnEnds;
    std::unique_ptr<Half> m_halves[2];
    int m_position = 0;
    int m_turn = 0;
};
