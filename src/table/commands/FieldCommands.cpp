/*
 * Runs the commands on own field and hand cards, from the monster and spell/trap pop-ups and the
 * menu bar's card menu. Each command resolves the selected own slot within a range of slots, sends
 * a history record or a sentence, then changes the TableModel, its counters and piles, and usually
 * removes the card with CardDel. Where a prompt or dialog runs first, stillHolds checks afterwards
 * that the same card is still in the slot. turnFaceDownDefence splits its work over the scheduler
 * and marks the slot busy meanwhile, which every selection and check here refuses. registerIn
 * binds each command to a name, caption and menu, with an enabled test that reads the selection at
 * the moment it is asked.
 */
#include "table/commands/FieldCommands.h"

#include "common/NumberReader.h"
#include "core/AttackPhrases.h"
#include "core/CardDatabase.h"
#include "core/Prompts.h"
#include "core/Settings.h"
#include "table/ActionHistory.h"
#include "table/CommandTable.h"
#include "table/MoveScheduler.h"
#include "table/TableDialogs.h"
#include "table/TableModel.h"

#include <algorithm>

namespace {

// Menu paths for registration; CounterMenu is appended to each pop-up's name to form its counter
// sub-menu.
const QString MonsterPop = QStringLiteral("MnuMonsterPop");
const QString MagicPop = QStringLiteral("MnuMagicPop");
const QString CounterMenu = QStringLiteral("/指示物操作");
const QString CardMenu = QStringLiteral("卡片操作");
const QString SendMenu = QStringLiteral("卡片操作/放到..");
const QString MiscMenu = QStringLiteral("杂项(&O)");

constexpr int FieldSlots = TableModel::FieldSlots;
constexpr int LastField = FieldSlots - 1;
constexpr int FirstMonster = 6;
constexpr int LastSpellTrap = 5;
// Counter boxes run over own field slots first and then the opponent's: box OpponentBox + i
// belongs to opponent slot i.
constexpr int OpponentBox = FieldSlots;
// The pause between the two sentences of "转为里侧守备".
constexpr int FaceDownPause = 500;

QString slotText(int slot)
{
    return QLatin1Char('(') + QString::number(slot) + QLatin1Char(')');
}

QString cardText(const QString &name)
{
    return QLatin1Char('<') + name + QLatin1Char('>');
}

} // namespace

FieldCommands::FieldCommands(CommandServices services)
    : m_c(services)
{ }

// Returns -1 unless the own slot area is current and the selected slot lies in [low, high],
// exists, holds a visible card and is not busy.
int FieldCommands::selectedOwnCard(const TableModel &table, int low, int high)
{
    if (table.CurrentArea != TableModel::OwnSlotArea)
        return -1;
    const int slot = table.SelectedSlot;
    if (slot < low || slot > high || !table.hasOwnSlot(slot) || !table.own(slot).visible)
        return -1;
    return table.ownSlotBusy(slot) ? -1 : slot;
}

// A box out of range gives 0 and changes nothing. A hidden card forces 0, and any other value is
// clamped to 0-99: 120 is stored as "99" and -3 as "0". The counter is shown only when the value
// is not 0.
int FieldCommands::setCounter(TableModel &table, int box, qint64 value)
{
    if (box < 0 || box >= TableModel::CounterBoxes)
        return 0;
    const CardSlot &slot = box < OpponentBox ? table.own(box) : table.opponent(box - OpponentBox);
    const int normalised = !slot.visible ? 0 : int(std::clamp<qint64>(value, 0, 99));
    table.counters[box] = QString::number(normalised);
    table.counterShown[box] = normalised != 0;
    return normalised;
}

bool FieldCommands::isExtraDeckSlot(const CardSlot &slot)
{
    // The Kind values that sendToPile, sendToBottom and returnToHand route to the extra pile
    // instead of the deck or hand.
    return slot.Kind == 6 || slot.Kind == 8 || slot.Kind == 9;
}

