/*
 * Turns a drag on the duel table into one table command. A press yields a DragSource and selects
 * what was pressed; targetAt maps a point in twips to a DropTarget; plan picks an Act with its
 * hint, outline area, zone and choice; preview shows that plan; and drop runs the plan again and
 * carries it out. Each plan is worked out from the current TableModel, so a card that changed
 * during the drag no longer plans anything. Most acts hand the work to FieldCommands or
 * PileCommands; the rest send their own sentence, and every drop that acts ends with the table's
 * notify.
 */
#include "table/commands/DropActions.h"

#include "core/Prompts.h"
#include "table/ActionHistory.h"
#include "table/TableGeometry.h"
#include "table/TableModel.h"
#include "table/commands/FieldCommands.h"
#include "table/commands/HandCommandsRoom.h"
#include "table/commands/PileCommands.h"

namespace {

// Own slots above LastField are hand cards: hand card k is own slot LastField + k.
constexpr int LastField = TableModel::FieldSlots - 1;
// Field slots FirstMonster to LastField are monster zones; the ones below them are not.
constexpr int FirstMonster = 6;
// Where the hand row and the opponent's side are outlined; the log column lies right of it.
constexpr int TableRight = 10890;

bool isMonsterZone(int slot)
{
    return slot >= FirstMonster && slot <= LastField;
}

QString slotText(int slot)
{
    return QLatin1Char('(') + QString::number(slot) + QLatin1Char(')');
}

} // namespace

// Nothing for a slot that does not exist or is empty; the stored name is kept so stillThere can
// tell when another card has taken the slot.
DragSource DragSource::ownCard(const TableModel &table, int slot)
{
    if (!table.hasOwnSlot(slot) || table.own(slot).isEmpty())
        return {};
    return { OwnCard, slot, table.own(slot).storedName };
}

DragSource DragSource::pile(const TableModel &table, int pile)
{
    // Only piles from OwnDeck to OwnBanished that hold at least one card can be dragged; the
    // source keeps the pile number and no entry.
    if (pile < TablePiles::OwnDeck || pile > TablePiles::OwnBanished || table.piles[pile].Count() == 0)
        return {};
    return { Pile, pile, {} };
}

DropActions::DropActions(CommandServices services, FieldCommands &field, PileCommands &piles)
    : m_c(services)
    , m_field(field)
    , m_piles(piles)
{ }

DragSource DropActions::pressOwnCard(int slot)
{
    const DragSource source = DragSource::ownCard(m_c.s.table, slot);
    // Only a real source is clicked, so a press on an empty slot or an empty pile leaves the
    // selection alone.
    if (!source.isNothing())
        m_c.ops.clickOwnSlot(slot);
    return source;
}

DragSource DropActions::pressPile(int pile)
{
    const DragSource source = DragSource::pile(m_c.s.table, pile);
    if (!source.isNothing())
        m_c.ops.clickPile(pile);
    return source;
}

// The tests run in a fixed order and the first hit wins: the information box, then the pile
// images, then each field index (own before opponent), then the hand, and the table itself last.
DropTarget DropActions::targetAt(const QPoint &twips) const
{
    const TableModel &t = m_c.s.table;
    if (TableGeometry::opponentInfo().contains(twips))
        return { DropTarget::OpponentInfo, 0, {} };
    for (int pile = 0; pile < TableModel::PileImages; ++pile) {
        if (!TableGeometry::pileImage(pile).contains(twips))
            continue;
        // The opponent's pile images take a drop and do nothing with it.
        return pile <= TablePiles::OwnExtra ? DropTarget { DropTarget::Pile, pile, {} } : DropTarget {};
    }
    for (int i = 0; i < TableModel::FieldSlots; ++i) {
        // Hidden slots are skipped, and each slot's rectangle depends on its Statue, so a sideways
        // card is hit by its turned outline.
        if (t.own(i).visible && TableGeometry::ownSlot(i, t.own(i).Statue).contains(twips))
            return { DropTarget::OwnSlot, i, {} };
        if (t.opponent(i).visible && TableGeometry::opponentSlot(i, t.opponent(i).Statue).contains(twips))
            return { DropTarget::OpponentSlot, i, {} };
    }
    // Hand cards are numbered from 1 and placed using HandOffset; hand card k maps to own slot
    // LastField + k.
    for (int k = 1; k <= t.HandCount(); ++k) {
        if (TableGeometry::handSlot(k, t.HandOffset).contains(twips))
            return { DropTarget::OwnSlot, LastField + k, {} };
    }
    // The point is kept only for this kind, since planOnTable and planPile sort it into bands.
    return { DropTarget::Table, 0, twips };
}

