// Pile commands on the deck's top cards and on the top card of the graveyard or banished zone.
#include "table/commands/PileCommands.h"

#include "common/NumberReader.h"
#include "core/CardDatabase.h"
#include "core/Prompts.h"
#include "table/ActionHistory.h"
#include "table/MoveScheduler.h"
#include "table/TableModel.h"
#include "table/commands/HandCommandsRoom.h"
#include "table/windows/PlacementDialog.h"
#include "table/windows/TableWindows.h"

#include <cmath>
#include <limits>

namespace {

// Pause in milliseconds after each card of a multiple top-card move before the next card moves, so
// each card's history line appears on its own.
constexpr int TopCardPause = 600; // ms between the cards of a multiple top-card move

} // namespace

// Does nothing on an empty deck or when HandRoom::canTake refuses the card. The history entry is
// written while the card is still on the deck; only then is the top popped and added to the hand.
void PileCommands::topToHand()
{
    TableModel &t = m_c.s.table;
    tessStack &deck = t.piles[TablePiles::OwnDeck];
    if (deck.Count() == 0)
        return;
    const QString top = deck.TopData();
    if (!HandRoom::canTake(t, top))
        return;
    m_c.s.history.History(HistoryArgs::of(0, 10, 0, 0, top, 0, 1));
    deck.popdata(0);
    m_c.ops.HandCardAdd(top);
}

// Item 0 moves the top card under the deck, so no room check is needed because the deck's size
// does not change. Items 1 and 2 need room in the graveyard or banished zone, then refresh that
// pile's image. A false result, from an empty deck or a full pile, is what makes topStep end a
// multiple move.
bool PileCommands::moveTopCard(int item)
{
    TableModel &t = m_c.s.table;
    tessStack &deck = t.piles[TablePiles::OwnDeck];
    if (deck.Count() == 0)
        return false;
    const QString top = deck.TopData();
    if (item == 0) {
        m_c.s.history.say(QStringLiteral("将顶牌放回卡组底部"));
        deck.popdata(0);
        deck.PushData(top, 1);
        t.notify();
        return true;
    }
    // Item 1 goes to the graveyard; any other item, which topTo only lets through as 2, goes to
    // the banished zone.
    const int pile = item == 1 ? TablePiles::OwnGraveyard : TablePiles::OwnBanished;
    if (!HandRoom::pileHasRoom(t, pile))
        return false;
    m_c.s.history.History(HistoryArgs::of(item == 1 ? 2 : 9, 0, 0, 0, top));
    deck.popdata(0);
    t.piles[pile].PushData(top, 0);
    m_c.ops.StackImg(pile);
    return true;
}

// Out-of-range items and calls made while a multiple move is still running are ignored. Single
// mode moves one card at once. Multiple mode first asks for a count that must round to 1 through
// 20 and must not exceed the deck's size.
void PileCommands::topTo(int item)
{
    TableModel &t = m_c.s.table;
    if (item < 0 || item > 2 || m_topBusy)
        return;
    int count = 1;
    if (m_multiple) {
        const double value = NumberReader::decimal(
            m_c.s.prompts.input(QStringLiteral("请选择处理的卡片数额"), QStringLiteral("设置")));
        // The test is negated so that NaN fails it as well, and llround never receives a value
        // outside the qint32 range.
        if (!(std::fabs(value) <= double(std::numeric_limits<qint32>::max()))) {
            m_c.s.prompts.message(QStringLiteral("你疯了吗？"));
            return;
        }
        // llround rounds half away from zero: 2.5 becomes 3, while 0.4 becomes 0 and is refused
        // below.
        const long long n = std::llround(value);
        if (n <= 0) {
            m_c.s.prompts.message(QStringLiteral("请输入大于0的整数"));
            return;
        }
        if (n > 20) {
            m_c.s.prompts.message(QStringLiteral("数字过大"));
            return;
        }
        count = int(n);
    }
    const tessStack &deck = t.piles[TablePiles::OwnDeck];
    // The whole count is checked before anything moves, so asking for 5 cards from a 3-card deck
    // moves none.
    if (count > deck.Count()) {
        m_c.s.prompts.message(QStringLiteral("你已经没有牌可以操作了。"));
        return;
    }
    if (!m_multiple) {
        moveTopCard(item);
        return;
    }
    // The flag stays set until the chain of topStep calls ends, which keeps topTo from starting a
    // second move on top of this one.
    m_topBusy = true;
    topStep(item, count, deck.Count(), t.TurnNumber);
}

