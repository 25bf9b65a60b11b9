#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The buttons and menu items of a table window, in the order the widget lays them out. A
// control is reached by its control name, by its caption (buttons) or by its menu path and
// caption ("怪兽/种族/龙").
struct WindowControl
{
    QString name;
    QString caption;
    // Menu items: the menu path ("怪兽/种族"; "" for an item on the menu bar itself).
    QString menu;
    bool menuItem = false;
    bool separatorBefore = false;
    std::function<void()> run;
    std::function<bool()> visible; // empty: always
    std::function<bool()> enabled; // empty: always

    QString path() const { return menu.isEmpty() ? caption : menu + QLatin1Char('/') + caption; }
    bool isVisible() const { return !visible || visible(); }
    bool isEnabled() const { return isVisible() && (!enabled || enabled()); }
};

class WindowControls
{
public:
    WindowControl &button(const QString &name, const QString &caption, std::function<void()> run)
    {
        m_controls.push_back(WindowControl { name, caption, {}, false, false, std::move(run), {}, {} });
        return m_controls.back();
    }
    WindowControl &item(const QString &menu, const QString &caption, std::function<void()> run,
        const QString &name = {}, bool separatorBefore = false)
    {
        const QString path = menu.isEmpty() ? caption : menu + QLatin1Char('/') + caption;
        m_controls.push_back(WindowControl {
            name.isEmpty() ? path : name, caption, menu, true, separatorBefore, std::move(run), {}, {} });
        return m_controls.back();
    }

    // By control name first, then by button caption or menu path; nullptr when none.
    const WindowControl *find(const QString &control) const
    {
        for (const WindowControl &c : m_controls)
            if (c.name == control)
                return &c;
        for (const WindowControl &c : m_controls)
            if ((!c.menuItem && c.caption == control) || (c.menuItem && c.path() == control))
                return &c;
        return nullptr;
    }
    // Runs the control; false when there is none or it is hidden or disabled.
    bool press(const QString &control) const
    {
        const WindowControl *c = find(control);
        if (!c || !c->isEnabled())
            return false;
        c->run();
        return true;
    }
    QStringList usable() const
    {
        QStringList names;
        for (const WindowControl &c : m_controls)
            if (c.isEnabled())
                names << c.name;
        return names;
    }
    const std::vector<WindowControl> &all() const { return m_controls; }

private:
    // The reference button() and item() return is good until the next control is added.
    std::vector<WindowControl> m_controls;
};
