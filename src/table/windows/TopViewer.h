#pragma once

#include "table/commands/CommandServices.h"
#include "core/TableWindow.h"
#include "core/WindowControls.h"

// The top-X viewer frmSpecialStack: the top cards of the own deck, deepest first, to take,
// move away or reorder one by one. X comes in PendingChoice.
class TopViewer : public TableWindow
{
    Q_OBJECT
public:
    explicit TopViewer(CommandServices services);

    QString caption() const override { return m_caption; }
    bool press(const QString &control) override;
    bool select(int row) override;
    QStringList controls() const override { return m_controls.usable(); }
    int rowCount() const override { return int(m_rows.size()); }

    // Lists the top n cards; nothing when n exceeds the deck, an empty list for 0.
    void list(int n);

    const QStringList &rows() const { return m_rows; }
    int selectedRow() const { return m_selected; }
    int shownCount() const { return m_shown; }
    int lowestPosition() const { return m_lowest; }
    int nowindex() const { return m_nowindex; }
    const WindowControls &windowControls() const { return m_controls; }

private:
    bool hasRow() const { return m_selected >= 0 && m_selected < int(m_rows.size()); }
    // After a card left the shown ones: the list shrinks to the cards still on top.
    void shrink();
    void toHand();
    void toBottom();
    void toGraveyard();
    void banish();
    void summon();
    void move(int step);
    void sendDeck();

    CommandServices m_c;
    QString m_caption;
    QStringList m_rows;
    int m_shown = 0;
    int m_lowest = 0;
    int m_nowindex = 0;
    int m_selected = -1;
    WindowControls m_controls;
};