// Moves one card, then schedules the next step after TopCardPause, passing the deck's count after
// this move as the next step's expectation. Left counts the cards still to move, this one
// included. Example: left 3 on a 10-card deck moves a card (9 remain), waits, and calls with left
// 2 and expected 9. After the third card, the callback with left 1 clears the busy flag.
void PileCommands::topStep(int item, int left, int expectedCount, int turn)
{
    TableModel &t = m_c.s.table;
    const tessStack &deck = t.piles[TablePiles::OwnDeck];
    // Other commands run during the pauses. When the deck changed meanwhile (a draw, a
    // restart), the cards this move meant are no longer on top: the move ends there.
    if (deck.Count() != expectedCount || t.TurnNumber != turn || !moveTopCard(item)) {
        m_topBusy = false;
        t.notify();
        return;
    }
    const int after = deck.Count();
    // Each card's sentence leaves on its own, with a pause after it.
    m_c.scheduler.later(TopCardPause, [this, item, left, after, turn] {
        if (left > 1) {
            topStep(item, left - 1, after, turn);
        } else {
            // The flag is cleared only after the last card's pause, so a new move cannot start
            // while that pause is still running.
            m_topBusy = false;
            m_c.s.table.notify();
        }
    });
}

// Needs a top viewer opener. It clicks the deck first, then asks how many cards to show. A valid
// count is stored in PendingChoice and announced before the viewer opens.
void PileCommands::lookAtTopX()
{
    TableModel &t = m_c.s.table;
    if (!m_c.windows.openers.topViewer)
        return;
    m_c.ops.clickPile(TablePiles::OwnDeck);
    const double value = NumberReader::decimal(m_c.s.prompts.input(QStringLiteral("请输入你想查看几张卡"), QString()));
    const int count = t.piles[TablePiles::OwnDeck].Count();
    // Rounded first, so 3.4 of a three-card deck still shows three; too large a value does nothing.
    if (!(std::fabs(value) <= count + 1.0))
        return;
    // Values up to count + 0.5 round to at most count. On a three-card deck, 3.6 rounds to 4 and
    // is refused by the next check.
    const long long x = std::llround(value);
    if (x <= 0 || x > count)
        return;
    t.PendingChoice = int(x);
    m_c.s.history.say(QStringLiteral("查看卡组上方") + QString::number(x) + QStringLiteral("张卡"));
    m_c.windows.openers.topViewer();
}

// Returns CurrentArea when it is the own graveyard or banished zone, and -1 for any other area.
int PileCommands::menuPile() const
{
    const int area = m_c.s.table.CurrentArea;
    return area == TablePiles::OwnGraveyard || area == TablePiles::OwnBanished ? area : -1;
}

// Stores the top entry and 30 plus the pile number in the pending fields before the placement
// dialog opens. The callback pops the pile only when the dialog reports a placement and the same
// entry is still on top, so a pile that changed while the dialog was open keeps its cards.
void PileCommands::pileSummon()
{
    TableModel &t = m_c.s.table;
    const int pile = menuPile();
    if (pile < 0 || t.piles[pile].Count() == 0 || !m_c.windows.openers.placement)
        return;
    t.PileViewerOpen = false;
    const QString entry = t.piles[pile].TopData();
    t.PendingCard = entry;
    t.PendingChoice = 30 + pile;
    m_c.windows.openers.placement(true, [this, pile, entry] {
        TableModel &t = m_c.s.table;
        // The dialog reports a placed card this way; the card it placed is the pile's top.
        if (t.PendingCard == PlacementDialog::Placed && t.piles[pile].TopData() == entry)
            t.piles[pile].popdata(0);
        // Both pile images are refreshed whether or not a card was placed.
        m_c.ops.StackImg(TablePiles::OwnGraveyard);
        m_c.ops.StackImg(TablePiles::OwnBanished);
        t.notify();
    });
}

