/*
 * Turns one copy's table into the JSON object a "state" step prints. The own half lists every
 * field slot, the hand by name, piles OwnDeck to OwnSide, and life points; the opponent half gives
 * only its hand count and piles OpponentDeck to OpponentExtra. Own slot i takes counters[i],
 * opponent slot i takes counters[FieldSlots + i].
 */
#include "link/DuelState.h"

#include "table/TableModel.h"

#include <QJsonArray>

namespace {

constexpr int LogLines = 30;

QJsonValue slotJson(const CardSlot &slot, const QString &counter)
{
    // An empty slot is null, so each slot keeps its index in the field array.
    if (slot.isEmpty())
        return QJsonValue::Null;
    return QJsonObject { { QStringLiteral("name"), slot.storedName }, { QStringLiteral("id"), slot.id },
        { QStringLiteral("statue"), slot.Statue }, { QStringLiteral("denote"), slot.Denote },
        { QStringLiteral("kind"), slot.Kind }, { QStringLiteral("counter"), counter },
        { QStringLiteral("note"), slot.note } };
}

QJsonArray pileJson(const tessStack &pile)
{
    return QJsonArray::fromStringList(pile.CardInfos());
}

QJsonObject ownHalf(const TableModel &t)
{
    QJsonArray field;
    for (int i = 0; i < TableModel::FieldSlots; ++i)
        field.append(slotJson(t.own(i), t.counters[i]));
    QJsonArray hand;
    // Hand card k lies at slot FieldSlots - 1 + k, the numbering the drag step also uses.
    for (int k = 1; k <= t.HandCount(); ++k)
        hand.append(t.own(TableModel::FieldSlots - 1 + k).storedName);
    QJsonObject piles;
    // Piles are keyed by their index as a string, and the loop relies on the own pile indices
    // being consecutive.
    for (int p = TablePiles::OwnDeck; p <= TablePiles::OwnSide; ++p)
        piles.insert(QString::number(p), pileJson(t.piles[p]));
    return QJsonObject { { QStringLiteral("field"), field }, { QStringLiteral("hand"), hand },
        { QStringLiteral("piles"), piles }, { QStringLiteral("lp"), t.ownLifePoints } };
}

QJsonObject opponentHalf(const TableModel &t)
{
    QJsonArray field;
    for (int i = 0; i < TableModel::FieldSlots; ++i)
        field.append(slotJson(t.opponent(i), t.counters[TableModel::FieldSlots + i]));
    QJsonObject piles;
    for (int p = TablePiles::OpponentDeck; p <= TablePiles::OpponentExtra; ++p)
        piles.insert(QString::number(p), pileJson(t.piles[p]));
    return QJsonObject { { QStringLiteral("field"), field }, { QStringLiteral("hand"), t.opponentHandCount() },
        { QStringLiteral("piles"), piles }, { QStringLiteral("lp"), qint64(t.opponentLifePoints) } };
}

QJsonArray lastLogLines(const QString &log)
{
    // Log text that ends in CRLF leaves a trailing empty entry, which counts toward the 30. With
    // 45 entries, mid(15) keeps the last 30.
    QStringList lines = log.split(QStringLiteral("\r\n"));
    if (lines.size() > LogLines)
        lines = lines.mid(lines.size() - LogLines);
    return QJsonArray::fromStringList(lines);
}

} // namespace

QJsonObject DuelStateJson(const TableModel &table, const QStringList &messages)
{
    return QJsonObject { { QStringLiteral("own"), ownHalf(table) }, { QStringLiteral("opponent"), opponentHalf(table) },
        { QStringLiteral("turn"), table.TurnNumber }, { QStringLiteral("log"), lastLogLines(table.logText()) },
        { QStringLiteral("messages"), QJsonArray::fromStringList(messages) } };
}
