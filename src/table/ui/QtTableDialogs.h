#pragma once

#include "table/TableDialogs.h"

#include <QPointer>
#include <QWidget>

class FormDeckError;
class WorkingDeck;

// The table's secondary windows for the program, modal over the table window. The card text
// viewer comes with the pile viewers, which are its only callers.
class QtTableDialogs : public TableDialogs
{
public:
    // The window the dialogs open over; set once the table window exists.
    void setParentWindow(QWidget *window) { m_parent = window; }
    // The deck whose report the deck error window shows.
    void setDeck(const WorkingDeck *deck) { m_deck = deck; }

    void showDeckError(const QString &report) override;
    std::optional<QString> editNote(const QString &note) override;
    QString openFileName(const QString &title, const QString &filter) override;
    QString saveFileName(const QString &title, const QString &filter, const QString &suggested) override;

private:
    QPointer<QWidget> m_parent;
    const WorkingDeck *m_deck = nullptr;
    QPointer<FormDeckError> m_deckError;
};
