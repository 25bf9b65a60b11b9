#pragma once

#include "table/TableDialogs.h"

#include <QPointer>
#include <QWidget>

// The table's secondary windows for the program, modal over the table window. The note
// editor and the card text viewer are not built yet: the commands that need them stay
// disabled, and these calls show nothing.
class QtTableDialogs : public TableDialogs
{
public:
    // The window the dialogs open over; set once the table window exists.
    void setParentWindow(QWidget *window) { m_parent = window; }

    void showDeckError(const QString &report) override;
    std::optional<QString> editNote(const QString &note) override;
    void showCardText(const QString &text) override;
    QString openFileName(const QString &title, const QString &filter) override;
    QString saveFileName(const QString &title, const QString &filter, const QString &suggested) override;

private:
    QPointer<QWidget> m_parent;
};
