#pragma once

#include "core/CardDatabase.h"
#include "core/TablePiles.h"
#include "table/TableModel.h"

#include <QString>

// Room checks for moves into the hand and onto piles. A command checks before it takes a card
// off its source: when the destination is full it changes nothing and sends nothing, so no
// card is lost while its sentence still goes out.
namespace HandRoom {

// Whether a pile can take n more entries.
inline bool pileHasRoom(const TableModel &t, int pile, int n = 1)
{
    return t.piles[pile].Count() + n <= tessStack::Capacity;
}

// Whether HandCardAdd would keep the entry: an extra-deck monster goes onto the extra deck,
// every other card into the hand.
inline bool canTake(const TableModel &t, const QString &entry)
{
    if (CardDatabase::isExtraDeckMonster(entry))
        return pileHasRoom(t, TablePiles::OwnExtra);
    return t.HandCount() < TableModel::MaxHand;
}

// Whether HandCardAdd would keep every one of the entries.
inline bool canTakeAll(const TableModel &t, const QStringList &entries)
{
    int toHand = 0;
    int toExtra = 0;
    for (const QString &entry : entries)
        ++(CardDatabase::isExtraDeckMonster(entry) ? toExtra : toHand);
    return t.HandCount() + toHand <= TableModel::MaxHand && pileHasRoom(t, TablePiles::OwnExtra, toExtra);
}

inline bool isToken(const QString &entry)
{
    return entry.contains(QStringLiteral("Token"));
}

} // namespace HandRoom
