#pragma once

#include "table/commands/CommandServices.h"
#include "core/TableWindow.h"
#include "core/WindowControls.h"

// The face-down banished viewer frmSpecialOut: the own face-down banished cards by their
// serial numbers, to look at, take back or shuffle.
class FaceDownViewer : public TableWindow
{
    Q_OBJECT
public:
    explicit FaceDownViewer(CommandServices services);

    QString caption() const override { return QStringLiteral("背面除外区"); }
    bool press(const QString &control) override;
    bool select(int row) override;
    bool check(const QString &box, bool on) override;
    QStringList controls() const override { return m_controls.usable(); }
    int rowCount() const override { return int(m_rows.size()); }

    // "[卡片]-" + serial number, bottom first.
    const QStringList &rows() const { return m_rows; }
    int selectedRow() const { return m_selected; }
    bool namesRevealed() const { return m_reveal; }
    const WindowControls &windowControls() const { return m_controls; }

    // A FaceDownPile entry's serial number and card.
    static QString serialOf(const QString &entry);
    static QString cardOf(const QString &entry);

private:
    void rebuild();
    bool hasRow() const { return m_selected >= 0 && m_selected < int(m_rows.size()); }
    // The FaceDownPile position of the selected row.
    int position() const { return m_selected + 1; }
    void look();
    void toHand();
    void toDeck();
    void shuffle();

    CommandServices m_c;
    QStringList m_rows;
    int m_selected = -1;
    bool m_reveal = false;
    WindowControls m_controls;
};