QString FieldCommands::freeText(const QString &text)
{
    // Every "→" becomes "[X]"; the rest of the text is kept as it is.
    QString clean = text;
    clean.replace(QStringLiteral("→"), QStringLiteral("[X]"));
    return clean;
}

// Called after a prompt or dialog, during which the card may have left, changed or been marked
// busy; the same test DropActions::stillThere makes.
bool FieldCommands::stillHolds(int slot, const QString &entry) const
{
    const TableModel &t = m_c.s.table;
    return t.hasOwnSlot(slot) && t.own(slot).visible && t.own(slot).storedName == entry && !t.ownSlotBusy(slot);
}

bool FieldCommands::pileHasRoom(int pile) const
{
    // A pile has room while its count is below the stack capacity.
    return m_c.s.table.piles[pile].Count() < tessStack::Capacity;
}

void FieldCommands::say(const QString &text)
{
    m_c.s.history.say(text);
}

void FieldCommands::history(int prefix, int chosen, int index, int extra, const QString &data)
{
    m_c.s.history.History(HistoryArgs::of(prefix, chosen, index, extra, data));
}

void FieldCommands::refreshPile(int pile)
{
    // The deck and extra pile are redrawn with setnopic, the other piles with StackImg.
    if (pile == TablePiles::OwnExtra || pile == TablePiles::OwnDeck)
        m_c.ops.setnopic(pile);
    else
        m_c.ops.StackImg(pile);
}

// "攻/守形式转换 ": the sentence reads the card as it was, then it turns and lies face up.
void FieldCommands::changePosition()
{
    TableModel &t = m_c.s.table;
    const int slot = selected(FirstMonster, LastField);
    if (slot < 0)
        return;
    CardSlot &card = t.own(slot);
    history(5, 0, slot, 0, card.CardName());
    // Statue toggles between 0 and 1.
    card.Statue = 1 - card.Statue;
    card.Denote = 1;
    m_c.ops.clickOwnSlot(slot);
    t.notify();
}

void FieldCommands::flipFace(bool reselect)
{
    TableModel &t = m_c.s.table;
    const int slot = selected(0, LastField);
    if (slot < 0)
        return;
    CardSlot &card = t.own(slot);
    // The record carries the new face, 1 - Denote, before Denote itself is toggled.
    history(4, 1 - card.Denote, slot, 0, card.CardName());
    card.Denote = 1 - card.Denote;
    // The monster commands re-click the slot; the spell/trap "打开/盖伏" does not.
    if (reselect)
        m_c.ops.clickOwnSlot(slot);
    t.notify();
}

// "转为里侧守备": first the change to defence position, then, after a pause, face down. The
// card lies in defence position at once so the table matches what was said; until the
// second step runs no command touches it, and it is dropped when the card has left.
void FieldCommands::turnFaceDownDefence()
{
    TableModel &t = m_c.s.table;
    const int slot = selected(FirstMonster, LastField);
    if (slot < 0)
        return;
    CardSlot &card = t.own(slot);
    // Refused for a card already face down or sideways; the menu hides the entry in the same
    // cases.
    if (card.faceDown() || card.sideways())
        return;
    const QString entry = card.storedName;
    history(5, 0, slot, 0, card.CardName());
    card.Statue = 1;
    // While busy, selectedOwnCard and stillHolds refuse the slot, so no command or drag can act on
    // it until the delayed step clears the mark.
    t.slotBusy[slot] = true;
    t.notify();
    // The slot and stored name are captured by value, and the table is read again when the step
    // runs.
    m_c.scheduler.later(FaceDownPause, [this, slot, entry] {
        TableModel &t = m_c.s.table;
        // The mark is cleared first, even when the step is dropped, so the slot can be used again.
        t.slotBusy[slot] = false;
        CardSlot &card = t.own(slot);
        // The step is dropped when the card has left, another card has taken the slot, or the card
        // is already face down.
        if (!card.visible || card.storedName != entry || card.faceDown()) {
            t.notify();
            return;
        }
        // Prefix 4 with choice 0, the new Denote, the same form flipFace sends.
        history(4, 0, slot, 0, card.CardName());
        card.Denote = 0;
        card.Statue = 1;
        // Clicked only when the slot is still the selected one, so the step never moves the
        // selection.
        if (t.CurrentArea == TableModel::OwnSlotArea && t.SelectedSlot == slot)
            m_c.ops.clickOwnSlot(slot);
        t.notify();
    });
}

