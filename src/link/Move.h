#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The place a where-text names ("场上(7)", "墓地", "除外区", "手卡", ...): where the mirror takes
// a card from.
struct MovePlace
{
    enum Kind { Untracked, Zone, Graveyard, Banished, Hand };
    Kind kind = Untracked;
    std::optional<int> zone; // Zone: the slot, when the where-text gives it as a plain number

    static MovePlace read(const QString &where);
    friend bool operator==(const MovePlace &, const MovePlace &) = default;
};

// A move of a whole row, the whole hand or a whole pile ("全部"), as
// 己方场上所有怪兽卡|~A~B~全部送往墓地.
struct AllMove
{
    enum Emptied { NothingEmptied, WholeHand, MonsterRow, BackRow };
    int source = -1; // table pile the cards leave, -1 none
    Emptied emptied = NothingEmptied; // what is emptied when no pile is the source
    QStringList cards; // the card texts between successive "~"
    int destination = -1; // table pile the cards reach, -1 none
    std::optional<int> handCards; // cards the hand gains ("(n)全部加入手卡")

    static AllMove read(const QString &m);
    friend bool operator==(const AllMove &, const AllMove &) = default;
};

// One log line as the sentence reader understands it: whose it is and, for an opponent's
// line, which keyword group it matched and what that group read from it. A plain value, so
// that reading a line needs no table.
struct Move
{
    // The keyword groups, in the order they are tested.
    enum Group {
        None, // not the opponent's, or no group matched
        ToHand,
        Placement,
        ToOwnGraveyard, // "送入对手墓地": lands in the receiver's own graveyard
        ToGraveyard,
        LifePoints,
        FaceOrPosition,
        Banish,
        BackToDeck,
        BackToExtraDeck,
        NewDuel,
        Restart,
        Phase,
        MoveCard,
        Counters,
        TakeControl,
        TearUp,
        Note,
        FullState,
        DrawSeveral,
        ChatLost,
        ShuffleSet, // face-down cards of a row swapped at random
        FaceDownBanish, // a card of a pile banished face down; card: the named card, if any
    };

    bool opponents = false; // a line of the opponent; nothing else is read otherwise
    bool filed = false; // goes into the opponent's and the whole-log message lists
    QString line; // the line as filed: grave accents and carets turned into "~"

    Group group = None;
    QString card; // the card text between the first "<" and ">" (an amount for life points)
    std::optional<AllMove> all; // ToHand, ToGraveyard, Banish, BackToDeck: a "全部" move
    MovePlace from; // where the card leaves (ToHand, Placement, ToGraveyard, Banish, Back...)
    std::optional<int> slot; // the zone the sentence names (opponent slot; own for none)
    int face = 1; // Placement, FaceOrPosition: Denote
    int position = 0; // Placement, FaceOrPosition: Statue
    bool keepPosition = false; // FaceOrPosition: the slot keeps its Statue
    bool tokens = false; // Placement: several tokens into the first empty monster zones
    int count = 0; // Placement: tokens; DrawSeveral: cards
    bool toLeft = false; // MoveCard
    std::optional<qint64> amount; // LifePoints: the amount, when it fits 32 bits
    bool setLife = false, gainLife = false, loseLife = false; // LifePoints: each word acts
    bool extraDeckEmpty = false; // NewDuel
    int panel = 0; // Phase: status panel, 0 none
    std::optional<int> counter; // Counters of one card: the new value
    int rowFrom = 0, rowTo = -1; // Counters of a row, ShuffleSet: the slots
    int step = 0; // Counters of a row: +1, -1, or 0 to clear
    QString note; // Note

    friend bool operator==(const Move &, const Move &) = default;
};
