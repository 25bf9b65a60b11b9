/*
 * Registers the deck and pile commands and runs them against the own piles of TableModel: drawing,
 * viewing, shuffling, turning the deck over, the top-card menu and the pile pop-up menu. Clicks
 * and double-clicks on pile images call clickPile before acting on that pile. Two toggles live in
 * this object: m_multiple chooses the captions of the top-card commands, which are re-registered
 * through the table pointer kept by registerIn, and m_reveal shows drawn cards to the opponent.
 * Commands that need a viewer window are disabled while its opener is empty, and view and viewDeck
 * check it again.
 */
#include "table/commands/PileCommands.h"

#include "common/NumberReader.h"
#include "core/Prompts.h"
#include "core/Settings.h"
#include "table/ActionHistory.h"
#include "table/CommandTable.h"
#include "table/RandomSource.h"
#include "table/TableModel.h"
#include "table/commands/HandCommandsRoom.h"
#include "table/windows/TableWindows.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cmath>

namespace {

const QString DeckMenu = QStringLiteral("卡组操作");
const QString TopMenu = QStringLiteral("卡组操作/顶牌操作");
const QString PileMenu = QStringLiteral("mnu_SpecialStack");
const QString MiscMenu = QStringLiteral("杂项(&O)");
const QString MultiMenu = QStringLiteral("多重卡片操作");

} // namespace

PileCommands::PileCommands(CommandServices services)
    : ctrlHeld([] {
        return qobject_cast<QGuiApplication *>(QCoreApplication::instance())
            && QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
    })
    , m_c(services)
{ }

// Pile 0 uses the top-card menu, piles 1 and 2 use the special pile menu, and every other pile has
// no pop-up menu.
QString PileCommands::popupMenu(int pile)
{
    if (pile == 0)
        return TopMenu;
    if (pile == 1 || pile == 2)
        return PileMenu;
    return {};
}