void FieldCommands::declareAttack()
{
    TableModel &t = m_c.s.table;
    const int slot = selected(FirstMonster, LastField);
    // A sideways monster cannot declare an attack.
    if (slot < 0 || t.own(slot).sideways())
        return;
    const QString entry = t.own(slot).storedName;
    const QString answer = m_c.s.prompts.input(QStringLiteral("请输入攻击对象名称\r\n输入0将显示直接攻击"), QString());
    // An empty or cancelled answer sends nothing, as does a card that left while the prompt was
    // open.
    if (answer.isEmpty() || !stillHolds(slot, entry))
        return;
    // The answer and the card's attack phrase are sent together, with every "→" replaced.
    history(8, 0, slot, 0, freeText(answer + attackPhrase(entry)));
}

QString FieldCommands::attackPhrase(const QString &entry) const
{
    const int id = m_c.s.cards.FindCard(entry);
    // A phrase is given only for a card found with an id above 0 and when phrases are loaded;
    // otherwise it is empty.
    if (id > 0 && m_attackPhrases)
        return m_attackPhrases->phraseFor(m_c.s.cards.bracketedName(id));
    return {};
}

void FieldCommands::activate(int low, int high)
{
    TableModel &t = m_c.s.table;
    const int slot = selected(low, high);
    if (slot < 0)
        return;
    const QString entry = t.own(slot).storedName;
    QString data = t.own(slot).CardName();
    if (m_c.s.settings.switchOn(Settings::AskEffectTarget)) {
        // A cancelled box reads as an empty answer: a target with no name.
        const QString answer = m_c.s.prompts.input(QStringLiteral("请输入对象名称\r\n输入0将不指定对象"), QString());
        if (!stillHolds(slot, entry))
            return;
        // "0" sends the activation with no target; any other answer, empty included, is added as
        // the target's name.
        if (answer != QLatin1String("0"))
            data += QStringLiteral("选择") + freeText(answer) + QStringLiteral("为对象");
    }
    // Prefix 4 with choice 2, and the card then lies face up.
    history(4, 2, slot, 0, data);
    t.own(slot).Denote = 1;
    t.notify();
}

void FieldCommands::giveControl()
{
    TableModel &t = m_c.s.table;
    const int slot = selected(FirstMonster, LastField);
    if (slot < 0)
        return;
    int target = -1;
    // The lowest opponent monster zone with no visible card takes the card; when all are filled
    // nothing happens.
    for (int i = FirstMonster; i <= LastField && target < 0; ++i) {
        if (!t.opponent(i).visible)
            target = i;
    }
    if (target < 0)
        return;
    const CardSlot &card = t.own(slot);
    CardSlot &to = t.opponent(target);
    m_c.ops.CardInit(to, card.storedName);
    to.Denote = card.Denote;
    to.Statue = card.Statue;
    // The copy is made visible before its counter is set, since setCounter forces a hidden slot's
    // counter to 0.
    to.visible = true;
    to.note = card.note;
    // The counter text is read leniently and clamped by setCounter to 0-99.
    setCounter(t, target + OpponentBox, NumberReader::lenient(t.counters[slot]));
    // The sentence is sent while the card is still in the own slot, before CardDel removes it.
    say(QStringLiteral("场上") + slotText(slot) + cardText(card.CardName()) + QStringLiteral("转移控制权"));
    m_c.ops.CardDel(slot);
    t.notify();
}

