#pragma once

#include <QString>

struct CardSlot;

// The kinds of action sentence (History's Prefix). Plain numbers underneath: they are what a
// sentence's grammar is chosen by, and other copies build the same sentences from them.
namespace Prefix {
enum : int {
    ToHand = 0,
    ToField = 1,
    ToGraveyard = 2,
    LifePoints = 3,
    CardState = 4,
    Position = 5,
    FreeText = 6,
    MarkedText = 7,
    Attack = 8,
    Banish = 9,
    ToDeck = 10,
    NewDuel = 11,
    ToExtraDeck = 12,
    DeckTurnedOver = 14,
    ShuffleIntoDeck = 17,
};
} // namespace Prefix

// The role marks that open every sentence: the player who sought the duel and the challenger.
namespace RoleMarks {
inline const QString Seeker = QStringLiteral("●");
inline const QString Challenger = QStringLiteral("◎");
} // namespace RoleMarks

// Where a card comes from (the units digit of ChosenNum).
namespace Source {
enum : int { Deck = 0, Graveyard = 1, Banished = 2, ExtraDeck = 3, Field = 8, Hand = 9 };
} // namespace Source

// The arguments of one action sentence, by their names in the table's History call.
struct HistoryArgs
{
    int Owner = 0; // whose card: 0 own; only the position change looks at it
    int Prefix = 0; // the kind of action, 0-17
    int ChosenNum = 0; // mode * 10 + source
    int index = 0; // a slot index, or 0
    int ExtraByt = 0; // target zone, count or flag
    QString Data; // usually the card entry
    int SS = 0; // special summon position: 1 attack, 2 defence, 4 face-down defence
    int GetTop = 0; // 1 when taken from the top of the deck

    // The arguments in the order History takes them.
    static HistoryArgs of(int prefix, int chosenNum, int index, int extraByt, const QString &data, int ss = 0,
        int getTop = 0, int owner = 0)
    {
        return { owner, prefix, chosenNum, index, extraByt, data, ss, getTop };
    }

    int source() const { return ChosenNum % 10; }
    int mode() const { return ChosenNum / 10; }
};

// The grammar of action sentences: the body for a set of arguments, without role mark or
// number. slot is own slot `index` as it is before the move (nullptr when there is none).
namespace SentenceGrammar {

QString body(const HistoryArgs &args, const CardSlot *slot, const QString &forbidTitle);

// The word a position change uses ("反转", "改为攻击表示", "改为防守表示" or "").
QString positionWord(const HistoryArgs &args, const CardSlot *slot);

} // namespace SentenceGrammar
