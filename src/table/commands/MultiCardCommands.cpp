/*
 * Registers and carries out the commands that act on several own field zones at once. Rows are
 * ranges of slots: for most commands the monster row runs from slot 6 to the last field slot, and
 * the spell/trap row runs from 0 to 5. rowBusy gates every row command, both when it runs and
 * through the enabled check set at registration. sendRow counts the room in every destination
 * before it moves anything. moveCard and shuffleFaceDown rebuild cards with CardDel and
 * FieldCardAdd instead of editing the slots in place.
 */
#include "table/commands/MultiCardCommands.h"

#include "common/NumberReader.h"
#include "core/CardDatabase.h"
#include "core/Prompts.h"
#include "table/ActionHistory.h"
#include "table/CommandTable.h"
#include "table/RandomSource.h"
#include "table/TableModel.h"
#include "table/commands/FieldCommands.h"

#include <utility>
#include <vector>

namespace {

const QString MultiMenu = QStringLiteral("多重卡片操作");
const QString ShuffleMenu = QStringLiteral("玩家动作/切洗盖牌");

// Slots 0 to 5 belong to the spell/trap side, so the monster row starts at 6.
constexpr int FirstMonster = 6;
constexpr int LastField = TableModel::FieldSlots - 1;
constexpr int ShuffleRounds = 6;

// Strings for each row, indexed by the Row value: Monsters is 0 and SpellsTraps is 1.
struct RowText
{
    QString menu; // under "多重卡片操作"
    QString control;
    QString cards; // what the all-row sentence names
    QString counters; // the counter sentence, before its action
};

const RowText &rowText(int row)
{
    static const RowText rows[] = {
        { QStringLiteral("全部处理怪兽"), QStringLiteral("sendallG"), QStringLiteral("场上所有怪兽卡"),
            QStringLiteral("己方场上所有正面显示的怪兽卡的指示物") },
        { QStringLiteral("全部处理魔陷"), QStringLiteral("sendall"), QStringLiteral("场上所有魔/陷卡"),
            QStringLiteral("己方场上所有正面显示的魔/陷卡的指示物") },
    };
    // The row must be 0 or 1; there is no range check.
    return rows[row];
}

// The spell/trap row of the all-card commands takes the field-spell zone with it.
std::pair<int, int> slotsOf(int row)
{
    // Both bounds are inclusive: Monsters gives 6..LastField and SpellsTraps gives 0..5.
    return row == 0 ? std::pair { FirstMonster, LastField } : std::pair { 0, 5 };
}

} // namespace

MultiCardCommands::MultiCardCommands(CommandServices services)
    : m_c(services)
{ }

// True as soon as any slot in the row is busy. Every row command then does nothing, and its menu
// entry is disabled.
bool MultiCardCommands::rowBusy(Row row) const
{
    const auto [low, high] = slotsOf(row);
    for (int slot = low; slot <= high; ++slot) {
        if (m_c.s.table.ownSlotBusy(slot))
            return true;
    }
    return false;
}

// Every card of the row to a pile or the hand. Room is counted first: a destination that
// cannot take all of them refuses the whole move, and nothing is said.
void MultiCardCommands::sendRow(Row row, int k)
{
    // Indexed by k: 0 is the deck top, 1 the graveyard, 2 the banished pile and 3 the hand.
    static const QString Actions[] = { QStringLiteral("全部放回卡组顶端"), QStringLiteral("全部送往墓地"),
        QStringLiteral("全部从游戏中除外"), QStringLiteral("全部加入手卡") };
    TableModel &t = m_c.s.table;
    if (rowBusy(row))
        return;
    const auto [low, high] = slotsOf(row);

    int toHand = 0;
    int toExtra = 0;
    int toPile = 0;
    // First pass, which only counts: empty zones and tokens are skipped. For k 3 a card is counted
    // toward the extra deck or the hand. For k 0 a card from an extra-deck slot is counted toward
    // OwnExtra, and every other card is counted toward pile k.
    for (int slot = low; slot <= high; ++slot) {
        const CardSlot &card = t.own(slot);
        if (!card.visible || card.Kind == FieldCommands::TokenKind)
            continue;
        if (k == 3)
            ++(CardDatabase::isExtraDeckMonster(card.storedName) ? toExtra : toHand);
        else if (k == 0 && FieldCommands::isExtraDeckSlot(card))
            ++toExtra;
        else
            ++toPile;
    }
    const auto fits = [&t](int pile, int count) { return t.piles[pile].Count() + count <= tessStack::Capacity; };
    // All checks must pass. The pile-k check is skipped for k 3 because nothing goes to a pile
    // then, and it stays 0 for the extra-deck count when nothing was counted there.
    if (t.HandCount() + toHand > TableModel::MaxHand || !fits(TablePiles::OwnExtra, toExtra)
        || (k != 3 && !fits(k, toPile)))
        return;

    QString names;
    int entered = 0;
    // Second pass, which moves the cards: tokens are deleted here too, but they are never pushed
    // onto a pile or added to the hand.
    for (int slot = low; slot <= high; ++slot) {
        const CardSlot &card = t.own(slot);
        if (!card.visible)
            continue;
        const QString entry = card.storedName;
        const bool token = card.Kind == FieldCommands::TokenKind;
        if (k == 3) {
            // Only what really enters the hand is counted and named; an extra-deck monster
            // goes back to the extra deck and a token goes nowhere.
            const int before = t.HandCount();
            if (!token)
                m_c.ops.HandCardAdd(entry);
            if (t.HandCount() > before) {
                ++entered;
                names += (card.faceDown() ? QStringLiteral("[??]") : card.CardName()) + QLatin1Char('~');
            }
        } else {
            names += card.CardName() + QLatin1Char('~');
            if (!token) {
                const bool extra = k == 0 && FieldCommands::isExtraDeckSlot(card);
                // A card from an extra-deck slot goes onto OwnExtra instead of the deck.
                t.piles[extra ? int(TablePiles::OwnExtra) : k].PushData(entry);
            }
        }
        // Every visible card is deleted, tokens included, so the row ends empty.
        m_c.ops.CardDel(slot);
    }
    // The count appears only when cards entered the hand, for example "(2)"; it is empty for pile
    // moves.
    const QString count = entered > 0 ? QLatin1Char('(') + QString::number(entered) + QLatin1Char(')') : QString();
    m_c.s.history.say(QStringLiteral("己方") + rowText(row).cards + QStringLiteral("|~") + names + count + Actions[k]);
    // Only the graveyard and banished images are redrawn. The extra-deck image is set only when at
    // least one card was counted toward it.
    if (k == 1 || k == 2)
        m_c.ops.StackImg(k);
    if (toExtra > 0)
        m_c.ops.setnopic(TablePiles::OwnExtra);
}

