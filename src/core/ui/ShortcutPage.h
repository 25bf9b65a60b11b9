#pragma once

#include "core/ShortcutBindings.h"

#include <QWidget>

class Prompts;
class QKeySequenceEdit;
class QPushButton;
class QTableWidget;

// The settings window's page of shortcut keys: every table command with its key. The key box
// records a new key for the chosen command; a key someone else holds is refused with a message.
// Works on its own copy of the bindings until the window hands them back.
class ShortcutPage : public QWidget
{
    Q_OBJECT
public:
    ShortcutPage(ShortcutBindings bindings, Prompts &prompts, QWidget *parent = nullptr);

    const ShortcutBindings &bindings() const { return m_bindings; }
    QTableWidget *list() const { return m_list; }
    QKeySequenceEdit *keyEdit() const { return m_keyEdit; }
    QPushButton *clearButton() const { return m_clear; }
    QPushButton *defaultsButton() const { return m_defaults; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fill();
    void showRow(int row);
    void chosen();
    void recorded();
    QString chosenName() const;

    ShortcutBindings m_bindings;
    Prompts &m_prompts;
    QTableWidget *m_list = nullptr;
    QKeySequenceEdit *m_keyEdit = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_defaults = nullptr;
    bool m_showing = false; // the key box is being set, not typed into
};
