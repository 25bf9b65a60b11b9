/*
 * Turns each secondary window the table opens into a dialog over the table widget. The constructor
 * ties TableWindows::opened to show. show picks the dialog class for the window's concrete type
 * through widgetFor. When setSkin has been called and the dialog has no picture of its own, show
 * gives it the skin background, then shows it. A window whose type has no dialog is closed at
 * once. The host is parented to the table, so it is destroyed with it.
 */
#include "table/ui/TableWindowHost.h"

#include "core/ui/SkinBackground.h"
#include "decks/DeckManager.h"
#include "decks/SideDeckExchange.h"
#include "decks/ui/SelectDeck.h"
#include "decks/ui/frmsidedeck.h"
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
#include <QPalette>
#include <QWidget>

TableWindowHost::TableWindowHost(TableWindows &windows, QWidget *table)
    : QObject(table)
    , m_table(table)
{
    // Each opening, carrying the TableWindow pointer, goes through show.
    connect(&windows, &TableWindows::opened, this, &TableWindowHost::show);
}

void TableWindowHost::setSkin(ProgramFolder folder, QString skin)
{
    m_folder = std::move(folder);
    m_skin = std::move(skin);
    // Until setSkin has been called, show applies no skin background at all.
    m_skinned = true;
}

// Tries each known window type in turn with qobject_cast, and the first match builds the dialog.
// Parenting it to parent puts it in that widget's Qt ownership tree.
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
    if (auto *w = qobject_cast<SideDeckExchange *>(&window))
        return new frmsidedeck(*w, parent);
    if (auto *w = qobject_cast<DeckManager *>(&window))
        return new SelectDeck(*w, parent);
    return nullptr;
}

void TableWindowHost::show(TableWindow *window)
{
    // m_table is a QPointer, so if the table widget is already gone this passes nullptr and the
    // dialog has no parent.
    QDialog *widget = widgetFor(*window, m_table);
    if (!widget) {
        // A window without a widget would leave the table waiting for it.
        qWarning("no widget for the window %s", qPrintable(window->name()));
        window->close();
        return;
    }
    // A window that took its own skin picture keeps it.
    if (m_skinned && widget->palette().brush(QPalette::Window).texture().isNull())
        applySkinBackground(widget, m_folder, m_skin, window->name());
    // raise and activateWindow put the new dialog above the table and give it focus.
    widget->show();
    widget->raise();
    widget->activateWindow();
}
