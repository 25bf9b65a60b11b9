// Hand commands that do not place a card: random actions, revealing, shuffling, scrolling,
// adding a named card and the whole hand to a pile.
#include "table/commands/HandCommands.h"

#include "core/CardDatabase.h"
#include "core/Prompts.h"
#include "table/ActionHistory.h"
#include "table/RandomSource.h"
#include "table/TableModel.h"
#include "table/commands/HandCommandsRoom.h"

namespace {

constexpr int PilePrefix[3] = { 10, 2, 9 };

int handSlot(int k)
{
    return TableModel::FieldSlots - 1 + k;
}

} // namespace

void HandCommands::randomToPile(int k)
{
    TableModel &t = m_c.s.table;
    if (k < 0 || k > 2)
        return;
    if (t.HandCount() == 0) {
        m_c.s.prompts.message(QStringLiteral("手卡为0!"));
        return;
    }
    if (!HandRoom::pileHasRoom(t, k))
        return;
    const int slot = handSlot(int(m_c.random.inRange(1, t.HandCount())));
    const QString entry = t.own(slot).storedName;
    m_c.s.history.History(HistoryArgs::of(PilePrefix[k], 39, slot, 0, entry));
    t.piles[k].PushData(entry, 0);
    m_c.ops.StackImg(k);
    m_c.ops.CardDel(slot);
}

void HandCommands::randomShow()
{
    TableModel &t = m_c.s.table;
    if (t.HandCount() == 0) {
        m_c.s.prompts.message(QStringLiteral("手卡为0!"));
        return;
    }
    const int slot = handSlot(int(m_c.random.inRange(1, t.HandCount())));
    m_c.s.history.say(QStringLiteral("随机显示一张手卡为：") + t.own(slot).storedName);
}

void HandCommands::revealHand()
{
    const TableModel &t = m_c.s.table;
    QString text = QStringLiteral("|--+>手卡:");
    if (t.HandCount() == 0)
        text += QStringLiteral("无");
    for (int k = 1; k <= t.HandCount(); ++k)
        text += QLatin1Char('[') + t.own(handSlot(k)).storedName + QLatin1Char(']');
    m_c.s.history.say(text + QStringLiteral("\r\n"));
}

void HandCommands::revealSelected()
{
    const TableModel &t = m_c.s.table;
    const int slot = t.SelectedSlot;
    if (slot <= 10 || slot > 10 + t.HandCount()) {
        m_c.s.prompts.message(QStringLiteral("请选择手牌!"));
        return;
    }
    m_c.s.history.say(
        QStringLiteral("第") + QString::number(slot - 10) + QStringLiteral("张手牌为:") + t.own(slot).storedName);
}

void HandCommands::shuffleHand()
{
    TableModel &t = m_c.s.table;
    if (t.HandCount() < 2)
        return;
    m_c.s.history.say(QStringLiteral("切洗手牌"));
    for (int round = 0; round < 10; ++round) {
        const int r = int(m_c.random.inRange(1, t.HandCount()));
        const QString first = t.own(handSlot(1)).storedName;
        const QString other = t.own(handSlot(r)).storedName;
        m_c.ops.CardInit(t.own(handSlot(1)), other);
        t.own(handSlot(1)).Denote = 1;
        m_c.ops.CardInit(t.own(handSlot(r)), first);
        t.own(handSlot(r)).Denote = 1;
    }
    t.notify();
}

void HandCommands::scrollHand(int step)
{
    TableModel &t = m_c.s.table;
    t.HandOffset += step;
    t.notify();
}

void HandCommands::addNamedCard()
{
    TableModel &t = m_c.s.table;
    QString name = m_c.s.prompts.input(QStringLiteral("请输入卡片名称"), QString());
    if (name.isEmpty())
        return;
    // The name travels inside a sentence: an arrow would read as a sentence mark.
    name.replace(QStringLiteral("→"), QStringLiteral("[X]"));
    const QString entry = m_c.s.cards.MakeCardEntry(name);
    // An extra-deck monster goes onto the extra deck, not into the hand: the sentence would
    // give the opponent a hand card that does not exist, so only a real hand card is told.
    const int before = t.HandCount();
    if (!HandRoom::canTake(t, entry))
        return;
    m_c.ops.HandCardAdd(entry);
    if (t.HandCount() > before)
        m_c.s.history.say(QStringLiteral("添加一张手牌") + entry);
}

void HandCommands::wholeHandToPile(int k)
{
    TableModel &t = m_c.s.table;
    if (k < 0 || k > 2)
        return;
    int kept = 0;
    for (int j = 1; j <= t.HandCount(); ++j)
        kept += HandRoom::isToken(t.own(handSlot(j)).storedName) ? 0 : 1;
    if (!HandRoom::pileHasRoom(t, k, kept))
        return;

    // From the right: for the deck top the leftmost card ends on top.
    QString names;
    while (t.HandCount() > 0) {
        const int slot = handSlot(t.HandCount());
        const QString entry = t.own(slot).storedName;
        if (!HandRoom::isToken(entry))
            t.piles[k].PushData(entry, 0);
        if (k != 0)
            names += entry + QLatin1Char('~');
        m_c.ops.CardDel(slot);
    }
    static const char16_t *const actions[3] = { u"全部放回卡组顶端", u"全部送往墓地", u"全部从游戏中除外" };
    m_c.s.history.say(QStringLiteral("己方所有手卡|~") + names + QString::fromUtf16(actions[k]));
    if (k != 0)
        m_c.ops.StackImg(k);
}
