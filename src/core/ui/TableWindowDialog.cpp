#include "core/ui/TableWindowDialog.h"

#include "core/TableWindow.h"

#include <QCloseEvent>

TableWindowDialog::TableWindowDialog(TableWindow &window, QWidget *parent)
    : QDialog(parent)
    , m_window(window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    connect(&window, &TableWindow::changed, this, [this] { refresh(); });
    // The window may close from its own buttons, from the table leaving or from a script.
    connect(&window, &TableWindow::closed, this, [this] {
        QDialog::done(Rejected);
        close();
    });
}

void TableWindowDialog::reject()
{
    if (m_window.isOpen())
        m_window.closeBox();
}

void TableWindowDialog::closeEvent(QCloseEvent *event)
{
    if (m_window.isOpen())
        m_window.closeBox();
    if (m_window.isOpen())
        event->ignore();
    else
        event->accept();
}