void PileCommands::registerIn(CommandTable &table)
{
    // Kept so that switchTopMode can re-register the top-card commands later.
    m_table = &table;
    TableModel &t = m_c.s.table;
    const auto viewer = [this] { return bool(m_c.windows.openers.pileViewer); };

    table.add(
        TableCommand::make(QStringLiteral("mnuDraw"), QStringLiteral("抽牌"), [this] { draw(); }, {}, { DeckMenu }));
    table.add(TableCommand::make(
        QStringLiteral("mnu_DrawX"), QStringLiteral("抽X张牌"), [this] { drawX(); }, {}, { DeckMenu },
        QKeySequence(Qt::Key_F2)));
    table.add(TableCommand::make(
        QStringLiteral("mnuWatchStack"), QStringLiteral("查看全卡组"), [this] { viewDeck(); }, viewer, { DeckMenu }));
    table.add(TableCommand::make(
        QStringLiteral("mnuShuffle"), QStringLiteral("洗切"), [this] { shuffle(); }, {}, { DeckMenu }));
    table.add(TableCommand::make(
        QStringLiteral("mnu_shuffle2"), QStringLiteral("切洗卡组"), [this] { shuffle(); }, {}, { DeckMenu },
        QKeySequence(Qt::Key_F1)));
    table.add(TableCommand::make(
        QStringLiteral("nu_deckturn"), QStringLiteral("翻转卡组"), [this] { turnOver(); }, {}, { DeckMenu }));

    table.add(TableCommand::make(
        QStringLiteral("AddTOHANDCARD"), QStringLiteral("加入手卡"), [this] { topToHand(); }, {}, { TopMenu }));
    // Added right after "加入手卡" so the three entries follow it in the top-card menu.
    addTopToCommands();
    table.add(TableCommand::make(
        QStringLiteral("mnuWatchTop"), QStringLiteral("查看顶牌"), [this] { lookAtTop(); }, {}, { TopMenu }));
    table.add(TableCommand::make(
        QStringLiteral("mnuGetX"), QStringLiteral("查看卡组上方X张卡"), [this] { lookAtTopX(); },
        [this] { return bool(m_c.windows.openers.topViewer); }, { TopMenu }));
    // F10 anywhere on the table switches the top-card mode.
    table.add(TableCommand::make(
        QStringLiteral("frmmain:F10"), QString(), [this] { switchTopMode(); }, {}, {}, QKeySequence(Qt::Key_F10)));

    table.add(TableCommand::make(QStringLiteral("imgview"), QStringLiteral("查看"), [this] { view(); }, viewer, {}));
    for (int pile = 0; pile < TableModel::PileImages; ++pile) {
        // The OwnSide image gets no click commands.
        if (pile == TablePiles::OwnSide)
            continue;
        table.add(TableCommand::make(QStringLiteral("imgStack(%1):click").arg(pile), QString(),
            [this, pile] { m_c.ops.clickPile(pile); }, {}, {}));
        table.add(TableCommand::make(QStringLiteral("imgStack(%1):rightclick").arg(pile), QString(),
            [this, pile] {
                m_c.ops.clickPile(pile);
                // Only a right-click on the deck also shows the hint about switching with F10.
                if (pile == TablePiles::OwnDeck) {
                    m_c.s.table.hintText = QStringLiteral("按下F10可以在单卡和多卡处理切换！");
                    m_c.s.table.notify();
                }
            },
            {}, {}));
    }
    table.add(TableCommand::make(QStringLiteral("imgStack(0):dblclick"), QString(),
        [this] {
            m_c.ops.clickPile(TablePiles::OwnDeck);
            draw();
        },
        {}, {}));
    // Double-clicking one of these piles selects it and opens the viewer. Double-clicking the deck
    // draws instead.
    for (int pile : { 1, 2, 3, 6, 7 }) {
        table.add(TableCommand::make(QStringLiteral("imgStack(%1):dblclick").arg(pile), QString(),
            [this, pile] {
                m_c.ops.clickPile(pile);
                view();
            },
            viewer, {}));
    }
    // The turn-over marker stands for the deck while it is shown.
    const auto marker = [&t] { return t.deckTurnedOver; };
    // Both marker commands are enabled only while deckTurnedOver is set.
    table.add(TableCommand::make(
        QStringLiteral("LBstack:click"), QString(), [this] { m_c.ops.clickPile(TablePiles::OwnDeck); }, marker, {}));
    table.add(TableCommand::make(QStringLiteral("LBstack:dblclick"), QString(),
        [this] {
            m_c.ops.clickPile(TablePiles::OwnDeck);
            draw();
        },
        marker, {}));

    // Opens the placement dialog, which is not built yet.
    table.add(TableCommand::make(
        QStringLiteral("mnu_Deck_Summon"), QStringLiteral("特殊召唤/发动"), [this] { pileSummon(); },
        [this] { return bool(m_c.windows.openers.placement) && menuPile() >= 0; }, { PileMenu }));
    // Enabled only while menuPile() gives a pile index of 0 or more.
    table.add(TableCommand::make(
        QStringLiteral("mnu_deck_xgfd"), QStringLiteral("效果发动"), [this] { pileActivate(); },
        [this] { return menuPile() >= 0; }, { PileMenu }));
    table.add(TableCommand::make(
        QStringLiteral("mnu_deck_hand"), QStringLiteral("加入手牌"), [this] { pileToHand(); },
        [this] { return menuPile() >= 0; }, { PileMenu }));
    static const char16_t *const sendCaptions[3] = { u"返回卡组", u"送入墓地", u"除外" };
    for (int k = 0; k < 3; ++k) {
        TableCommand send = TableCommand::make(
            QStringLiteral("mnu_Deck_send(%1)").arg(k), QString::fromUtf16(sendCaptions[k]), [this, k] { pileSend(k); },
            [this] { return menuPile() >= 0; }, { PileMenu });
        send.separatorBefore = k == 0;
        table.add(send);
    }

    table.add(TableCommand::make(QStringLiteral("mnu_BeforDraw"), QStringLiteral("发送刚才抽到的卡"),
        [this] { sendLastDraw(); }, {}, { MiscMenu }));
    table.add(TableCommand::make(
        QStringLiteral("mnu_SEeBackout"), QStringLiteral("查看背面除外区"),
        [this] { m_c.windows.openers.faceDownViewer(); }, [this] { return bool(m_c.windows.openers.faceDownViewer); },
        { MiscMenu }));

    // Toggles whether draws are shown to the opponent; the menu check mark follows m_reveal.
    TableCommand reveal = TableCommand::make(QStringLiteral("mnu_autodrawhis"), QStringLiteral("抽卡时给对手确认"),
        [this] {
            m_reveal = !m_reveal;
            m_c.s.table.notify();
        },
        {}, { MultiMenu });
    reveal.checked = [this] { return m_reveal; };
    // Last in its menu, after "左动卡片" and "右动卡片".
    reveal.menuRank = 1;
    table.add(reveal);
}

