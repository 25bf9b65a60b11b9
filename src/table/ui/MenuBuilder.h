#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class CommandTable;
class QAction;
class QKeySequence;
class QMenu;
class QWidget;

// Builds the table's menus from the command table: for a menu path, every command listing
// it, in the order they were added, with their separators, captions, shortcuts and check
// marks; a deeper path ("MnuMonsterPop/指示物操作") becomes a sub-menu where its first
// command stands. Each command has one action, named after the command and shared by all its
// menus; a command with a shortcut has it window-wide, shown in a menu or not. Choosing an
// entry runs the command through the table, which checks its rule again.
class MenuBuilder : public QObject
{
    Q_OBJECT
public:
    // The actions belong to the window, which also carries the shortcuts.
    MenuBuilder(const CommandTable &commands, QWidget *window);

    // Adds the entries of the path to the menu.
    void fill(QMenu *menu, const QString &path);
    // The pop-up menu of a path, built on first use; nullptr when no command lists it.
    QMenu *popup(const QString &path);
    // The first levels of all menu paths that are not pop-up menus, in order of first use.
    QStringList menuBarPaths() const;
    // The command's action (created on first use); nullptr for an unknown command.
    QAction *action(const QString &name);
    // Binds the command's action to the key, window-wide; an empty key takes it away.
    void setShortcut(const QString &name, const QKeySequence &key);
    // Enabled state and check marks of the menu's entries, as the commands say now.
    void refresh(QMenu *menu) const;

private:
    const CommandTable &m_commands;
    QWidget *m_window;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_popups;
};
