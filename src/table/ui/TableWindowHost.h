#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class TableWindow;
class TableWindows;
class QDialog;
class QWidget;

// Gives every secondary window the table opens its widget, modal over the table window.
class TableWindowHost : public QObject
{
    Q_OBJECT
public:
    TableWindowHost(TableWindows &windows, QWidget *table);

    // The widget of the window, owned by the table window; nullptr for an unknown form.
    static QDialog *widgetFor(TableWindow &window, QWidget *parent);

private:
    void show(TableWindow *window);

    QPointer<QWidget> m_table;
};