void PileCommands::addTopToCommands()
{
    // Before registerIn there is no table yet, so nothing is added.
    if (!m_table)
        return;
    static const char16_t *const single[3] = { u"将顶牌放回卡组底部", u"将顶牌送往墓地", u"将顶牌从游戏中除外" };
    static const char16_t *const multiple[3]
        = { u"将最上方X张牌放回卡组底部", u"将最上方X张牌送往墓地", u"将最上方X张牌从游戏中除外" };
    for (int item = 0; item < 3; ++item) {
        // The caption depends on m_multiple, and the entry is disabled while m_topBusy is set.
        TableCommand c = TableCommand::make(
            QStringLiteral("mnuTopTo(%1)").arg(item), QString::fromUtf16(m_multiple ? multiple[item] : single[item]),
            [this, item] { topTo(item); }, [this] { return !m_topBusy; }, { TopMenu });
        c.separatorBefore = item == 0;
        // Re-adding under the same name keeps the entry's place in its menu.
        m_table->add(c);
    }
}

void PileCommands::switchTopMode()
{
    m_multiple = !m_multiple;
    addTopToCommands();
    m_c.s.table.notify();
}

void PileCommands::draw()
{
    // ctrlHeld may be empty; in that case Ctrl counts as not held.
    draw(ctrlHeld && ctrlHeld());
}

void PileCommands::draw(bool ctrl)
{
    TableModel &t = m_c.s.table;
    // No card can be drawn at turn 0.
    if (t.TurnNumber == 0)
        return;
    tessStack &deck = t.piles[TablePiles::OwnDeck];
    // An empty deck produces only the loss sentence; nothing is drawn.
    if (deck.Count() == 0) {
        m_c.s.history.say(QStringLiteral("玩家卡组空,败北!"));
        return;
    }
    const QString top = deck.TopData();
    // Room is checked before the pop, so a full hand or extra deck leaves the deck unchanged.
    if (!HandRoom::canTake(t, top))
        return;
    const bool reveal = m_reveal || ctrl;
    // With reveal on and a top entry A, the sentence ends in "{抽到A}".
    const QString shown = reveal ? QStringLiteral("{抽到") + top + QLatin1Char('}') : QString();
    t.LastDrawn = top;
    deck.popdata(0);
    m_c.ops.HandCardAdd(top);
    m_c.s.history.say(m_c.s.settings.phrases[4] + QStringLiteral("抽牌") + shown);
}

