#include "table/FloatingCardInfo.h"

#include "core/CardDatabase.h"
#include "table/TableGeometry.h"
#include "table/TableModel.h"
#include "table/TableOperations.h"

namespace {

const QString Hint = QStringLiteral("按住Ctrl键后移到卡上 可查看该卡效果");
constexpr int PanelGap = 80;
constexpr int OwnLift = 300;
constexpr int HandLift = 2200;
constexpr int LeaveMargin = 50;

} // namespace

FloatingCardInfo::FloatingCardInfo(
    TableModel &table, const TableOperations &ops, const CardDatabase &cards, QObject *parent)
    : QObject(parent)
    , m_table(table)
    , m_ops(ops)
    , m_cards(cards)
{
    // Ticks on while a card is hovered, so a panel held back by a pressed card still shows
    // once the button is up.
    connect(&m_CardTip, &QTimer::timeout, this, &FloatingCardInfo::tick);
}

void FloatingCardInfo::setEnabled(bool on)
{
    m_enabled = on;
    if (!on)
        hide();
}

void FloatingCardInfo::setDelay(int milliseconds)
{
    m_CardTip.setInterval(milliseconds);
}

void FloatingCardInfo::overOwnSlot(int index, bool ctrl)
{
    if (!m_enabled || !m_table.hasOwnSlot(index))
        return;
    const CardSlot &slot = m_table.own(index);
    const bool hand = index >= TableModel::FieldSlots;
    const QRect rect = hand ? TableGeometry::handSlot(index - TableModel::FieldSlots + 1, m_table.HandOffset)
                            : TableGeometry::ownSlot(index, slot.Statue);
    const int top = rect.top() - OwnLift - (hand ? HandLift : 0);
    overCard(OwnCard + index, rect, top, slot.Cardeffect, slot.note, slot.id, ctrl);
}

void FloatingCardInfo::overOpponentSlot(int index, bool ctrl)
{
    if (!m_enabled || !m_table.hasOpponentSlot(index))
        return;
    const CardSlot &slot = m_table.opponent(index);
    const QRect rect = TableGeometry::opponentSlot(index, slot.Statue);
    overCard(OpponentCard + index, rect, rect.top() + OwnLift, slot.Cardeffect, slot.note, slot.id, ctrl);
}

void FloatingCardInfo::overPile(int pile, bool ctrl)
{
    if (!m_enabled || !ctrl || pile < 1 || pile > 3 || m_table.piles[pile].Count() == 0)
        return;
    const QString top = m_table.piles[pile].TopData();
    const QRect rect = TableGeometry::pileImage(pile);
    overCard(PileCard + pile, rect, rect.top() - OwnLift, m_cards.CardRecordText(top), {}, m_cards.FindCard(top), ctrl);
}

void FloatingCardInfo::overCard(
    int card, const QRect &twips, int panelTop, const QString &text, const QString &note, int id, bool ctrl)
{
    if (m_table.hintText != Hint) {
        m_table.hintText = Hint;
        m_table.notify();
    }
    if (!ctrl)
        return;
    if (card != m_card) {
        m_card = card;
        m_cardRect = twips;
        m_insidePanel = false;
        m_panel = QPoint(twips.left() + twips.width() + PanelGap, panelTop);
        m_CardTip.start();
        emit panelChanged();
    }
    const TableModel::InfoPanel info { text + QStringLiteral("\r\n注释") + note, note, m_ops.picturePath(id), id };
    if (info.text != m_table.info.text || info.note != m_table.info.note || info.picture != m_table.info.picture
        || info.card != m_table.info.card) {
        m_table.info = info;
        m_table.notify();
    }
}

void FloatingCardInfo::overTable(const QPoint &twips)
{
    if (!m_enabled)
        return;
    const QRect near
        = QRect(m_panel, QSize(PanelWidth, PanelHeight)).adjusted(-LeaveMargin, -LeaveMargin, LeaveMargin, LeaveMargin);
    if (!near.contains(twips))
        m_insidePanel = false;
    // The remembered rectangle reaches right = left + width and bottom = top + height.
    const bool onCard = twips.x() >= m_cardRect.left() && twips.x() <= m_cardRect.left() + m_cardRect.width()
        && twips.y() >= m_cardRect.top() && twips.y() <= m_cardRect.top() + m_cardRect.height();
    if (!m_insidePanel && !onCard)
        hide();
}

void FloatingCardInfo::hide()
{
    m_CardTip.stop();
    m_card = NoCard;
    m_pressed = false;
    if (m_shown) {
        m_shown = false;
        emit panelChanged();
    }
}

void FloatingCardInfo::tick()
{
    if (m_pressed || m_shown)
        return;
    m_shown = true;
    emit panelChanged();
}
