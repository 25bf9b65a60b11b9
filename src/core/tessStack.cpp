#include "core/tessStack.h"

#include <QRandomGenerator>

#include <algorithm>

void tessStack::DeletaByData(const QString &data)
{
    const qsizetype i = m_entries.indexOf(data);
    if (i >= 0)
        m_entries.removeAt(i);
}

QString tessStack::TopData() const
{
    return m_entries.isEmpty() ? QString() : m_entries.last();
}

void tessStack::Clear()
{
    m_entries.clear();
}

void tessStack::Shuffle(QRandomGenerator *random)
{
    // Draw uniformly from the remaining cards; the first card drawn ends at the bottom.
    QStringList source = std::move(m_entries);
    m_entries.clear();
    m_entries.reserve(source.size());
    if (!random)
        random = QRandomGenerator::global();
    while (!source.isEmpty()) {
        const qsizetype k = qsizetype(random->bounded(quint32(source.size())));
        m_entries.append(source.takeAt(k));
    }
}

bool tessStack::PushData(const QString &data, int position)
{
    if (Count() >= Capacity)
        return false;
    const int target = position == 0 ? Count() + 1 : position;
    if (target < 1 || target > Count() + 1)
        return false;
    m_entries.insert(target - 1, data);
    return true;
}

QString tessStack::popdata(int position)
{
    if (m_entries.isEmpty())
        return {};
    const int k = position == 0 ? Count() : position;
    if (!valid(k))
        return {};
    return m_entries.takeAt(k - 1);
}

void tessStack::TurnOver()
{
    std::reverse(m_entries.begin(), m_entries.end());
}

void tessStack::CopyFrom(const tessStack &vStack, bool cleanfirst)
{
    const QStringList source = vStack.m_entries; // vStack may be this pile
    if (cleanfirst)
        Clear();
    for (const QString &entry : source) {
        if (!PushData(entry))
            break;
    }
}

QString tessStack::CardInfo(int position) const
{
    return valid(position) ? m_entries.at(position - 1) : QString();
}

void tessStack::setCount(int vdata)
{
    if (vdata == 0)
        Clear();
}

void tessStack::Exchange(int a, int b)
{
    if (valid(a) && valid(b))
        m_entries.swapItemsAt(a - 1, b - 1);
}