void PileCommands::pileActivate()
{
    const TableModel &t = m_c.s.table;
    const int pile = menuPile();
    if (pile < 0 || t.piles[pile].Count() == 0)
        return;
    // Indexed by pile number, so the pile must lie between 0 and 3; menuPile yields only the
    // graveyard or the banished zone.
    static const char16_t *const titles[4] = { u"", u"己方墓地", u"己方除外区", u"己方额外牌堆" };
    m_c.s.history.say(
        QString::fromUtf16(titles[pile]) + QLatin1Char('<') + t.piles[pile].TopData() + QStringLiteral(">效果发~动"));
}

void PileCommands::pileToHand()
{
    pileToHand(menuPile());
}

// Accepts only the graveyard or banished zone, a non-empty pile and a hand with room. The card is
// popped and added before the history entry is written, the reverse of topToHand. The history code
// is 12 for extra-deck monsters and 0 otherwise, with 10 plus the pile as the source.
void PileCommands::pileToHand(int pile)
{
    TableModel &t = m_c.s.table;
    if (pile != TablePiles::OwnGraveyard && pile != TablePiles::OwnBanished)
        return;
    if (t.piles[pile].Count() == 0)
        return;
    const QString entry = t.piles[pile].TopData();
    if (!HandRoom::canTake(t, entry))
        return;
    t.piles[pile].popdata(0);
    m_c.ops.HandCardAdd(entry);
    const int prefix = CardDatabase::isExtraDeckMonster(entry) ? 12 : 0;
    m_c.s.history.History(HistoryArgs::of(prefix, 10 + pile, 0, 1, entry));
    m_c.ops.StackImg(TablePiles::OwnGraveyard);
    m_c.ops.StackImg(TablePiles::OwnBanished);
}

void PileCommands::pileSend(int destination)
{
    const int pile = menuPile();
    if (pile >= 0)
        sendTop(pile, destination);
}

// Rejects out-of-range piles, a destination equal to the source, and an empty source. Extra-deck
// monsters sent to the deck go to the extra deck instead (code 12, otherwise 10). The graveyard
// uses code 2 with the bare pile number, and the banished zone uses code 9 with 10 plus the pile.
// Room is checked on the final target before anything is recorded or moved.
void PileCommands::sendTop(int pile, int destination)
{
    TableModel &t = m_c.s.table;
    if (destination < 0 || destination > 2 || pile < 0 || pile > 2 || destination == pile || t.piles[pile].Count() == 0)
        return;
    const QString entry = t.piles[pile].TopData();
    int target = destination;
    HistoryArgs args;
    if (destination == TablePiles::OwnDeck) {
        if (CardDatabase::isExtraDeckMonster(entry)) {
            target = TablePiles::OwnExtra;
            args = HistoryArgs::of(12, 10 + pile, 0, 0, entry);
        } else {
            args = HistoryArgs::of(10, 10 + pile, 0, 0, entry);
        }
    } else if (destination == TablePiles::OwnGraveyard) {
        args = HistoryArgs::of(2, pile, 0, 0, entry);
    } else {
        args = HistoryArgs::of(9, 10 + pile, 0, 0, entry);
    }
    if (!HandRoom::pileHasRoom(t, target))
        return;
    m_c.s.history.History(args);
    t.piles[pile].popdata(0);
    t.piles[target].PushData(entry, 0);
    m_c.ops.StackImg(TablePiles::OwnGraveyard);
    m_c.ops.StackImg(TablePiles::OwnBanished);
    if (pile == TablePiles::OwnDeck)
        m_c.ops.setnopic(TablePiles::OwnDeck);
    t.notify();
}
