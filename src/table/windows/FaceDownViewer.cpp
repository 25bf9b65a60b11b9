/*
 * Drives the window over the own face-down banished pile, whose entries read "serial#card". Rows
 * show only the serial, so the card stays hidden unless the player looks or turns reveal on. Each
 * action reads the entry at the selected row's 1-based pile position, changes the pile, logs a
 * sentence through the history and rebuilds the rows, which drops the selection.
 */
#include "table/windows/FaceDownViewer.h"

#include "core/CardDatabase.h"
#include "core/Prompts.h"
#include "table/ActionHistory.h"
#include "table/RandomSource.h"
#include "table/TableModel.h"
#include "table/commands/HandCommandsRoom.h"

namespace {

const QString Card = QStringLiteral("[卡片]-");

} // namespace

FaceDownViewer::FaceDownViewer(CommandServices services)
    : TableWindow(QStringLiteral("frmSpecialOut"))
    , m_c(services)
{
    m_controls.button(QStringLiteral("查看"), QStringLiteral("查看"), [this] { look(); });
    m_controls.button(QStringLiteral("加入手牌"), QStringLiteral("加入手牌"), [this] { toHand(); });
    m_controls.button(QStringLiteral("回卡组顶端"), QStringLiteral("回卡组顶端"), [this] { toDeck(); });
    m_controls.button(QStringLiteral("卡堆洗切"), QStringLiteral("卡堆洗切"), [this] { shuffle(); });
    m_controls.button(QStringLiteral("退出"), QStringLiteral("退出"), [this] { closeBox(); });
    rebuild();
}

// Everything before the first '#': "3#X" gives "3"; with no '#', indexOf gives -1 and left(-1)
// returns the whole entry.
QString FaceDownViewer::serialOf(const QString &entry)
{
    return entry.left(entry.indexOf(QLatin1Char('#')));
}

// Everything after the first '#': "3#X" gives "X"; with no '#' the start is 0 and the whole entry
// comes back.
QString FaceDownViewer::cardOf(const QString &entry)
{
    return entry.mid(entry.indexOf(QLatin1Char('#')) + 1);
}

void FaceDownViewer::rebuild()
{
    m_rows.clear();
    for (const QString &entry : m_c.s.table.piles.FaceDownPile.CardInfos())
        m_rows << Card + serialOf(entry);
    // A refilled list has no row chosen, so no second press acts on another card.
    m_selected = -1;
    emit changed();
}

bool FaceDownViewer::press(const QString &control)
{
    // Controls act only while the window is open; a closed window reports every press as not
    // handled.
    return isOpen() && m_controls.press(control);
}

bool FaceDownViewer::select(int row)
{
    // Only an index inside the current rows is taken; anything else leaves the selection as it
    // was.
    if (row < 0 || row >= int(m_rows.size()))
        return false;
    m_selected = row;
    emit changed();
    return true;
}

bool FaceDownViewer::check(const QString &box, bool on)
{
    if (box != QStringLiteral("操作时公开卡名"))
        return false;
    m_reveal = on;
    emit changed();
    return true;
}

void FaceDownViewer::look()
{
    if (!hasRow())
        return;
    const QString entry = m_c.s.table.piles.FaceDownPile.CardInfo(position());
    const QString n = serialOf(entry);
    const QString card = cardOf(entry);
    // The peer's sentence names the card only with reveal on, but the prompt below always shows it
    // to the local player.
    m_c.s.history.say(
        QStringLiteral("查看了己方背面除外的") + Card + (m_reveal ? n + QStringLiteral("，该卡是") + card : n));
    m_c.s.prompts.message(QStringLiteral("[除外卡片]-") + n + QStringLiteral(" 是:") + card);
}

void FaceDownViewer::toHand()
{
    if (!hasRow())
        return;
    TableModel &t = m_c.s.table;
    const QString entry = t.piles.FaceDownPile.CardInfo(position());
    const QString n = serialOf(entry);
    const QString card = cardOf(entry);
    // Checked before popdata, so a card the hand cannot take stays in the face-down pile.
    if (!HandRoom::canTake(t, card))
        return;
    t.piles.FaceDownPile.popdata(position());
    m_c.ops.HandCardAdd(card);
    const QString named = m_reveal ? card : Card + n;
    // An extra-deck monster goes onto the extra deck: the peer must not count a hand card.
    const QString where
        = CardDatabase::isExtraDeckMonster(card) ? QStringLiteral("返回额外牌堆") : QStringLiteral("返回手牌");
    m_c.s.history.say(QStringLiteral("将<") + named + QStringLiteral(">从~背面除外~") + where
        + (m_reveal ? QStringLiteral("~该卡编号-") + n : QString()));
    t.notify();
    rebuild();
}

void FaceDownViewer::toDeck()
{
    if (!hasRow())
        return;
    TableModel &t = m_c.s.table;
    // Without room on the own deck nothing moves and nothing is logged.
    if (!HandRoom::pileHasRoom(t, TablePiles::OwnDeck))
        return;
    const QString entry = t.piles.FaceDownPile.CardInfo(position());
    const QString card = cardOf(entry);
    t.piles.FaceDownPile.popdata(position());
    // Pushed with 0, the same argument PileViewer uses for the deck top.
    t.piles[TablePiles::OwnDeck].PushData(card, 0);
    m_c.s.history.say(QStringLiteral("将<") + (m_reveal ? card : Card + serialOf(entry))
        + QStringLiteral(">从~背面除外~返回卡组顶端"));
    t.notify();
    rebuild();
}

void FaceDownViewer::shuffle()
{
    tessStack &pile = m_c.s.table.piles.FaceDownPile;
    tessStack shuffled;
    // The serials keep their places and only the cards are dealt from the shuffled copy: "1#A",
    // "2#B" may become "1#B", "2#A", so a serial seen earlier no longer points to the same card.
    shuffled.CopyFrom(pile, true);
    shuffled.Shuffle(&m_c.random.generator());
    const QStringList before = pile.CardInfos();
    pile.Clear();
    for (int i = 0; i < before.size(); ++i)
        pile.PushData(serialOf(before.at(i)) + QLatin1Char('#') + cardOf(shuffled.CardInfo(i + 1)), 0);
    m_c.s.history.say(QStringLiteral("切洗了背面除外区"));
    rebuild();
}
