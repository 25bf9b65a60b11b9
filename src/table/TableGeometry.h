#pragma once

#include <QRect>

// Where things lie on the table, in twips. The view converts with Twips; nothing else here
// knows about pixels.
namespace TableGeometry {

inline constexpr int WindowWidth = 15390;
inline constexpr int WindowHeight = 9525;
inline constexpr int SlotWidth = 810;
inline constexpr int SlotHeight = 1215;

// An own field slot (0-10) or opponent slot (0-10) by its position; monster zones follow
// their Statue (PlaceMonsterSlot). Invalid indexes give an empty rectangle.
QRect ownSlot(int index, int statue);
QRect opponentSlot(int index, int statue);
// The k-th hand card (1-based) at the hand's scroll offset.
QRect handSlot(int k, int handOffset);
// The opponent's k-th hand card (1-based), face down along the top edge.
QRect opponentHandSlot(int k);
// Pile images 0-8 (4 has none: empty rectangle).
QRect pileImage(int pile);
// Counter box i (0-10 own slot i, 11-21 opponent slot i - 11) for a slot rectangle.
QRect counterBox(int box, const QRect &slot);

// The opponent's field ends above this line; the hand row starts at HandRowTop.
inline constexpr int OpponentFieldEnd = 1570;
inline constexpr int HandRowTop = 7950;
// The top of the own spell/trap row; the own monster row lies above it.
int spellTrapRowTop();
// The opponent information box TXT_Rinfo.
QRect opponentInfo();
// The zone column of a point x on the own field: the first spell/trap zone i (1-5) whose left
// edge lies right of x gives i - 1, so left of zone 1 is column 0, the field-spell zone;
// beyond zone 5 it is 5, or 10 from the deck image's left edge on.
int column(int x);

} // namespace TableGeometry
