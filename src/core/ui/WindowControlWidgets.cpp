/*
 * Builds Qt menus and buttons from a WindowControls list. Each action or button is recorded in
 * m_made by control name, and each sub-menu in m_menus by path, so refresh can match them to the
 * controls' current visibility and enabled state. Every action and button forwards its control
 * name to the window's press. The two static helpers keep a QListWidget and the window's selected
 * row in step without feeding changes back to each other.
 */
#include "core/ui/WindowControlWidgets.h"

#include "core/TableWindow.h"
#include "core/WindowControls.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>

    void WindowControlWidgets::buildMenus(QMenuBar *bar, TableWindow &window, const WindowControls &controls)
{
    // Finds or makes the menu for a slash-separated path one level at a time, keyed by the full
    // path so far. For example, "File/Open" looks up "File", then "File/Open" under it, and
    // creates only the missing levels.
    const auto menuFor = [&](const QString &path) {
        QMenu *parent = nullptr;
        QString sofar;
        for (const QString &part : path.split(QLatin1Char('/'))) {
            sofar = sofar.isEmpty() ? part : sofar + QLatin1Char('/') + part;
            QMenu *found = nullptr;
            for (const auto &[menu, name] : m_menus)
                if (name == sofar)
                    found = menu;
            if (!found) {
                found = parent ? parent->addMenu(part) : bar->addMenu(part);
                found->setObjectName(sofar);
                m_menus.emplace_back(found, sofar);
            }
            parent = found;
        }
        return parent;
    };
    for (const WindowControl &c : controls.all()) {
        if (!c.menuItem)
            continue;
        QAction *action = nullptr;
        if (c.menu.isEmpty()) {
            action = bar->addAction(c.caption);
        } else {
            QMenu *menu = menuFor(c.menu);
            if (c.separatorBefore)
                menu->addSeparator();
            action = menu->addAction(c.caption);
        }
        action->setObjectName(c.name);
        const QString name = c.name;
        // The name is captured by value, and the window is the connection's context, so the
        // connection goes away when the window is destroyed.
        QObject::connect(action, &QAction::triggered, &window, [&window, name] { window.press(name); });
        m_made.push_back(Made { c.name, nullptr, action });
    }
}

QPushButton *WindowControlWidgets::button(
    QWidget *parent, TableWindow &window, const WindowControls &controls, const QString &name)
{
    const WindowControl *c = controls.find(name);
    if (!c)
        return nullptr;
    auto *b = new QPushButton(c->caption, parent);
    b->setObjectName(c->name);
    b->setAutoDefault(false);
    const QString control = c->name;
    QObject::connect(b, &QPushButton::clicked, &window, [&window, control] { window.press(control); });
    m_made.push_back(Made { c->name, b, nullptr });
    return b;
}

void WindowControlWidgets::refresh(const WindowControls &controls)
{
    for (const Made &made : m_made) {
        const WindowControl *c = controls.find(made.name);
        if (!c)
            continue;
        if (made.widget) {
            made.widget->setVisible(c->isVisible());
            made.widget->setEnabled(c->isEnabled());
        } else if (made.action) {
            made.action->setVisible(c->isVisible());
            made.action->setEnabled(c->isEnabled());
        }
    }
    // A menu whose items are all hidden is hidden with them.
    for (const auto &[menu, path] : m_menus) {
        bool any = false;
        for (const WindowControl &c : controls.all())
            if (c.menuItem && (c.menu == path || c.menu.startsWith(path + QLatin1Char('/'))) && c.isVisible())
                any = true;
        menu->menuAction()->setVisible(any);
    }
}

void WindowControlWidgets::followSelection(QListWidget *list, TableWindow &window, std::function<int()> selectedRow)
{
    QObject::connect(list, &QListWidget::itemSelectionChanged, &window, [list, &window, selectedRow] {
        const QList<QListWidgetItem *> items = list->selectedItems();
        const int row = items.isEmpty() ? -1 : list->row(items.first());
        // A deselection (-1) and the row the window already holds are not sent to the window.
        if (row >= 0 && row != selectedRow())
            window.select(row);
    });
}

void WindowControlWidgets::showRows(QListWidget *list, const QStringList &rows, int selected)
{
    const QSignalBlocker block(list);
    list->clear();
    list->addItems(rows);
    if (selected >= 0)
        list->setCurrentRow(selected);
    else
        list->clearSelection();
}