DropPreview DropActions::preview(const DragSource &source, const DropTarget &target, bool ctrl) const
{
    const Plan p = plan(source, target, ctrl);
    // The outline is given only when the drop acts; the hint is passed even when it does not, so a
    // hand card over the hand row still shows "放回手卡" with nothing outlined.
    return { p.hint, p.act != Act::None, p.act != Act::None ? p.area : QRect() };
}

// A card source must still be visible in the same slot, hold the same stored name and not be busy
// (a slot turnFaceDownDefence has marked for its delayed step). A pile source only has its number
// checked again; an empty pile is dealt with when the drop runs.
bool DropActions::stillThere(const DragSource &source) const
{
    const TableModel &t = m_c.s.table;
    switch (source.kind) {
    case DragSource::OwnCard:
        return t.hasOwnSlot(source.index) && t.own(source.index).visible
            && t.own(source.index).storedName == source.entry && !t.ownSlotBusy(source.index);
    case DragSource::Pile:
        return source.index >= TablePiles::OwnDeck && source.index <= TablePiles::OwnBanished;
    case DragSource::Nothing:
        break;
    }
    return false;
}

DropActions::Plan DropActions::plan(const DragSource &source, const DropTarget &target, bool ctrl) const
{
    // A card that left meanwhile (a delayed step ran during the drag) is no longer dragged.
    if (!stillThere(source))
        return {};
    return source.kind == DragSource::OwnCard ? planCard(source.index, target, ctrl)
                                              : planPile(source.index, target, ctrl);
}

DropActions::Plan DropActions::planCard(int s, const DropTarget &target, bool ctrl) const
{
    const TableModel &t = m_c.s.table;
    const CardSlot &card = t.own(s);
    Plan p;
    switch (target.kind) {
    case DropTarget::OwnSlot: {
        const int to = target.index;
        // The own target must exist and hold a card; an empty hand or field slot takes nothing.
        if (!t.hasOwnSlot(to) || t.own(to).isEmpty())
            return {};
        if (to > LastField) {
            // Back to the hand: "放回手牌" takes field cards only.
            p.area = TableGeometry::handSlot(to - LastField, t.HandOffset);
            // A hand card dropped on a hand card gets an area but no act, so preview outlines
            // nothing and drop returns false.
            if (s <= LastField)
                p.act = Act::ToHand;
            return p;
        }
        // Only a face-up field card can take another field card as its target, and never itself.
        if (card.faceDown() || s > LastField || s == to)
            return {};
        p.act = Act::ChooseOwn;
        p.hint = QStringLiteral("指定为效果对象");
        p.area = TableGeometry::ownSlot(to, t.own(to).Statue);
        return p;
    }
    case DropTarget::OpponentSlot: {
        const int to = target.index;
        if (!t.hasOpponentSlot(to) || t.opponent(to).isEmpty())
            return {};
        // Ctrl turns an attack into a target choice, and only a monster zone attacking a monster
        // zone counts as an attack: slot 2 dropped on opponent slot 7 is a ChooseOpponent.
        const bool attack = !ctrl && isMonsterZone(s) && isMonsterZone(to);
        p.act = attack ? Act::Attack : Act::ChooseOpponent;
        p.hint = attack ? QStringLiteral("攻击!") : QStringLiteral("指定为对象!");
        p.area = TableGeometry::opponentSlot(to, t.opponent(to).Statue);
        return p;
    }
    case DropTarget::Table:
        return planOnTable(s, target.at, ctrl);
    case DropTarget::Pile: {
        const int k = target.index;
        // Only the own pile images from the deck to the extra pile take a card.
        if (k < TablePiles::OwnDeck || k > TablePiles::OwnExtra)
            return {};
        static const char16_t *const hints[4] = { u"放回卡组顶端", u"送入墓地", u"除外", u"送回额外牌堆" };
        // The hint is picked by pile number, from 0 for the deck to 3 for the extra pile; Ctrl
        // over the deck gives the naming hint.
        p.hint = k == 0 && ctrl ? QStringLiteral("放回卡组顶端(显示卡名)") : QString::fromUtf16(hints[k]);
        // Only a hand card with Ctrl on the deck becomes NamedToDeck; every other case, a field
        // card with Ctrl included, goes through sendToPile with the pile in zone.
        p.act = ctrl && k == TablePiles::OwnDeck && s > LastField ? Act::NamedToDeck : Act::ToPile;
        p.zone = k;
        p.area = TableGeometry::pileImage(k);
        return p;
    }
    case DropTarget::OpponentInfo:
        // The information box takes any dragged card, field or hand, with no further test.
        p.act = Act::InfoAttack;
        p.hint = QStringLiteral("直接攻击");
        p.area = TableGeometry::opponentInfo();
        return p;
    case DropTarget::Nothing:
        break;
    }
    return {};
}

