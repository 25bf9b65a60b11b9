#pragma once

#include "core/ui/TableWindowDialog.h"
#include "core/ui/WindowControlWidgets.h"

class DeckManager;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

// The deck manager's window: the deck list (files may be dropped on it), the loaded deck's
// cards with the loading frame over them, the chosen deck's label and the buttons.
class SelectDeck : public TableWindowDialog
{
    Q_OBJECT
public:
    // Client size at the start and the smallest one the layout holds, in twips.
    static constexpr int StartWidth = 12000;
    static constexpr int StartHeight = 6900;
    static constexpr int MinWidth = 12000;
    static constexpr int MinHeight = 5400;

    SelectDeck(DeckManager &manager, QWidget *parent);

    QListWidget *ListView1() const { return m_ListView1; }
    QTreeWidget *ListView2() const { return m_ListView2; }
    QFrame *Frame3() const { return m_Frame3; }
    QLabel *Label2() const { return m_Label2; }
    // The deck list's pop-up menu, as it would show now (the caller owns it).
    class QMenu *popupMenu();

protected:
    void refresh() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    DeckManager &m_manager;
    WindowControlWidgets m_controls;
    QListWidget *m_ListView1;
    QTreeWidget *m_ListView2;
    QFrame *m_Frame3;
    QLabel *m_Label6;
    QLabel *m_Label2;
    QLabel *m_Label3;
};