// Changes only visible face-up cards: clear sets 0, otherwise the counter becomes its value plus
// delta, so "3" with delta -1 becomes 2. The table is always notified, but the sentence goes out
// only when the row holds at least one card, even if every card is face-down.
void MultiCardCommands::rowCounters(Row row, int delta, bool clear)
{
    TableModel &t = m_c.s.table;
    if (rowBusy(row))
        return;
    const auto [low, high] = slotsOf(row);
    bool anyCard = false;
    for (int slot = low; slot <= high; ++slot) {
        const CardSlot &card = t.own(slot);
        anyCard = anyCard || card.visible;
        if (card.visible && !card.faceDown())
            FieldCommands::setCounter(t, slot, clear ? 0 : NumberReader::lenient(t.counters[slot]) + delta);
    }
    t.notify();
    if (!anyCard)
        return;
    // Any delta that is not positive reads as "减1"; the registered commands pass only 1 or -1.
    const QString action = clear ? QStringLiteral("清空") : delta > 0 ? QStringLiteral("加1") : QStringLiteral("减1");
    m_c.s.history.say(rowText(row).counters + action);
}

// "左动卡片" / "右动卡片": the numbering runs on from the spell/trap row into the monster row.
void MultiCardCommands::moveCard(int k)
{
    TableModel &t = m_c.s.table;
    const int slot = t.SelectedSlot;
    // The selection must be an own zone from 1 to LastField that holds a card. Slot 0 cannot be
    // moved.
    if (t.CurrentArea != TableModel::OwnSlotArea || slot < 1 || slot > LastField || !t.own(slot).visible) {
        m_c.s.prompts.message(QStringLiteral("无法完成!"));
        return;
    }
    if (t.ownSlotBusy(slot))
        return;
    // k 0 moves left and any other k moves right. Slot 5 moving right lands on 6, so a card
    // crosses from the spell/trap numbering into the monster row.
    const int target = k == 0 ? slot - 1 : slot + 1;
    if (target < 1 || target > LastField || t.own(target).visible)
        return;
    const CardSlot &card = t.own(slot);
    const QString name = card.faceDown() ? QStringLiteral("[??]") : card.CardName();
    m_c.s.history.say(QLatin1Char('(') + QString::number(slot) + QStringLiteral(")<") + name + QStringLiteral(">向")
        + (k == 0 ? QStringLiteral("左") : QStringLiteral("右")) + QStringLiteral("移动"));

    // The status, Denote, note and counter are copied across by hand. The source slot's counter is
    // then zeroed and the slot deleted, and the click on the target moves the selection with the
    // card.
    m_c.ops.FieldCardAdd(card.storedName, target, 0);
    CardSlot &to = t.own(target);
    to.Statue = card.Statue;
    to.Denote = card.Denote;
    to.note = card.note;
    FieldCommands::setCounter(t, target, NumberReader::lenient(t.counters[slot]));
    FieldCommands::setCounter(t, slot, 0);
    m_c.ops.CardDel(slot);
    m_c.ops.clickOwnSlot(target);
}

