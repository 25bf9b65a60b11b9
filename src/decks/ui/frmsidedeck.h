#pragma once

#include "core/ui/TableWindowDialog.h"
#include "core/ui/WindowControlWidgets.h"

class QLineEdit;
class QListWidget;
class SideDeckExchange;

// The side-deck window: the deck list above, the buttons and the count of cards the main deck
// gained or lost between, the side list below. It has no close box and ignores Alt+F4 and Esc;
// only a successful "确定" closes it.
class frmsidedeck : public TableWindowDialog
{
    Q_OBJECT
public:
    frmsidedeck(SideDeckExchange &exchange, QWidget *parent);

    QListWidget *List1() const { return m_List1; }
    QListWidget *List2() const { return m_List2; }
    QLineEdit *Text1() const { return m_Text1; }

protected:
    void refresh() override;
    void showEvent(QShowEvent *event) override;

private:
    SideDeckExchange &m_exchange;
    QListWidget *m_List1;
    QListWidget *m_List2;
    QLineEdit *m_Text1;
    WindowControlWidgets m_controls;
    bool m_centred = false;
};
