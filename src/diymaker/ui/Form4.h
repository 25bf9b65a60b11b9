#pragma once

#include "diymaker/PackEditor.h"

#include <QDialog>

class DiyMaker;
class QLineEdit;
class QListWidget;
class QPushButton;

// The pack editor "卡包编辑": draws the PackEditor; closing it only hides it.
class Form4 : public QDialog
{
    Q_OBJECT
public:
    Form4(DiyMaker &maker, PackEditor &pack, QWidget *parent = nullptr);

    QListWidget *list(PackEditor::Side side) const { return side == PackEditor::Left ? m_left : m_right; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void refresh();
    static void fill(QListWidget *list, const QStringList &items, const RowSelection &selection, qsizetype current);

    PackEditor &m_pack;
    QListWidget *m_left = nullptr;
    QListWidget *m_right = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_count = nullptr;
    QPushButton *m_in = nullptr;
    QPushButton *m_out = nullptr;
};
