#pragma once

#include <QDialog>

class QPlainTextEdit;
class WorkingDeck;

// "卡组中有错误": shows the working deck's report. Callers fill it with GetInfo and show it
// modally over their own window.
class FormDeckError : public QDialog
{
    Q_OBJECT
public:
    explicit FormDeckError(const WorkingDeck &deck, QWidget *parent = nullptr);

    void GetInfo();

    QPlainTextEdit *text1() const { return m_text1; }

private:
    const WorkingDeck &m_deck;
    QPlainTextEdit *m_text1;
};
