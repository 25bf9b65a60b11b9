/*
 * Shows the top X cards of the own deck, deepest first, and acts on the selected one. list fills
 * the rows from the deck and records the lowest shown position. select turns a row into the deck
 * position m_nowindex, which every action pops, swaps or announces. After a card leaves, shrink
 * refreshes the table and lists one card fewer. summon hands the card to the placement dialog and
 * removes it from the deck only when the dialog reports it placed.
 */
#include "table/windows/TopViewer.h"

#include "core/CardDatabase.h"
#include "core/Prompts.h"
#include "table/ActionHistory.h"
#include "table/TableModel.h"
#include "table/commands/HandCommandsRoom.h"
#include "table/windows/TableWindows.h"

namespace {

QString deckPlace(int position)
{
    return QStringLiteral("己方卡组第") + QString::number(position) + QStringLiteral("张");
}

} // namespace

TopViewer::TopViewer(CommandServices services)
    : TableWindow(QStringLiteral("frmSpecialStack"))
    , m_c(services)
{
    m_controls.button(QStringLiteral("加入手卡"), QStringLiteral("加入手卡"), [this] { toHand(); });
    m_controls.button(QStringLiteral("回卡组底部"), QStringLiteral("回卡组底部"), [this] { toBottom(); });
    m_controls.button(QStringLiteral("送入墓地"), QStringLiteral("送入墓地"), [this] { toGraveyard(); });
    m_controls.button(QStringLiteral("除外"), QStringLiteral("除外"), [this] { banish(); });
    m_controls.button(QStringLiteral("特殊召唤"), QStringLiteral("特殊召唤"), [this] { summon(); }).enabled
        = [this] { return bool(m_c.windows.openers.placement); };
    m_controls.button(QStringLiteral("CMD_up(0)"), QStringLiteral("上移"), [this] { move(-1); });
    m_controls.button(QStringLiteral("CMD_up(1)"), QStringLiteral("下移"), [this] { move(1); });
    m_controls.button(QStringLiteral("发送卡组"), QStringLiteral("发送卡组"), [this] { sendDeck(); });
    m_controls.button(QStringLiteral("退出"), QStringLiteral("退出"), [this] { closeBox(); });
    // X arrives in PendingChoice. A value above the deck count lists nothing and leaves the
    // caption empty.
    list(m_c.s.table.PendingChoice);
}

void TopViewer::list(int n)
{
    const tessStack &deck = m_c.s.table.piles[TablePiles::OwnDeck];
    const int count = deck.Count();
    // An out-of-range n keeps the previous rows and selection.
    if (n > count || n < 0)
        return;
    m_shown = n;
    m_rows.clear();
    m_selected = -1;
    if (n > 0) {
        m_caption = QStringLiteral("己方卡组上方") + QString::number(n) + QStringLiteral("张卡");
        // Positions count from 1 at the bottom up to count, so the top n are count-n+1..count. For
        // example, a 40-card deck with n = 3 lists positions 38, 39 and 40, deepest first.
        for (int position = count - n + 1; position <= count; ++position)
            m_rows << deck.CardInfo(position);
    }
    // With n = 0 this is count + 1, just above the top card.
    m_lowest = count - n + 1;
    emit changed();
}

bool TopViewer::press(const QString &control)
{
    return isOpen() && m_controls.press(control);
}

bool TopViewer::select(int row)
{
    if (row < 0 || row >= int(m_rows.size()))
        return false;
    m_selected = row;
    // Row 0 is the deepest shown card: with count 40 and 3 shown, row 0 is position 38 and row 2
    // is position 40.
    m_nowindex = m_c.s.table.piles[TablePiles::OwnDeck].Count() + row - m_shown + 1;
    emit changed();
    return true;
}

void TopViewer::shrink()
{
    m_c.s.table.notify();
    // The removed card was among the top m_shown, so the rest are still the top m_shown - 1.
    list(m_shown - 1);
}

void TopViewer::toHand()
{
    if (!hasRow())
        return;
    TableModel &t = m_c.s.table;
    const QString entry = m_rows.at(m_selected);
    // When HandRoom refuses the entry, nothing is removed or told.
    if (!HandRoom::canTake(t, entry))
        return;
    m_c.ops.HandCardAdd(entry);
    t.piles[TablePiles::OwnDeck].popdata(m_nowindex);
    // An extra-deck monster goes onto the extra deck, not into the hand; the peer must not
    // count a hand card for it.
    if (CardDatabase::isExtraDeckMonster(entry))
        m_c.s.history.History(HistoryArgs::of(12, 10, 0, 0, entry));
    else
        m_c.s.history.say(deckPlace(m_nowindex) + QStringLiteral("加入手卡"));
    shrink();
}