DropActions::Plan DropActions::planOnTable(int s, const QPoint &at, bool ctrl) const
{
    const TableModel &t = m_c.s.table;
    // Drops on the table itself are planned only while the own slot area is the current one.
    if (t.CurrentArea != TableModel::OwnSlotArea)
        return {};
    const CardSlot &card = t.own(s);
    Plan p;
    // The table is cut into bands by height: the opponent's side above OpponentFieldEnd, the hand
    // row from HandRowTop down, and the own field rows between them.
    if (at.y() < TableGeometry::OpponentFieldEnd) {
        // A direct attack needs a monster zone card with Statue 0; any other card over the
        // opponent's side gets an empty plan.
        if (isMonsterZone(s) && card.Statue == 0) {
            p.act = Act::DirectAttack;
            p.hint = QStringLiteral("直接攻击");
            p.area = QRect(0, 0, TableRight, TableGeometry::OpponentFieldEnd);
        }
        return p;
    }
    if (at.y() >= TableGeometry::HandRowTop) {
        p.hint = QStringLiteral("放回手卡");
        p.area = QRect(0, TableGeometry::HandRowTop, TableRight, TableGeometry::SlotHeight);
        // Only field cards go back to the hand; a hand card over the hand row keeps the hint but
        // does not act.
        if (s <= LastField)
            p.act = Act::ToHand;
        return p;
    }
    const int column = TableGeometry::column(at.x());
    const bool monsterRow = at.y() < TableGeometry::spellTrapRowTop();
    // Column 0 of the monster row does not summon, so a card there is activated or set like one in
    // the spell/trap row.
    const bool summon = monsterRow && column != 0;
    if (s >= LastField && column != 10)
        p.hint = ctrl ? QStringLiteral("放置") : summon ? QStringLiteral("召唤") : QStringLiteral("发动");
    // Column 10 never places a card, nor does a face-down card; the hint set above is all such a
    // drop gets.
    if (card.faceDown() || column == 10)
        return p;
    // Monster row column c maps to zone c + 5, and other rows to zone c: column 3 gives zone 8 in
    // the monster row and zone 3 below it. The choice is 9 with Ctrl, 29 for a summon and 19 for
    // an activation.
    p.zone = summon ? column + 5 : column;
    p.chosen = ctrl ? 9 : summon ? 29 : 19;
    // An occupied zone keeps the hint but is not placed on.
    if (!t.own(p.zone).isEmpty())
        return p;
    p.act = Act::Place;
    // Only the Ctrl choice 9 has 9 / 10 == 0, so a card set in a monster zone is outlined
    // sideways: Ctrl over monster row column 2 gives zone 7, choice 9 and the outline with Statue
    // 1.
    const bool sideways = p.zone >= FirstMonster && p.chosen / 10 == 0;
    p.area = TableGeometry::ownSlot(p.zone, sideways ? 1 : 0);
    return p;
}

DropActions::Plan DropActions::planPile(int pile, const DropTarget &target, bool ctrl) const
{
    Plan p;
    if (target.kind == DropTarget::Table && target.at.y() >= TableGeometry::HandRowTop) {
        // On the hand row the deck draws and the other piles go to the hand; Ctrl changes only the
        // deck's hint here, and drop passes it on to draw.
        p.act = pile == TablePiles::OwnDeck ? Act::Draw : Act::PileToHand;
        p.hint = pile == TablePiles::OwnDeck && !ctrl ? QStringLiteral("抽卡，按住Ctrl则显示名称。")
                                                      : QStringLiteral("回手卡");
        p.area = QRect(0, TableGeometry::HandRowTop, TableRight, TableGeometry::SlotHeight);
        return p;
    }
    const int k = target.index;
    // A pile can also be dropped on the graveyard or banished image, but never on itself.
    if (target.kind == DropTarget::Pile && (k == TablePiles::OwnGraveyard || k == TablePiles::OwnBanished)
        && k != pile) {
        p.act = Act::PileToPile;
        p.hint = k == TablePiles::OwnGraveyard ? QStringLiteral("送入墓地") : QStringLiteral("除外");
        p.zone = k;
        p.area = TableGeometry::pileImage(k);
    }
    return p;
}