void FieldCommands::sendToPile(int k)
{
    // The range runs up to AnyOwnSlot, so hand cards can be sent too.
    const int slot = selected(0, AnyOwnSlot);
    if (slot >= 0)
        sendToPile(slot, k);
}

// "放回卡组顶端", "送往墓地", "从游戏中除外", "放回额外牌堆". A full pile refuses the card
// before anything is said or moved.
void FieldCommands::sendToPile(int slot, int k)
{
    // The history prefix for each pile k: 10 for the deck top, 2 for the graveyard, 9 for
    // banished, 12 for the extra pile.
    static constexpr int Prefixes[] = { 10, 2, 9, 12 };
    TableModel &t = m_c.s.table;
    const CardSlot &card = t.own(slot);
    const QString entry = card.storedName;
    const bool token = card.Kind == TokenKind;
    // Choice 9 for a hand card, at FieldSlots or above, and 8 for a field card.
    const int chosen = slot >= FieldSlots ? 9 : 8;
    // A card whose Kind belongs to the extra pile, sent to the deck top, goes to the extra pile
    // instead, with prefix 12 and extra 1.
    if (k == 0 && isExtraDeckSlot(card)) {
        if (!pileHasRoom(TablePiles::OwnExtra))
            return;
        history(12, chosen, slot, 1, card.CardName());
        t.piles[TablePiles::OwnExtra].PushData(entry, 1);
        refreshPile(TablePiles::OwnExtra);
    } else {
        // A token skips the room check and never enters a pile: it is only announced and removed.
        if (!token && !pileHasRoom(k))
            return;
        history(Prefixes[k], chosen, slot, 0, card.CardName());
        if (!token) {
            t.piles[k].PushData(entry);
            // A push on the deck top leaves its picture as it is; other piles are redrawn.
            if (k != 0)
                refreshPile(k);
        }
    }
    m_c.ops.CardDel(slot);
}

void FieldCommands::sendToBottom()
{
    TableModel &t = m_c.s.table;
    const int slot = selected(0, AnyOwnSlot);
    if (slot < 0)
        return;
    const CardSlot &card = t.own(slot);
    const QString entry = card.storedName;
    const int chosen = slot >= FieldSlots ? 9 : 8;
    // A card whose Kind belongs to the extra pile goes to the bottom of the extra pile, anything
    // else to the bottom of the deck; both pushes pass 1 and the record carries extra 1.
    const bool extra = isExtraDeckSlot(card);
    const int pile = extra ? TablePiles::OwnExtra : TablePiles::OwnDeck;
    const bool token = card.Kind == TokenKind;
    if (!token && !pileHasRoom(pile))
        return;
    history(extra ? 12 : 10, chosen, slot, 1, card.CardName());
    if (!token) {
        t.piles[pile].PushData(entry, 1);
        refreshPile(pile);
    }
    m_c.ops.CardDel(slot);
}

void FieldCommands::returnToHand()
{
    const int slot = selected(0, LastField);
    if (slot >= 0)
        returnToHand(slot);
}

void FieldCommands::returnToHand(int slot)
{
    TableModel &t = m_c.s.table;
    // Also reached from DropActions with any slot number, so the range and a visible card are
    // checked here.
    if (slot < 0 || slot > LastField || !t.own(slot).visible)
        return;
    const CardSlot &card = t.own(slot);
    if (card.Kind == TokenKind) {
        // A token cannot go to the hand: it is gone. The peer is told so, or its picture
        // would keep the token on the field.
        say(QStringLiteral("将") + slotText(slot) + cardText(card.CardName()) + QStringLiteral("撕掉!"));
        m_c.ops.CardDel(slot);
        return;
    }
    // Such a card goes to the extra pile rather than the hand.
    if (isExtraDeckSlot(card)) {
        sendToPile(slot, TablePiles::OwnExtra);
        return;
    }
    // A full hand would lose the card after it was announced.
    if (t.HandCount() >= TableModel::MaxHand)
        return;
    const QString entry = card.storedName;
    // Prefix 0 with choice 8; the card is added to the hand before its slot is emptied.
    history(0, 8, slot, 0, card.CardName());
    m_c.ops.HandCardAdd(entry);
    m_c.ops.CardDel(slot);
}

