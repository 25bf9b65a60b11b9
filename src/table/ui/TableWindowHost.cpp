#include "table/ui/TableWindowHost.h"

#include "table/ui/frmSpecialOut.h"
#include "table/ui/frmSpecialStack.h"
#include "table/ui/frmToken.h"
#include "table/ui/frmcardview.h"
#include "table/ui/frmstack.h"
#include "table/windows/CardTextViewer.h"
#include "table/windows/FaceDownViewer.h"
#include "table/windows/PileViewer.h"
#include "table/windows/PlacementDialog.h"
#include "table/windows/TableWindows.h"
#include "table/windows/TopViewer.h"

#include <QDialog>
#include <QWidget>

TableWindowHost::TableWindowHost(TableWindows &windows, QWidget *table)
    : QObject(table)
    , m_table(table)
{
    connect(&windows, &TableWindows::opened, this, &TableWindowHost::show);
}

QDialog *TableWindowHost::widgetFor(TableWindow &window, QWidget *parent)
{
    if (auto *w = qobject_cast<CardTextViewer *>(&window))
        return new frmcardview(*w, parent);
    if (auto *w = qobject_cast<PlacementDialog *>(&window))
        return new frmToken(*w, parent);
    if (auto *w = qobject_cast<PileViewer *>(&window))
        return new frmstack(*w, parent);
    if (auto *w = qobject_cast<TopViewer *>(&window))
        return new frmSpecialStack(*w, parent);
    if (auto *w = qobject_cast<FaceDownViewer *>(&window))
        return new frmSpecialOut(*w, parent);
    return nullptr;
}

void TableWindowHost::show(TableWindow *window)
{
    QDialog *widget = widgetFor(*window, m_table);
    if (!widget) {
        // A window without a widget would leave the table waiting for it.
        qWarning("no widget for the window %s", qPrintable(window->name()));
        window->close();
        return;
    }
    widget->show();
    widget->raise();
    widget->activateWindow();
}
