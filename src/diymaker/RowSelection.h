#pragma once

#include <QList>

// Which rows of a list are selected, and the clicks that change it: a plain click selects one
// row, Ctrl toggles one, Shift selects (or, when all of it was selected, unselects) the range
// from the row released last.
class RowSelection
{
public:
    void reset(qsizetype rows)
    {
        m_selected = QList<bool>(rows, false);
        anchor = -1;
    }
    qsizetype size() const { return m_selected.size(); }
    bool isSelected(qsizetype row) const { return row >= 0 && row < m_selected.size() && m_selected.at(row); }
    void set(qsizetype row, bool on)
    {
        if (row >= 0 && row < m_selected.size())
            m_selected[row] = on;
    }
    void append(bool on) { m_selected.append(on); }
    void remove(qsizetype row)
    {
        if (row >= 0 && row < m_selected.size())
            m_selected.removeAt(row);
    }
    QList<qsizetype> rows() const
    {
        QList<qsizetype> result;
        for (qsizetype i = 0; i < m_selected.size(); ++i) {
            if (m_selected.at(i))
                result.append(i);
        }
        return result;
    }
    qsizetype count() const { return m_selected.count(true); }
    void all(bool on) { m_selected.fill(on); }
    void invert()
    {
        for (bool &on : m_selected)
            on = !on;
    }

    // A released click on row with the modifiers held.
    void click(qsizetype row, bool ctrl, bool shift)
    {
        if (row < 0 || row >= m_selected.size())
            return;
        if (ctrl && !shift) {
            m_selected[row] = !m_selected.at(row);
        } else if (shift && !ctrl) {
            const qsizetype from = qMin(anchor < 0 ? 0 : anchor, row);
            const qsizetype to = qMax(anchor < 0 ? 0 : anchor, row);
            bool allOn = true;
            for (qsizetype i = from; i <= to; ++i)
                allOn = allOn && m_selected.at(i);
            for (qsizetype i = from; i <= to; ++i)
                m_selected[i] = !allOn;
        } else {
            m_selected.fill(false);
            m_selected[row] = true;
        }
        anchor = row;
    }

    qsizetype anchor = -1;

private:
    QList<bool> m_selected;
};