bool DropActions::drop(const DragSource &source, const DropTarget &target, bool ctrl)
{
    // The plan is worked out again at drop time rather than taken from the last preview, so it
    // matches the table as it now is.
    const Plan p = plan(source, target, ctrl);
    if (p.act == Act::None)
        return false;
    TableModel &t = m_c.s.table;
    const int s = source.index;
    // Only a card source has a name; for a pile source the index is a pile, not a slot.
    const QString name = source.kind == DragSource::OwnCard ? t.own(s).CardName() : QString();
    // These are lambdas so that the attack phrase and the opponent's name are read only by the
    // acts that use them, and only for a card source.
    const auto phrase = [&] { return FieldCommands::freeText(m_field.attackPhrase(t.own(s).storedName)); };
    const auto opponentName = [&] { return t.opponent(target.index).CardName(); };
    switch (p.act) {
    case Act::None:
        break;
    case Act::ChooseOwn: {
        const CardSlot &aimed = t.own(target.index);
        const QString head
            = slotText(s) + QLatin1Char('<') + name + QStringLiteral(">选择我方-") + slotText(target.index);
        say(aimed.faceDown() ? head + QStringLiteral(" - ?? 为效果对象")
                             : head + QStringLiteral("- ") + aimed.CardName() + QStringLiteral("为效果对象"));
        break;
    }
    case Act::ToHand:
        m_field.returnToHand(s);
        break;
    case Act::Attack:
        say(slotText(s) + QLatin1Char('<') + name + QStringLiteral(">攻击-") + slotText(target.index)
            + QStringLiteral("- ") + opponentName() + phrase());
        break;
    case Act::ChooseOpponent:
        say(slotText(s) + QLatin1Char('<') + name + QStringLiteral(">选择-") + slotText(target.index)
            + QStringLiteral("- ") + opponentName() + QStringLiteral("为效果对象") + phrase());
        break;
    case Act::DirectAttack:
        // The same history prefix 8 that declareAttack sends, with the answer "0" that its prompt
        // offers for a direct attack, followed by the card's phrase.
        m_c.s.history.History(HistoryArgs::of(8, 0, s, 0, QStringLiteral("0") + phrase()));
        break;
    case Act::Place:
        place(s, p);
        break;
    case Act::ToPile:
        m_field.sendToPile(s, p.zone);
        break;
    case Act::NamedToDeck: {
        // A full deck refuses the card before anything is said, and drop returns false without
        // notifying.
        if (!HandRoom::pileHasRoom(t, TablePiles::OwnDeck))
            return false;
        const QString entry = t.own(s).storedName;
        // slotText(s - LastField) gives the hand position: hand slot LastField + 3 is said as
        // "(3)".
        say(QLatin1Char('<') + name + QStringLiteral(">从手卡") + slotText(s - LastField)
            + QStringLiteral("~放回卡组顶端"));
        t.piles[TablePiles::OwnDeck].PushData(entry, 0);
        m_c.ops.CardDel(s);
        break;
    }
    case Act::InfoAttack:
        say(slotText(s) + name + QStringLiteral("直接攻击!") + phrase());
        break;
    case Act::Draw:
        m_piles.draw(ctrl);
        break;
    case Act::PileToHand:
        m_piles.pileToHand(s);
        break;
    case Act::PileToPile:
        // stillThere does not check the count, so an emptied pile is caught here; the message
        // still counts as a drop that acted.
        if (t.piles[s].Count() == 0) {
            m_c.s.prompts.message(QStringLiteral("你没有卡可以操作了！"));
            break;
        }
        m_piles.sendTop(s, p.zone);
        break;
    }
    // Every act that got here ends with notify, including the refused PileToPile above.
    t.notify();
    return true;
}

// The card goes to the zone under the pointer: summoned in the monster row, activated in the
// spell/trap row, set with Ctrl; a field card moved this way is named by its old zone.
void DropActions::place(int slot, const Plan &plan)
{
    // The entry and name are read before CardDel runs on the old slot.
    TableModel &t = m_c.s.table;
    const QString entry = t.own(slot).storedName;
    const QString name = t.own(slot).CardName();
    // The choice is stored on the table before FieldCardAdd runs with the same choice.
    t.PendingChoice = plan.chosen;
    m_c.ops.FieldCardAdd(entry, plan.zone, plan.chosen);
    // History prefix 1 carries the choice, the old slot and the new zone, so the sentence names
    // where the card came from.
    m_c.s.history.History(HistoryArgs::of(1, plan.chosen, slot, plan.zone, name));
    m_c.ops.CardDel(slot);
    // The new zone is clicked last, once the card is there and the old slot is gone.
    m_c.ops.clickOwnSlot(plan.zone);
}

void DropActions::say(const QString &text)
{
    m_c.s.history.say(text);
}
