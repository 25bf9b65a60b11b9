#include "core/TableWindow.h"

TableWindow::TableWindow(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
{ }

bool TableWindow::select(int)
{
    return false;
}

bool TableWindow::type(const QString &, const QString &)
{
    return false;
}

bool TableWindow::check(const QString &, bool)
{
    return false;
}

void TableWindow::close()
{
    if (!m_open)
        return;
    m_open = false;
    emit closed();
}