void FieldCommands::tribute()
{
    TableModel &t = m_c.s.table;
    const int slot = selected(FirstMonster, LastField);
    if (slot < 0)
        return;
    const CardSlot &card = t.own(slot);
    const QString entry = card.storedName;
    const bool token = card.Kind == TokenKind;
    if (!token && !pileHasRoom(TablePiles::OwnGraveyard))
        return;
    // Prefix 2 like a send to the graveyard, but with choice 28 instead of 8.
    history(2, 28, slot, 0, card.CardName());
    if (!token) {
        t.piles[TablePiles::OwnGraveyard].PushData(entry);
        refreshPile(TablePiles::OwnGraveyard);
    }
    m_c.ops.CardDel(slot);
}

void FieldCommands::sendToOpponentGraveyard()
{
    TableModel &t = m_c.s.table;
    const int slot = selected(FirstMonster, LastField);
    if (slot < 0)
        return;
    const QString entry = t.own(slot).storedName;
    // The opponent's copy leaves tokens out of its graveyard in the same way.
    const bool token = entry.contains(QLatin1String("Token"));
    if (!token && !pileHasRoom(TablePiles::OpponentGraveyard))
        return;
    // The sentence is sent before the card is removed, while its name can still be read.
    say(QStringLiteral("己方场上") + slotText(slot) + cardText(t.own(slot).CardName())
        + QStringLiteral("送入对手墓地"));
    m_c.ops.CardDel(slot);
    m_c.ops.clickPile(TablePiles::OwnDeck);
    if (!token) {
        t.piles[TablePiles::OpponentGraveyard].PushData(entry);
        m_c.ops.StackImg(TablePiles::OpponentGraveyard);
    }
}

// A face-down card's counter cannot be changed.
void FieldCommands::changeCounter(int delta, bool clear)
{
    TableModel &t = m_c.s.table;
    const int slot = selected(0, LastField);
    if (slot < 0 || t.own(slot).faceDown())
        return;
    const QString name = t.own(slot).CardName();
    // The counter text is read leniently, moved by delta and clamped: "5" with +1 gives 6, "99"
    // with +1 stays 99, and "0" with -1 stays 0, the value the sentence then reports.
    const int value = setCounter(t, slot, clear ? 0 : NumberReader::lenient(t.counters[slot]) + delta);
    t.notify();
    if (clear)
        say(QStringLiteral("清空") + slotText(slot) + cardText(name) + QStringLiteral("的指示物,现为0"));
    else
        say(slotText(slot) + cardText(name)
            + (delta > 0 ? QStringLiteral("的指示物加一,现为") : QStringLiteral("的指示物减一,现为"))
            + QString::number(value));
}

// The note is said as it is stored, so both tables show the same text.
void FieldCommands::editNote(int low, int high)
{
    TableModel &t = m_c.s.table;
    const int slot = selected(low, high);
    if (slot < 0)
        return;
    const QString entry = t.own(slot).storedName;
    const std::optional<QString> edited = m_c.dialogs.editNote(t.own(slot).note);
    if (!stillHolds(slot, entry))
        return;
    CardSlot &card = t.own(slot);
    // When no edit comes back the note stays, and the existing note is still said and the table
    // notified.
    if (edited)
        card.note = freeText(*edited);
    t.notify();
    say(QStringLiteral("己方场上") + slotText(slot) + cardText(card.CardName()) + QStringLiteral("修改备注为：")
        + card.note);
}

