/*
 * Registers the own-hand commands: the hand pop-up, double-click on each hand slot, the card
 * menu's placements and random entries, the player-menu hand actions, adding a named card and
 * sending the whole hand. Every placement goes through place(), which stores the card and a choice
 * code in TableModel's PendingCard/PendingChoice. place() then either runs autoPlace() or hands
 * off to the placement dialog, depending on the AutoSummonZone setting. Sending a hand card writes
 * a history sentence, pushes the card onto the pile, refreshes that pile's image and only then
 * empties the hand slot.
 */
#include "table/commands/HandCommands.h"

#include "core/Prompts.h"
#include "core/Settings.h"
#include "table/ActionHistory.h"
#include "table/CommandTable.h"
#include "table/TableModel.h"
#include "table/commands/HandCommandsRoom.h"
#include "table/windows/TableWindows.h"

namespace {

const QString HandPop = QStringLiteral("MnuHandPop");
const QString CardMenu = QStringLiteral("卡片操作");
const QString RandomMenu = QStringLiteral("卡片操作/随机..");
const QString PlayerMenu = QStringLiteral("玩家动作");
const QString MiscMenu = QStringLiteral("杂项(&O)");
const QString WholeHandMenu = QStringLiteral("多重卡片操作/全部处理手牌");

// Prefix of the sentence that sends a card to pile 0 (deck top), 1 (graveyard), 2 (banished).
constexpr int PilePrefix[3] = { 10, 2, 9 };

} // namespace

HandCommands::HandCommands(CommandServices services)
    : m_c(services)
{ }

bool HandCommands::autoPlacement() const
{
    return m_c.s.settings.switchOn(Settings::AutoSummonZone);
}

bool HandCommands::canPlace() const
{
    // Without automatic placement the placement dialog does the work.
    return autoPlacement() || bool(m_c.windows.openers.placement);
}

// A hand slot is any own slot at FieldSlots or above. Unlike ownCardSelected, this does not
// require the slot to hold a card.
bool HandCommands::handCardSelected() const
{
    const TableModel &t = m_c.s.table;
    return t.CurrentArea == TableModel::OwnSlotArea && t.SelectedSlot >= TableModel::FieldSlots
        && t.hasOwnSlot(t.SelectedSlot);
}

bool HandCommands::ownCardSelected() const
{
    const TableModel &t = m_c.s.table;
    return t.CurrentArea == TableModel::OwnSlotArea && t.hasOwnSlot(t.SelectedSlot) && !t.own(t.SelectedSlot).isEmpty();
}