void PileCommands::drawX()
{
    TableModel &t = m_c.s.table;
    tessStack &deck = t.piles[TablePiles::OwnDeck];
    const double x = NumberReader::decimal(m_c.s.prompts.input(QStringLiteral("输入抽取卡的张数"), QString()));
    // The deck size is checked first: with a deck of 3, input 5 reports "卡组不够！". Zero, negative,
    // fractional and non-numeric input, where NaN fails "x > 0", gets the other message.
    if (x > deck.Count()) {
        m_c.s.prompts.message(QStringLiteral("卡组不够！"));
        return;
    }
    if (!(x > 0) || x != std::floor(x)) {
        m_c.s.prompts.message(QStringLiteral("表开玩笑~"));
        return;
    }
    const int count = int(x);
    QStringList drawn;
    // Reads the count entries from index Count downward without removing them, so canTakeAll can
    // refuse the whole draw before any card leaves the deck.
    for (int k = 0; k < count; ++k)
        drawn << deck.CardInfo(deck.Count() - k);
    if (!HandRoom::canTakeAll(t, drawn))
        return;
    t.LastDrawn.clear();
    for (int k = 0; k < count; ++k) {
        const QString top = deck.popdata(0);
        m_c.ops.HandCardAdd(top);
        // Each drawn entry is prefixed with a comma: drawing A and then B leaves ",A,B".
        t.LastDrawn += QLatin1Char(',') + top;
    }
    m_c.s.history.say(QStringLiteral("抽取(") + QString::number(count) + QStringLiteral(")张卡"));
}

void PileCommands::view()
{
    TableModel &t = m_c.s.table;
    // The current area is used as the pile index and must be a pile image other than OwnSide.
    const int pile = t.CurrentArea;
    if (pile < 0 || pile >= TableModel::PileImages || pile == TablePiles::OwnSide || !m_c.windows.openers.pileViewer)
        return;
    if (t.piles[pile].Count() == 0) {
        m_c.s.prompts.message(QStringLiteral("牌堆为空!"));
        return;
    }
    // Only a view of the deck is announced and counted; the other piles open silently.
    if (pile == TablePiles::OwnDeck) {
        m_c.s.history.say(QStringLiteral("查看卡组"));
        ++t.DeckViewCount;
    }
    m_c.windows.openers.pileViewer(pile);
}

void PileCommands::viewDeck()
{
    TableModel &t = m_c.s.table;
    if (!m_c.windows.openers.pileViewer)
        return;
    if (t.piles[TablePiles::OwnDeck].Count() == 0) {
        m_c.s.prompts.message(QStringLiteral("卡组为空"));
        return;
    }
    // The deck is selected first, so the viewer opens on it whatever area was current.
    m_c.ops.clickPile(TablePiles::OwnDeck);
    m_c.s.history.say(QStringLiteral("查看卡组"));
    ++t.DeckViewCount;
    m_c.windows.openers.pileViewer(TablePiles::OwnDeck);
}

void PileCommands::sendLastDraw()
{
    m_c.s.history.say(QStringLiteral("刚才抽到的卡是:") + m_c.s.table.LastDrawn);
}

void PileCommands::lookAtTop()
{
    const tessStack &deck = m_c.s.table.piles[TablePiles::OwnDeck];
    if (deck.Count() == 0) {
        m_c.s.prompts.message(QStringLiteral("恭喜你：没牌了:("));
        return;
    }
    // The sentence goes out before the top card is shown in the local message.
    m_c.s.history.say(QStringLiteral("查看了卡组顶牌"));
    m_c.s.prompts.message(QStringLiteral("当前顶牌是") + deck.TopData());
}

void PileCommands::shuffle()
{
    // The sentence goes out before the shuffle.
    m_c.s.history.say(QStringLiteral("卡组洗切"));
    // The shuffle draws from the shared random generator.
    m_c.s.table.piles[TablePiles::OwnDeck].Shuffle(&m_c.random.generator());
    m_c.s.table.notify();
}

void PileCommands::turnOver()
{
    TableModel &t = m_c.s.table;
    t.piles[TablePiles::OwnDeck].TurnOver();
    m_c.s.history.say(QStringLiteral("卡组翻转"));
    // The flag flips on each call, and the marker commands follow it.
    t.deckTurnedOver = !t.deckTurnedOver;
    t.notify();
}