void MultiCardCommands::shuffleFaceDown(Row row)
{
    TableModel &t = m_c.s.table;
    if (rowBusy(row))
        return;
    // In this command the spell/trap range is 1..5, so slot 0 takes no part in the shuffle.
    const int low = row == Monsters ? FirstMonster : 1;
    const int high = row == Monsters ? LastField : 5;
    std::vector<int> collected;
    for (int slot = low; slot <= high; ++slot) {
        if (t.own(slot).visible && t.own(slot).faceDown())
            collected.push_back(slot);
    }
    const int n = int(collected.size());
    if (n < 2)
        return;
    m_c.s.history.say(row == Monsters ? QStringLiteral("盖牌(怪兽)洗切") : QStringLiteral("盖牌(魔陷)洗切"));
    // Each round swaps the first collected slot with a randomly chosen one, and r 0 skips the
    // round. With n 3, r is 0, 1 or 2, so a round may swap nothing.
    for (int round = 0; round < ShuffleRounds; ++round) {
        const int r = int(m_c.random.inRange(0, n - 1));
        if (r == 0)
            continue;
        const int a = collected[0];
        const int b = collected[size_t(r)];
        const QString first = t.own(a).storedName;
        const QString second = t.own(b).storedName;
        // Both zones are emptied before either card is added back. Only the stored names change
        // places; no other card state is copied here.
        m_c.ops.CardDel(a);
        m_c.ops.CardDel(b);
        m_c.ops.FieldCardAdd(second, a, 0);
        m_c.ops.FieldCardAdd(first, b, 0);
    }
    // Counters and notes would tell which card went where.
    for (int slot : collected) {
        FieldCommands::setCounter(t, slot, 0);
        t.own(slot).note.clear();
    }
    t.notify();
    m_c.s.prompts.message(QStringLiteral("OK"));
}

void MultiCardCommands::registerIn(CommandTable &table)
{
    // Captions indexed by [row][k], in the same k order as Actions in sendRow.
    static const QString Sends[2][4] = {
        { QStringLiteral("放回卡组顶端"), QStringLiteral("送入墓地"), QStringLiteral("除外"),
            QStringLiteral("加入手卡") },
        { QStringLiteral("放回卡组顶端"), QStringLiteral("送往墓地"), QStringLiteral("除外"),
            QStringLiteral("加入手卡") },
    };
    static const QString Counters[] = { QStringLiteral("增加"), QStringLiteral("减少"), QStringLiteral("清空") };

    for (Row row : { Monsters, SpellsTraps }) {
        const RowText &text = rowText(row);
        const QString menu = MultiMenu + QLatin1Char('/') + text.menu;
        // One enabled check shared by all seven commands of the row.
        const auto free = [this, row] { return !rowBusy(row); };
        for (int k = 0; k < 4; ++k) {
            TableCommand send;
            send.name = text.control + QStringLiteral("(%1)").arg(k);
            send.caption = Sends[row][k];
            send.run = [this, row, k] { sendRow(row, k); };
            send.enabled = free;
            send.menus = QStringList { menu };
            table.add(send);
        }
        // No control names: they go by their menu path and caption.
        for (int c = 0; c < 3; ++c) {
            TableCommand counter;
            counter.name = text.menu + QStringLiteral("/指示物操作/") + Counters[c];
            counter.caption = Counters[c];
            // c 0 adds one, c 1 takes one away, and c 2 clears.
            counter.run = [this, row, c] { rowCounters(row, c == 0 ? 1 : -1, c == 2); };
            counter.enabled = free;
            counter.menus = QStringList { menu + QStringLiteral("/指示物操作") };
            table.add(counter);
        }
    }

    for (int k = 0; k < 2; ++k) {
        TableCommand move;
        move.name = QStringLiteral("movecard(%1)").arg(k);
        move.caption = k == 0 ? QStringLiteral("左动卡片") : QStringLiteral("右动卡片");
        // Ctrl+A moves left and Ctrl+S moves right.
        move.shortcut = QKeySequence(Qt::CTRL | (k == 0 ? Qt::Key_A : Qt::Key_S));
        move.run = [this, k] { moveCard(k); };
        // Disabled only when a busy own zone is selected. Any other selection leaves the command
        // enabled, and moveCard shows its own message.
        move.enabled = [this] {
            const TableModel &t = m_c.s.table;
            return !(t.CurrentArea == TableModel::OwnSlotArea && t.ownSlotBusy(t.SelectedSlot));
        };
        move.menus = QStringList { MultiMenu };
        move.separatorBefore = k == 0;
        // Below the whole-hand sub-menu the hand commands add to this menu.
        move.menuRank = 1;
        table.add(move);
    }

    for (Row row : { Monsters, SpellsTraps }) {
        TableCommand shuffle;
        // The control number is the row value: 0 for monsters and 1 for spells/traps.
        shuffle.name = QStringLiteral("mnu_setcardchange(%1)").arg(int(row));
        shuffle.caption = row == Monsters ? QStringLiteral("切洗怪兽") : QStringLiteral("切洗魔陷");
        shuffle.run = [this, row] { shuffleFaceDown(row); };
        shuffle.enabled = [this, row] { return !rowBusy(row); };
        shuffle.menus = QStringList { ShuffleMenu };
        table.add(shuffle);
    }
}
