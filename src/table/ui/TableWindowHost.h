#pragma once

#include "common/ProgramFolder.h"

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

    // The skin whose pictures named after the windows (frmstack, frmToken ...) become their
    // backgrounds; the skin read at start.
    void setSkin(ProgramFolder folder, QString skin);

    // The widget of the window, owned by the table window; nullptr for an unknown form.
    static QDialog *widgetFor(TableWindow &window, QWidget *parent);

private:
    void show(TableWindow *window);

    QPointer<QWidget> m_table;
    ProgramFolder m_folder { QString() };
    QString m_skin;
    bool m_skinned = false;
};