void TopViewer::toBottom()
{
    if (!hasRow())
        return;
    tessStack &deck = m_c.s.table.piles[TablePiles::OwnDeck];
    const QString entry = m_rows.at(m_selected);
    // The card is popped before being pushed back, so m_nowindex still names the card being moved.
    deck.popdata(m_nowindex);
    deck.PushData(entry, 1);
    m_c.s.history.say(deckPlace(m_nowindex) + QStringLiteral("返回卡组底部"));
    shrink();
}

void TopViewer::toGraveyard()
{
    if (!hasRow())
        return;
    TableModel &t = m_c.s.table;
    // Checked before anything moves, so a refused graveyard leaves the deck as it was.
    if (!HandRoom::pileHasRoom(t, TablePiles::OwnGraveyard))
        return;
    const QString entry = m_rows.at(m_selected);
    t.piles[TablePiles::OwnGraveyard].PushData(entry, 0);
    t.piles[TablePiles::OwnDeck].popdata(m_nowindex);
    m_c.s.history.say(deckPlace(m_nowindex) + QLatin1Char('<') + entry + QStringLiteral(">送往墓地"));
    shrink();
}

void TopViewer::banish()
{
    if (!hasRow())
        return;
    TableModel &t = m_c.s.table;
    if (!HandRoom::pileHasRoom(t, TablePiles::OwnBanished))
        return;
    const QString entry = m_rows.at(m_selected);
    t.piles[TablePiles::OwnBanished].PushData(entry, 0);
    t.piles[TablePiles::OwnDeck].popdata(m_nowindex);
    m_c.s.history.say(deckPlace(m_nowindex) + QLatin1Char('<') + entry + QStringLiteral(">从游戏中除外"));
    shrink();
}

void TopViewer::summon()
{
    if (!hasRow()) {
        m_c.s.prompts.message(QStringLiteral("请先选择一张卡!"));
        return;
    }
    TableModel &t = m_c.s.table;
    // The hand-over to the placement dialog. FromTopViewer and TopViewerPosition make placeCard
    // name the deck position, and choice 30 gives a monster its position options.
    t.FromTopViewer = true;
    t.PendingCard = m_rows.at(m_selected);
    t.PendingChoice = 30;
    t.TopViewerPosition = m_nowindex;
    // Captured by value so that the continuation checks the very card that was handed over.
    const int position = m_nowindex;
    const QString entry = t.PendingCard;
    m_c.windows.openers.placement(true, [this, position, entry] {
        TableModel &t = m_c.s.table;
        // The dialog reports a placed card as "132".
        if (t.PendingCard != QLatin1String("132")) {
            // Cancelled: nothing moved. The flag must not make a later placement from the
            // hand or a pile speak of this deck position.
            t.FromTopViewer = false;
            return;
        }
        tessStack &deck = t.piles[TablePiles::OwnDeck];
        // Popped only if that position still holds the same entry, so a deck that changed
        // meanwhile loses no other card.
        if (deck.CardInfo(position) == entry)
            deck.popdata(position);
        // The viewer may be closed by the time the dialog closes; shrinking is then skipped.
        if (isOpen())
            shrink();
    });
}

void TopViewer::move(int step)
{
    if (!hasRow())
        return;
    const int count = m_c.s.table.piles[TablePiles::OwnDeck].Count();
    // Moving up stops at the deepest shown card and moving down at the top of the deck, so a swap
    // never reaches an unshown card.
    if ((step < 0 && m_nowindex <= m_lowest) || (step > 0 && m_nowindex >= count))
        return;
    m_c.s.table.piles[TablePiles::OwnDeck].Exchange(m_nowindex, m_nowindex + step);
    const int row = m_selected + step;
    // Relisting clears the selection, so the row is selected again. This also recomputes
    // m_nowindex for the card's new place.
    list(m_shown);
    select(row);
    m_c.s.history.say(QStringLiteral("卡片有移动"));
}

void TopViewer::sendDeck()
{
    if (m_rows.isEmpty())
        return;
    QString text;
    for (int row = 0; row < m_rows.size(); ++row)
        text += QString::number(m_lowest + row) + m_rows.at(row) + QLatin1String("\r\n");
    m_c.s.history.say(text);
}
