#pragma once

#include <QRandomGenerator>

// The duel's one source of chance: shuffles, coins, dice, random hand cards and numbers. A
// scripted duel seeds it so that a run repeats exactly.
class RandomSource
{
public:
    RandomSource()
        : m_generator(QRandomGenerator::securelySeeded())
    { }

    void seed(quint32 value) { m_generator.seed(value); }
    // A number in [low, high]; low when high < low.
    qint64 inRange(qint64 low, qint64 high)
    {
        if (high <= low)
            return low;
        return low + qint64(m_generator.bounded(quint64(high - low) + 1));
    }
    QRandomGenerator &generator() { return m_generator; }

private:
    QRandomGenerator m_generator;
};
