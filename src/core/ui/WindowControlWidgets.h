#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QListWidget;
class QMenuBar;
class QPushButton;
class QWidget;
class TableWindow;
class WindowControls;
struct WindowControl;

// Menus and buttons drawn from a table window's controls: each runs the control through the
// window, so a click does what a script's "press" does.
class WindowControlWidgets
{
public:
    // Fills the menu bar with every menu item, menu paths as sub-menus.
    void buildMenus(QMenuBar *bar, TableWindow &window, const WindowControls &controls);
    // A button for the control (named by its control name); nullptr when there is none.
    QPushButton *button(QWidget *parent, TableWindow &window, const WindowControls &controls, const QString &name);
    // Shows, hides, enables and disables the menus and buttons as the controls now are.
    void refresh(const WindowControls &controls);
    // A row counts as chosen once the player selects it in the list; the list taking the
    // focus does not choose one. selectedRow is the window's own choice.
    static void followSelection(QListWidget *list, TableWindow &window, std::function<int()> selectedRow);
    // Refills the list with the window's rows and its selection (none when selected is -1),
    // without the list reporting the refill as the player's choice.
    static void showRows(QListWidget *list, const QStringList &rows, int selected);

private:
    struct Made
    {
        QString name;
        QWidget *widget = nullptr; // a button
        class QAction *action = nullptr; // a menu item
    };
    std::vector<Made> m_made;
    std::vector<std::pair<class QMenu *, QString>> m_menus; // sub-menus by path
};
