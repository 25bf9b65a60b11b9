#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// A secondary window (of the table, the deck manager ...) as a plain object: its lists, boxes and buttons and what
// they do. The widget that shows it only draws this state and forwards the player's input;
// scripted duels and tests drive it directly. Controls are reached by control name or
// caption ("cmdtodeck(0)" or "卡组顶部"), rows from 0 as in the window's list.
class TableWindow : public QObject
{
    Q_OBJECT
public:
    explicit TableWindow(const QString &name, QObject *parent = nullptr);

    // The window's form name ("frmstack", "frmToken" ...).
    const QString &name() const { return m_name; }
    virtual QString caption() const = 0;

    // A button or menu item: false when the window has no such control or it cannot be used
    // now (hidden or disabled).
    virtual bool press(const QString &control) = 0;
    // Selects a row of the window's list: false when there is no such row.
    virtual bool select(int row);
    // Sets a text box or a check box: false when the window has no such box.
    virtual bool type(const QString &box, const QString &text);
    virtual bool check(const QString &box, bool on);

    // The controls that can be pressed now and the rows of the window's list, for players
    // that act at random (the mirror tests). A window without them is only closed there.
    virtual QStringList controls() const { return {}; }
    virtual int rowCount() const { return 0; }

    // The window's close box: runs the window's own closing steps, which close it.
    virtual void closeBox() { close(); }
    // Closes the window without further steps (after its steps, or when it is unloaded).
    void close();
    bool isOpen() const { return m_open; }

signals:
    // Something the widget shows has changed.
    void changed();
    void closed();

private:
    QString m_name;
    bool m_open = true;
};