void FieldCommands::tearUp()
{
    TableModel &t = m_c.s.table;
    // Any own slot, field or hand; the card goes to no pile.
    const int slot = selected(0, AnyOwnSlot);
    if (slot < 0)
        return;
    say(QStringLiteral("将") + slotText(slot) + cardText(t.own(slot).CardName()) + QStringLiteral("撕掉!"));
    m_c.ops.CardDel(slot);
}

void FieldCommands::registerIn(CommandTable &table)
{
    // Each test reads the selection when it is asked, so the commands follow the current slot.
    const auto own = [this](int low, int high) { return [this, low, high] { return selected(low, high) >= 0; }; };
    const auto monster = own(FirstMonster, LastField);
    const auto spellTrap = own(0, LastSpellTrap);
    const auto field = own(0, LastField);
    const auto anyOwn = own(0, AnyOwnSlot);

    // Fills a TableCommand field by field; the shortcut is empty unless given.
    const auto add = [&table](const QString &name, const QString &caption, std::function<void()> run,
                         std::function<bool()> enabled, QStringList menus, const QKeySequence &shortcut = {}) {
        TableCommand command;
        command.name = name;
        command.caption = caption;
        command.run = std::move(run);
        command.enabled = std::move(enabled);
        command.menus = std::move(menus);
        command.shortcut = shortcut;
        table.add(std::move(command));
    };

    // The monster pop-up, up to its counter sub-menu.
    add(QStringLiteral("mnuStatueMon"), QStringLiteral("攻/守形式转换 "), [this] { changePosition(); }, monster,
        { MonsterPop });
    add(QStringLiteral("mnuDenoteMon"), QStringLiteral("里侧/表侧转换"), [this] { flipFace(true); }, monster,
        { MonsterPop });
    // Offered only for a face-up monster in attack position: otherwise left out of the menu.
    TableCommand faceDownDefence = TableCommand::make(
        QStringLiteral("mnuDefDenoteMon"), QStringLiteral("转为里侧守备"), [this] { turnFaceDownDefence(); },
        [this] {
            const int slot = selected(FirstMonster, LastField);
            return slot >= 0 && !m_c.s.table.own(slot).faceDown() && !m_c.s.table.own(slot).sideways();
        },
        { MonsterPop });
    faceDownDefence.hiddenWhileRefused = true;
    table.add(faceDownDefence);
    add(QStringLiteral("mnuAttackMon"), QStringLiteral("攻击宣言"), [this] { declareAttack(); }, monster,
        { MonsterPop });
    add(QStringLiteral("mnuStartupMon"), QStringLiteral("效果发动"), [this] { activate(FirstMonster, LastField); },
        monster, { MonsterPop });
    add(QStringLiteral("mnu_GetAA"), QStringLiteral("转移控制权"), [this] { giveControl(); }, monster, { MonsterPop });
    const QString monsterSends[]
        = { QStringLiteral("放回卡组顶端"), QStringLiteral("送入墓地"), QStringLiteral("从游戏中除外") };
    // Each pile index is captured by value, giving mnuSendMon(0) to mnuSendMon(2).
    for (int k = 0; k < 3; ++k)
        add(QStringLiteral("mnuSendMon(%1)").arg(k), monsterSends[k], [this, k] { sendToPile(k); }, monster,
            { MonsterPop });
    add(QStringLiteral("mnuOffer"), QStringLiteral("解放"), [this] { tribute(); }, monster, { MonsterPop });
    add(QStringLiteral("mnuToHandMon"), QStringLiteral("加入手卡"), [this] { returnToHand(); }, monster,
        { MonsterPop });

    // The spell/trap pop-up, up to its counter sub-menu.
    add(QStringLiteral("mnuStartupMag"), QStringLiteral("效果发动"), [this] { activate(0, LastSpellTrap); }, spellTrap,
        { MagicPop });
    const QString spellSends[]
        = { QStringLiteral("放回卡组顶端"), QStringLiteral("送往墓地"), QStringLiteral("从游戏中除外") };
    for (int k = 0; k < 3; ++k)
        add(QStringLiteral("mnuSendMag(%1)").arg(k), spellSends[k], [this, k] { sendToPile(k); }, spellTrap,
            { MagicPop });
    add(QStringLiteral("mnuToHandMag"), QStringLiteral("加入手卡"), [this] { returnToHand(); }, spellTrap,
        { MagicPop });
    add(QStringLiteral("mnuDenoteMag"), QStringLiteral("打开/盖伏"), [this] { flipFace(false); }, spellTrap,
        { MagicPop });

    // One counter implementation for both pop-ups; the items have no control names, so they
    // go by their menu and caption ("清空" alone is the log button).
    const QStringList counterMenus { MonsterPop + CounterMenu, MagicPop + CounterMenu };
    add(
        QStringLiteral("指示物操作/增加"), QStringLiteral("增加"), [this] { changeCounter(1, false); }, field,
        counterMenus);
    add(
        QStringLiteral("指示物操作/减少"), QStringLiteral("减少"), [this] { changeCounter(-1, false); }, field,
        counterMenus);
    add(
        QStringLiteral("指示物操作/清空"), QStringLiteral("清空"), [this] { changeCounter(0, true); }, field,
        counterMenus);

    add(
        QStringLiteral("mnu_tag3"), QStringLiteral("修改备注"), [this] { editNote(FirstMonster, LastField); }, monster,
        { MonsterPop }, QKeySequence(Qt::CTRL | Qt::Key_I));
    add(QStringLiteral("mnu_sendtoRtrash"), QStringLiteral("送入对手墓地"), [this] { sendToOpponentGraveyard(); },
        monster, { MonsterPop });
    add(QStringLiteral("mnu_tag4"), QStringLiteral("修改备注"), [this] { editNote(0, LastSpellTrap); }, spellTrap,
        { MagicPop });

    // The menu bar's "卡片操作": these also take hand cards where they make sense. "放到.."
    // stands below the hand commands' placements and above their "随机..".
    const auto sendEntry = [&table](TableCommand command) {
        command.menuRank = -2;
        table.add(command);
    };
    const QString sends[] = { QStringLiteral("放回卡组顶端"), QStringLiteral("送往墓地"),
        QStringLiteral("从游戏中除外"), QStringLiteral("放回额外牌堆") };
    // The four menu-bar sends cover pile indexes 0-3 and, like the bottom send below, take any own
    // slot.
    for (int k = 0; k < 4; ++k)
        sendEntry(TableCommand::make(
            QStringLiteral("mnuSend(%1)").arg(k), sends[k], [this, k] { sendToPile(k); }, anyOwn, { SendMenu }));
    sendEntry(TableCommand::make(QStringLiteral("mnuToBottom"), QStringLiteral("放到卡组底部"),
        [this] { sendToBottom(); }, anyOwn, { SendMenu }));
    add(QStringLiteral("mnuToHand"), QStringLiteral("放回手牌"), [this] { returnToHand(); }, field, { CardMenu });
    add(QStringLiteral("mnuDenote"), QStringLiteral("打开/盖伏"),
        [this] {
            // From the menu bar, a monster zone card flips and is re-clicked as the monster pop-up
            // does, and a spell/trap card flips as the spell/trap pop-up does.
            if (m_c.s.table.SelectedSlot >= FirstMonster)
                flipFace(true);
            else
                flipFace(false);
        },
        field, { CardMenu });
    add(QStringLiteral("mnuStatue"), QStringLiteral("攻击/防守"), [this] { changePosition(); }, monster, { CardMenu });
    add(QStringLiteral("mnu_tag1"), QStringLiteral("修改备注"), [this] { editNote(0, AnyOwnSlot); }, anyOwn,
        { CardMenu });

    // Tearing up takes any own card, field or hand, from the miscellaneous menu.
    add(QStringLiteral("mnu_delreal"), QStringLiteral("撕碎卡片!"), [this] { tearUp(); }, anyOwn, { MiscMenu });
}
