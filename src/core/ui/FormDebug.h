#pragma once

#include "core/CommandConsole.h"

#include <QDialog>

class ProgramFolder;
class QListWidget;
class QPushButton;

// "调试程序": the opponent's sentences of the duel log; "执行" runs the chosen one through the
// sentence reader again. Modeless: the duel goes on while it is open.
class FormDebug : public QDialog
{
    Q_OBJECT
public:
    FormDebug(CommandConsole console, const QString &log, const QString &roleMark, const ProgramFolder &folder,
        const QString &skin, QWidget *parent = nullptr);

    QListWidget *ListView1() const { return m_list; }
    QPushButton *executeButton() const { return m_execute; }
    QPushButton *closeButton() const { return m_close; }
    const CommandConsole &console() const { return m_console; }

private:
    CommandConsole m_console;
    QListWidget *m_list;
    QPushButton *m_execute;
    QPushButton *m_close;
};