void HandCommands::registerIn(CommandTable &table)
{
    const auto handCard = [this] { return handCardSelected(); };
    const auto placeHand = [this] { return handCardSelected() && canPlace(); };

    // Choice codes: 9 sets, 29 summons or activates, 39 special-summons. autoPlace treats a tens
    // digit of 0 as a set.
    table.add(TableCommand::make(QStringLiteral("mnuSetHand"), QStringLiteral("放置到场上"), [this] { place(9, true); },
        placeHand, { HandPop }));
    table.add(TableCommand::make(QStringLiteral("mnuBeckonHand"), QStringLiteral("召唤/发动"),
        [this] { place(29, true); }, placeHand, { HandPop }));
    table.add(TableCommand::make(QStringLiteral("mnuBeckonSPHand"), QStringLiteral("特殊召唤"),
        [this] { place(39, true); }, placeHand, { HandPop }));
    // Caption k matches pile k of sendToPile: 0 deck top, 1 graveyard, 2 banished.
    static const char16_t *const sendCaptions[3] = { u"放回卡组顶端", u"送入墓地", u"从游戏中除外" };
    for (int k = 0; k < 3; ++k) {
        TableCommand send = TableCommand::make(QStringLiteral("mnuSendHand(%1)").arg(k),
            QString::fromUtf16(sendCaptions[k]), [this, k] { sendToPile(k); }, handCard, { HandPop });
        send.separatorBefore = k == 0;
        table.add(send);
    }
    TableCommand activate = TableCommand::make(
        QStringLiteral("mnu_Actinhand"), QStringLiteral("效果发动"), [this] { activateInHand(); },
        [this] {
            if (!handCardSelected())
                return false;
            const QString entry = m_c.s.table.own(m_c.s.table.SelectedSlot).storedName;
            // Kinds 2 and 3 are the spell and trap kinds, as autoPlace also treats them.
            const int kind = CardSlot::kindFor(entry);
            // A spell or trap is placed, which needs a way to place it.
            return (kind != 2 && kind != 3) || canPlace();
        },
        { HandPop });
    activate.separatorBefore = true;
    table.add(activate);

    // A double-click on a hand card first selects it, then places it as "放置到场上".
    for (int slot = TableModel::FieldSlots; slot < TableModel::FieldSlots + TableModel::MaxHand; ++slot) {
        // One command per hand slot, from FieldSlots to FieldSlots + MaxHand - 1. clickOwnSlot
        // must run first, because place() reads the card from the selected slot.
        table.add(TableCommand::make(
            QStringLiteral("CardO(%1):dblclick").arg(slot), QString(),
            [this, slot] {
                m_c.ops.clickOwnSlot(slot);
                place(9, true);
            },
            [this, slot] { return m_c.s.table.hasOwnSlot(slot) && canPlace(); }, {}));
    }

    // "卡片操作" opens with the placements; "随机.." follows the field commands' "放到..".
    const auto placeOwn = [this] { return ownCardSelected() && canPlace(); };
    // menuRank orders entries within a menu; the placements at -3 come before the random entries
    // at -1.
    const auto ranked = [&table](TableCommand command, int rank) {
        command.menuRank = rank;
        table.add(command);
    };
    ranked(TableCommand::make(QStringLiteral("mnuSet"), QStringLiteral("放置到场上"), [this] { place(9, false); },
               placeOwn, { CardMenu }),
        -3);
    ranked(TableCommand::make(QStringLiteral("mnuSPBeckon"), QStringLiteral("特殊召唤/发动"),
               [this] { place(39, false); }, placeOwn, { CardMenu }),
        -3);

    static const char16_t *const randomCaptions[3] = { u"将一张手卡放回卡组顶端", u"舍弃一张手卡", u"除外一张手卡" };
    for (int k = 0; k < 3; ++k)
        ranked(TableCommand::make(QStringLiteral("mnuRndHand(%1)").arg(k), QString::fromUtf16(randomCaptions[k]),
                   [this, k] { randomToPile(k); }, {}, { RandomMenu }),
            -1);
    ranked(TableCommand::make(QStringLiteral("mnu_Rnd_Hand_Show"), QStringLiteral("显示一张手卡"),
               [this] { randomShow(); }, {}, { RandomMenu }),
        -1);

    table.add(TableCommand::make(
        QStringLiteral("左动手牌"), QStringLiteral("左动手牌"), [this] { scrollHand(-1); }, {}, { PlayerMenu },
        QKeySequence(Qt::CTRL | Qt::Key_Z)));
    table.add(TableCommand::make(
        QStringLiteral("右动手牌"), QStringLiteral("右动手牌"), [this] { scrollHand(1); }, {}, { PlayerMenu },
        QKeySequence(Qt::CTRL | Qt::Key_X)));
    table.add(TableCommand::make(QStringLiteral("mnu_handcardchange"), QStringLiteral("切洗手牌"),
        [this] { shuffleHand(); }, {}, { PlayerMenu }));
    table.add(TableCommand::make(
        QStringLiteral("mnuHandOpen"), QStringLiteral("展示手牌"), [this] { revealHand(); }, {}, { PlayerMenu }));
    table.add(TableCommand::make(QStringLiteral("mnu_showsinglecard"), QStringLiteral("展示单张手牌"),
        [this] { revealSelected(); }, {}, { PlayerMenu }));
    // The field statement is the game commands'; it shows in this menu too.
    if (const TableCommand *information = table.find(QStringLiteral("mnuInformation"))) {
        // The game command is copied with its caption, action and other menus; PlayerMenu is
        // appended unless it is already there.
        TableCommand shown = *information;
        if (!shown.menus.contains(PlayerMenu))
            shown.menus << PlayerMenu;
        table.add(shown);
    } else {
        // Used when the game commands have not been registered first; the entry then lives only in
        // this menu.
        table.add(TableCommand::make(QStringLiteral("mnuInformation"), QStringLiteral("己方场地信息统计"),
            [this] { m_c.ops.announceField(); }, {}, { PlayerMenu }));
    }

    table.add(TableCommand::make(
        QStringLiteral("mnu_handcardAdd"), QStringLiteral("添加手牌"), [this] { addNamedCard(); }, {}, { MiscMenu }));

    static const char16_t *const wholeCaptions[3] = { u"放回卡组顶端", u"送往墓地", u"除外" };
    for (int k = 0; k < 3; ++k)
        table.add(TableCommand::make(QStringLiteral("sendallH(%1)").arg(k), QString::fromUtf16(wholeCaptions[k]),
            [this, k] { wholeHandToPile(k); }, {}, { WholeHandMenu }));
}

