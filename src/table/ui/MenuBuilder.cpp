/*
 * Turns the command table into Qt actions and menus. action() makes one QAction per command on
 * first request and keeps it in m_actions, so every menu listing the command shares it, and
 * triggering it runs the command by name through the table. fill() walks the commands in menu-rank
 * order and adds those listing the path, recursing into a sub-menu for each deeper level; popup()
 * keeps whole pop-up menus built by fill(). Menus refresh their entries from the commands as they
 * open and re-enable shortcut entries as they close.
 */
#include "table/ui/MenuBuilder.h"

#include "table/CommandTable.h"
#include "table/PopupChooser.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <vector>

MenuBuilder::MenuBuilder(const CommandTable &commands, QWidget *window)
    : QObject(window)
    , m_commands(commands)
    , m_window(window)
{
    // Actions for commands with a shortcut are made here and added to the window, so their keys
    // work before any menu has been built.
    for (const TableCommand &command : m_commands.all()) {
        if (!command.shortcut.isEmpty())
            m_window->addAction(action(command.name));
    }
}

QAction *MenuBuilder::action(const QString &name)
{
    if (QAction *held = m_actions.value(name))
        return held;
    const TableCommand *command = m_commands.find(name);
    if (!command)
        return nullptr;
    // An empty caption falls back to the command's name; the action is parented to the window, not
    // to this builder.
    auto *entry = new QAction(command->caption.isEmpty() ? command->name : command->caption, m_window);
    // refresh() finds the command again through this object name.
    entry->setObjectName(command->name);
    entry->setShortcut(command->shortcut);
    // Only a command with a checked callback gets a check mark.
    entry->setCheckable(bool(command->checked));
    const QString key = command->name;
    // The lambda captures the name and looks the command up when it runs; it holds no pointer to
    // the command.
    connect(entry, &QAction::triggered, this, [this, key] { m_commands.run(key); });
    m_actions.insert(name, entry);
    return entry;
}

void MenuBuilder::setShortcut(const QString &name, const QKeySequence &key)
{
    // An empty key only clears an action that already exists; it never creates one just to remove
    // its shortcut.
    QAction *entry = key.isEmpty() ? m_actions.value(name) : action(name);
    if (!entry || entry->shortcut() == key)
        return;
    entry->setShortcut(key);
    // Once added, the action stays on the window even if its key is cleared later; with an empty
    // shortcut it then reacts to no key.
    if (!key.isEmpty() && !m_window->actions().contains(entry))
        m_window->addAction(entry);
}

void MenuBuilder::fill(QMenu *menu, const QString &path)
{
    // For path "A" the prefix is "A/": a command listed at "A/B/C" gives level "B", a sub-menu
    // named "A/B" filled from path "A/B".
    const QString below = path + QLatin1Char('/');
    QHash<QString, QMenu *> subMenus;
    std::vector<const TableCommand *> ranked;
    for (const TableCommand &command : m_commands.all())
        ranked.push_back(&command);
    // The stable sort keeps table order among commands of equal menuRank.
    std::stable_sort(ranked.begin(), ranked.end(),
        [](const TableCommand *a, const TableCommand *b) { return a->menuRank < b->menuRank; });
    for (const TableCommand *entry : ranked) {
        const TableCommand &command = *entry;
        // A command appears at most once per menu: its first path that is this one or lies below
        // it decides, then the loop breaks.
        for (const QString &where : command.menus) {
            if (where == path) {
                // The check keeps a separator from leading a menu.
                if (command.separatorBefore && !menu->actions().isEmpty())
                    menu->addSeparator();
                menu->addAction(action(command.name));
                break;
            }
            if (!where.startsWith(below))
                continue;
            const QString level = where.mid(below.size()).section(QLatin1Char('/'), 0, 0);
            // A sub-menu is made once, where the first command under that level stands in rank
            // order; later commands under it are added by the recursive fill.
            if (!subMenus.contains(level)) {
                QMenu *sub = menu->addMenu(level);
                sub->setObjectName(path + QLatin1Char('/') + level);
                subMenus.insert(level, sub);
                fill(sub, below + level);
            }
            break;
        }
    }
    // Each call connects again, so a menu passed to fill more than once refreshes once per call.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { refresh(menu); });
    // A shortcut must work while its entry's menu is closed, whatever the entry showed; the
    // command table checks the rule again when the command runs.
    connect(menu, &QMenu::aboutToHide, menu, [menu] {
        for (QAction *entry : menu->actions()) {
            // Sub-menus, separators and entries without a shortcut keep what refresh() gave them.
            if (!entry->menu() && !entry->isSeparator() && !entry->shortcut().isEmpty())
                entry->setEnabled(true);
        }
    });
}

QMenu *MenuBuilder::popup(const QString &path)
{
    if (QMenu *held = m_popups.value(path))
        return held;
    auto *menu = new QMenu(m_window);
    menu->setObjectName(path);
    fill(menu, path);
    // An empty menu is deleted and not kept, so each later call for that path builds and deletes
    // it again.
    if (menu->actions().isEmpty()) {
        delete menu;
        return nullptr;
    }
    m_popups.insert(path, menu);
    return menu;
}

QStringList MenuBuilder::menuBarPaths() const
{
    QStringList paths;
    for (const TableCommand &command : m_commands.all()) {
        for (const QString &where : command.menus) {
            const QString top = where.section(QLatin1Char('/'), 0, 0);
            // Top levels are collected in table order of first appearance, not by menuRank; "A/B"
            // and "A/C" give "A" once.
            if (!PopupChooser::isPopup(top) && !paths.contains(top))
                paths.append(top);
        }
    }
    return paths;
}

void MenuBuilder::refresh(QMenu *menu) const
{
    for (QAction *entry : menu->actions()) {
        if (entry->menu() || entry->isSeparator())
            continue;
        const TableCommand *command = m_commands.find(entry->objectName());
        if (!command)
            continue;
        const bool enabled = command->isEnabled();
        entry->setEnabled(enabled);
        // A command marked hiddenWhileRefused disappears instead of greying out; for the others
        // visibility is never touched.
        if (command->hiddenWhileRefused)
            entry->setVisible(enabled);
        if (command->checked)
            entry->setChecked(command->checked());
    }
}
