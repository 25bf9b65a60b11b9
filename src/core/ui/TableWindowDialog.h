#pragma once

#include <QDialog>

class TableWindow;

// The widget of a secondary table window: modal over the table, closed when its window
// closes; its close box and Esc run the window's own closing steps.
class TableWindowDialog : public QDialog
{
    Q_OBJECT
public:
    TableWindowDialog(TableWindow &window, QWidget *parent);

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    // Redraws from the window's state; called at the start and on every change.
    virtual void refresh() { }

private:
    TableWindow &m_window;
};