// Returns without effect when no own card is selected. judge reaches only the dialog, not
// automatic placement.
void HandCommands::place(int choice, bool judge)
{
    TableModel &t = m_c.s.table;
    if (!ownCardSelected())
        return;
    // Both autoPlace and the placement dialog read the card and choice from these fields.
    t.PendingCard = t.own(t.SelectedSlot).storedName;
    t.PendingChoice = choice;
    if (autoPlacement())
        autoPlace();
    else if (m_c.windows.openers.placement)
        // The dialog places the card, tells it and empties the card's old slot.
        m_c.windows.openers.placement(judge, {});
}

// Summoning blocks a nested placement: a call made while one is running returns false at once.
bool HandCommands::autoPlace()
{
    TableModel &t = m_c.s.table;
    if (t.Summoning)
        return false;
    t.Summoning = true;
    // Cleared on every way out, so one refused placement never blocks the next.
    struct Guard
    {
        bool &flag;
        ~Guard() { flag = false; }
    } guard { t.Summoning };

    const int source = t.SelectedSlot;
    // The selection is checked again because autoPlace reads it directly rather than through
    // place().
    if (t.CurrentArea != TableModel::OwnSlotArea || !t.hasOwnSlot(source) || t.own(source).isEmpty())
        return false;
    const QString entry = t.PendingCard;
    const int kind = CardSlot::kindFor(entry);
    const bool spellOrTrap = kind == 2 || kind == 3;

    int destination = -1;
    // A field spell can go only to slot 0; when slot 0 is taken it is not placed anywhere else.
    if (spellOrTrap && entry.contains(QStringLiteral("[场地魔法]"))) {
        if (!t.own(0).isEmpty()) {
            m_c.s.prompts.message(QStringLiteral("你已经发动场地魔法了！"));
        } else {
            m_c.ops.FieldCardAdd(entry, 0, t.PendingChoice);
            destination = 0;
        }
    } else {
        // Middle first, then left and right of it, then the outer zones.
        static constexpr int spellZones[5] = { 3, 2, 4, 1, 5 };
        static constexpr int monsterZones[5] = { 8, 7, 9, 6, 10 };
        for (int zone : spellOrTrap ? spellZones : monsterZones) {
            if (t.own(zone).isEmpty()) {
                m_c.ops.FieldCardAdd(entry, zone, t.PendingChoice);
                destination = zone;
                break;
            }
        }
    }
    // Still -1 when every candidate zone was taken, or when a field spell found slot 0 occupied.
    if (destination < 0) {
        m_c.s.prompts.message(QStringLiteral("没地方放卡了！"));
        return false;
    }

    // For example, choice 29 landing in zone 3 is not a set, so it becomes 10 + 9 = 19. Choice 9
    // stays 9 wherever it lands.
    const bool set = t.PendingChoice / 10 == 0;
    // Anything but a set that lands in the spell/trap row is an activation.
    if (!set && destination <= 5)
        t.PendingChoice = 10 + t.PendingChoice % 10;
    // A set passes empty data, so the history does not carry the name of a face-down card.
    m_c.s.history.History(HistoryArgs::of(1, t.PendingChoice, source, destination, set ? QString() : entry));
    // The old slot is emptied only after the card is on the field, and the selection then follows
    // the card to its zone.
    m_c.ops.CardDel(source);
    m_c.ops.clickOwnSlot(destination);
    return true;
}

// k outside 0-2, no hand selection or a full pile leaves the card where it is, with nothing
// recorded.
void HandCommands::sendToPile(int k)
{
    TableModel &t = m_c.s.table;
    if (k < 0 || k > 2 || !handCardSelected())
        return;
    const int slot = t.SelectedSlot;
    const QString entry = t.own(slot).storedName;
    if (!HandRoom::pileHasRoom(t, k))
        return;
    // The sentence prefix comes from PilePrefix; for example, k = 1 (graveyard) writes prefix 2
    // with choice 9 and the hand slot as the source.
    m_c.s.history.History(HistoryArgs::of(PilePrefix[k], 9, slot, 0, entry));
    t.piles[k].PushData(entry, 0);
    // The pile's image is refreshed before the hand slot is deleted.
    m_c.ops.StackImg(k);
    m_c.ops.CardDel(slot);
}

void HandCommands::activateInHand()
{
    TableModel &t = m_c.s.table;
    if (!handCardSelected())
        return;
    const CardSlot &card = t.own(t.SelectedSlot);
    // Empty slots, nameless entries and tokens are refused without a message.
    if (card.isEmpty() || card.storedName.isEmpty() || HandRoom::isToken(card.storedName))
        return;
    const int kind = CardSlot::kindFor(card.storedName);
    // A spell or trap is activated by placing it with choice 29. Any other card only announces its
    // effect and stays in the hand.
    if (kind == 2 || kind == 3) {
        place(29, true);
        return;
    }
    m_c.s.history.say(QStringLiteral("己方手牌<") + card.CardName() + QStringLiteral(">效果发动"));
}
