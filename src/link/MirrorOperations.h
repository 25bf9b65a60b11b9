#pragma once

#include "link/Move.h"

#include <QString>

#include <array>
#include <functional>
#include <utility>

class TableModel;
class TableOperations;

// Repeats the opponent's moves on the opponent's half of the table (slots, hand, graveyard
// and banished piles, counters, notes, life points). Every step guards itself: a missing
// slot, a number that does not fit or a card that is not there skips that step only.
class MirrorOperations
{
public:
    MirrorOperations(TableModel &table, TableOperations &operations);

    // A full-state block carried the chat clock; the clock should start running.
    std::function<void()> clockStarted;

    // Repeats one move the sentence reader recognised (all groups but ChatLost).
    void apply(const Move &move);

    // Empties opponent slot `slot`; its note only when clearNote.
    void RCardDelRea(int slot, bool clearNote);
    // Takes a card off the place the where-text names (a zone, the graveyard, the banished
    // zone or the hand); deck places are not tracked.
    void RCardDel(const QString &where, const QString &card);
    // Puts a card on the opponent's graveyard ("墓地") or banished zone ("除外区").
    void RStackAdd(const QString &where, const QString &card);
    // Fills opponent slot `slot` with a card entry, face (Denote) and position (Statue).
    void RFieldAdd(const QString &card, int slot, int face, int position);
    // 1: one more opponent hand card; 0: one fewer.
    void Rhandcard(int n);
    // The opponent's half as at the start of a duel.
    void Rrest();
    // A move of a whole row, the whole hand or a whole pile ("全部").
    void RSendAll(const QString &m);
    // A card one zone to the left ("左") or right.
    void RCardMove(const QString &m, const QString &card);
    void RCardMove(int slot, bool toLeft, const QString &card);
    // Rebuilds the opponent's field, hand count, life points and clock from the full-state
    // block at the end of the log text.
    void RFieldInfo(const QString &text);
    void RStackImgs();

private:
    void takeFrom(const MovePlace &place, const QString &card);
    void sendAll(const AllMove &all);
    void place(const Move &move);
    void sendToOwnGraveyard(const Move &move);
    void changeLifePoints(const Move &move);
    void changeFaceOrPosition(const Move &move);
    void newDuel(const Move &move);
    void changeCounters(const Move &move);
    void takeControl(const Move &move);
    void tearUp(const Move &move);
    void setNote(const Move &move);
    void drawSeveral(const Move &move);
    void shuffleSetCards(const Move &move);
    bool readStateLine(int line, const QString &text);
    bool readBackRow(const QString &text);
    bool readMonsterLine(int slot, const QString &text);
    bool readHandCount(const QString &text);
    bool readClock(const QString &text);
    bool setCounterFromBracket(int slot, const QString &entry);
    bool hasSlot(int slot) const;

    TableModel &m_table;
    // The field zone and back row before a full-state block: entry and position of each card.
    std::array<std::pair<QString, int>, 6> m_rowBefore;
    TableOperations &m_operations;
};
