#pragma once

#include <QString>
#include <QRandomGenerator>
#include <QStringList>

// A pile of card entries: positions 1 (bottom) to Count (top), at most 255 entries.
// Position 0 means "the top" where a method says so. Invalid positions change nothing.
class tessStack
{
public:
    static constexpr int Capacity = 255;

    // Removes the lowest entry equal to data; nothing when absent.
    void DeletaByData(const QString &data);
    QString TopData() const;
    void Clear();
    // Shuffles with the given source of chance (the duel's own, so a scripted duel repeats),
    // or the global one.
    void Shuffle(QRandomGenerator *random = nullptr);
    // Inserts so that the entry becomes entry k (0 = on top). False when full or k is invalid.
    bool PushData(const QString &data, int position = 0);
    // Removes and returns entry k (0 = the top); "" when empty or k is invalid.
    QString popdata(int position = 0);
    void TurnOver();
    void CopyFrom(const tessStack &vStack, bool cleanfirst);
    QStringList CardInfos() const { return m_entries; }
    // Entry k (1 to Count); "" outside.
    QString CardInfo(int position) const;
    int Count() const { return int(m_entries.size()); }
    // Only emptying is meaningful: a count of 0 clears the pile, others are ignored.
    void setCount(int vdata);
    void Exchange(int a, int b);

private:
    bool valid(int position) const { return position >= 1 && position <= Count(); }

    QStringList m_entries; // index i holds position i + 1
};
