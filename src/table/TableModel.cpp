#include "table/TableModel.h"

TableModel::TableModel(QObject *parent)
    : QObject(parent)
{
    counters.fill(QStringLiteral("0"));
    // Decks (own and the opponent's) always show a card back; the others start blank.
    for (int pile : { 0, 5, 8 })
        pileImages[pile].face = PileImage::Back;
    for (CardSlot &slot : m_opponent)
        slot.CardOwner = CardSlot::Opponent;
}

CardSlot &TableModel::own(int index)
{
    return index < FieldSlots ? m_own.at(index) : m_hand.at(index - FieldSlots);
}

const CardSlot &TableModel::own(int index) const
{
    return index < FieldSlots ? m_own.at(index) : m_hand.at(index - FieldSlots);
}

bool TableModel::appendHandSlot()
{
    if (HandCount() >= MaxHand)
        return false;
    m_hand.emplace_back();
    return true;
}

void TableModel::removeLastHandSlot()
{
    if (!m_hand.empty())
        m_hand.pop_back();
}

void TableModel::clearHand()
{
    m_hand.clear();
}

bool TableModel::appendOpponentHandCard()
{
    if (opponentHandCount() >= MaxOpponentHand)
        return false;
    CardSlot card;
    card.CardOwner = CardSlot::Opponent;
    card.visible = true;
    m_opponentHand.push_back(card);
    return true;
}

void TableModel::removeLastOpponentHandCard()
{
    if (!m_opponentHand.empty())
        m_opponentHand.pop_back();
}

void TableModel::setLogText(const QString &text)
{
    QString kept = text;
    if (kept.size() > MaxLogChars) {
        // Whole lines go; a single line longer than the cap keeps its end, where the reader looks.
        const qsizetype feed = kept.indexOf(QLatin1Char('\n'), kept.size() - MaxLogChars);
        kept = feed < 0 ? kept.right(MaxLogChars) : kept.mid(feed + 1);
    }
    if (kept == m_log)
        return;
    m_log = kept;
    // The log is not part of the table's picture: only its own observers run.
    emit logChanged();
}
