// The "drag" step of a duel script: a press on a card or pile image, then a drop on the place
// the step names, found as the pointer would find it there.
#include "link/DuelScript.h"

#include "link/DuelSession.h"
#include "table/TableGeometry.h"

// The words "info", "handrow" and "table" are tested before the two-word check because they take
// no slot number. For "table 5000 5200", n holds X and the result is (5000, 5200). "table 5000 y"
// still writes *at but returns false.
bool DuelScript::dropPoint(const TableModel &t, const QStringList &words, QPoint *at)
{
    const QString &where = words.value(0);
    bool ok = false;
    const int n = words.value(1).toInt(&ok);
    if (where == QLatin1String("info") && words.size() == 1) {
        *at = TableGeometry::opponentInfo().center();
    } else if (where == QLatin1String("handrow") && words.size() == 1) {
        *at = TableGeometry::handSlot(t.HandCount() + 1, t.HandOffset).center();
    } else if (where == QLatin1String("table") && words.size() == 3) {
        bool okY = false;
        *at = { n, words.value(2).toInt(&okY) };
        return ok && okY;
    } else if (!ok || words.size() != 2) {
        return false;
    } else if (where == QLatin1String("own") && n >= 0 && n < TableModel::FieldSlots) {
        *at = TableGeometry::ownSlot(n, t.own(n).Statue).center();
    } else if (where == QLatin1String("hand") && n >= 1 && n <= t.HandCount()) {
        *at = TableGeometry::handSlot(n, t.HandOffset).center();
    } else if (where == QLatin1String("opponent") && t.hasOpponentSlot(n)) {
        *at = TableGeometry::opponentSlot(n, t.opponent(n).Statue).center();
    } else if (where == QLatin1String("pile") && !TableGeometry::pileImage(n).isEmpty()) {
        *at = TableGeometry::pileImage(n).center();
    } else {
        return false;
    }
    return true;
}

// Parsing gives at least three words, so at(0) and at(1) exist. Hand card K is pressed as slot
// FieldSlots - 1 + K, the same numbering DuelStateJson uses for the hand.
bool DuelScript::drag(DuelSession &session, const QStringList &words)
{
    TableModel &t = session.table();
    DropActions &drops = session.drops();
    QStringList to = words.mid(2);
    // A trailing "ctrl" is removed first, so "table X Y ctrl" reaches dropPoint as three words.
    const bool ctrl = !to.isEmpty() && to.last() == QLatin1String("ctrl");
    if (ctrl)
        to.removeLast();

    bool ok = false;
    const int n = words.at(1).toInt(&ok);
    const QString from = words.at(0) + QLatin1Char(' ') + words.at(1);
    DragSource source;
    if (ok && words.at(0) == QLatin1String("own") && n >= 0 && n < TableModel::FieldSlots)
        source = drops.pressOwnCard(n);
    else if (ok && words.at(0) == QLatin1String("hand") && n >= 1 && n <= t.HandCount())
        source = drops.pressOwnCard(TableModel::FieldSlots - 1 + n);
    else if (ok && words.at(0) == QLatin1String("pile"))
        source = drops.pressPile(n);
    // This fails when the FROM words match no branch above or the press yields nothing to drag.
    if (source.isNothing())
        return fail(QStringLiteral("nothing can be dragged from \"%1\"").arg(from));

    QPoint at;
    if (!dropPoint(t, to, &at))
        return fail(QStringLiteral("no place \"%1\" to drop on").arg(to.join(QLatin1Char(' '))));
    // The target is looked up from the point, as it would be under the pointer. The preview makes
    // a drop that would do nothing fail the line instead of passing silently.
    const DropTarget target = drops.targetAt(at);
    if (!drops.preview(source, target, ctrl).acts)
        return fail(QStringLiteral("dropping \"%1\" on \"%2\" does nothing").arg(from, to.join(QLatin1Char(' '))));
    drops.drop(source, target, ctrl);
    return true;
}
