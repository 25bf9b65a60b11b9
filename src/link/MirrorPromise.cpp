/*
 * Checks the mirror promise by setting one table's own half beside another table's picture of the
 * opponent's half. MirrorDifferences walks every field slot through compareSlot, then checks the
 * hand count, the graveyard and banished piles through comparePile, and the life points. It adds
 * one text line per mismatch. Own slot i is matched with the picture's opponent slot i, and own
 * counter box i with the picture's box FieldSlots + i.
 */
#include "link/MirrorPromise.h"

#include "table/TableModel.h"

namespace {

// An empty counter text counts as "0", so an empty box and a box holding "0" compare equal.
QString counterValue(const QString &box)
{
    return box.isEmpty() ? QStringLiteral("0") : box;
}

// A box shows only when it is flagged shown and its value is not zero; a shown box with empty text
// counts as hidden.
bool counterShows(const TableModel &table, int box)
{
    return table.counterShown[box] && counterValue(table.counters[box]) != QLatin1String("0");
}

void compareSlot(const TableModel &player, const TableModel &picture, int i, QStringList &out)
{
    const CardSlot &own = player.own(i);
    const CardSlot &seen = picture.opponent(i);
    const QString where = QStringLiteral("slot %1: ").arg(i);
    // When exactly one side is empty, this single line is reported and the slot's other checks are
    // skipped.
    if (own.isEmpty() != seen.isEmpty()) {
        out << where
                + (own.isEmpty() ? QStringLiteral("empty, seen as ") + seen.storedName
                                 : own.storedName + QStringLiteral(", seen empty"));
        return;
    }
    if (own.isEmpty())
        return;
    if (own.Denote != seen.Denote)
        out << where + QStringLiteral("face %1, seen %2").arg(own.Denote).arg(seen.Denote);
    if (own.Statue != seen.Statue)
        out << where + QStringLiteral("position %1, seen %2").arg(own.Statue).arg(seen.Statue);
    // Name and number are compared only when the own card is face up. Face and position are
    // compared either way.
    if (!own.faceDown() && (own.storedName != seen.storedName || own.id != seen.id))
        out << where
                + QStringLiteral("%1 (%2), seen %3 (%4)")
                      .arg(own.storedName)
                      .arg(own.id)
                      .arg(seen.storedName)
                      .arg(seen.id);
    if (own.note != seen.note)
        out << where + QStringLiteral("note \"%1\", seen \"%2\"").arg(own.note, seen.note);
    const QString ownCounter = counterValue(player.counters[i]);
    // The picture keeps opponent counter boxes after the FieldSlots own boxes, so own box 2
    // matches picture box FieldSlots + 2.
    const QString seenCounter = counterValue(picture.counters[TableModel::FieldSlots + i]);
    if (ownCounter != seenCounter)
        out << where + QStringLiteral("counter %1, seen %2").arg(ownCounter, seenCounter);
    // A face-down card's box is the owner's business; a face-up card's box shows or not on both.
    const bool ownShown = counterShows(player, i);
    const bool seenShown = counterShows(picture, TableModel::FieldSlots + i);
    if (!own.faceDown() && ownShown != seenShown)
        out << where + QStringLiteral("counter shown %1, seen %2").arg(ownShown).arg(seenShown);
}

void comparePile(const TableModel &player, int own, const TableModel &picture, int seen, QStringList &out)
{
    // The piles are compared as ordered lists, so the same cards in another order are a
    // difference, reported as one line listing both piles.
    const QStringList ownCards = player.piles[own].CardInfos();
    const QStringList seenCards = picture.piles[seen].CardInfos();
    if (ownCards != seenCards)
        out << QStringLiteral("pile %1 [%2], seen as pile %3 [%4]")
                   .arg(own)
                   .arg(ownCards.join(QLatin1Char(',')))
                   .arg(seen)
                   .arg(seenCards.join(QLatin1Char(',')));
}

} // namespace

QStringList MirrorDifferences(const TableModel &player, const TableModel &picture)
{
    QStringList out;
    for (int i = 0; i < TableModel::FieldSlots; ++i)
        compareSlot(player, picture, i, out);
    if (player.HandCount() != picture.opponentHandCount())
        out << QStringLiteral("hand %1, seen %2").arg(player.HandCount()).arg(picture.opponentHandCount());
    comparePile(player, TablePiles::OwnGraveyard, picture, TablePiles::OpponentGraveyard, out);
    comparePile(player, TablePiles::OwnBanished, picture, TablePiles::OpponentBanished, out);
    bool ok = false;
    // Own life points are text; text that does not parse, such as an empty string, is always
    // reported.
    const qint64 lp = player.ownLifePoints.toLongLong(&ok);
    if (!ok || lp != qint64(picture.opponentLifePoints))
        out << QStringLiteral("LP %1, seen %2").arg(player.ownLifePoints).arg(qint64(picture.opponentLifePoints));
    return out;
}
