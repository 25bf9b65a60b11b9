#pragma once

#include <QDialog>

class QPlainTextEdit;

// The note editor: a borderless strip with one multi-line box and "确定" (the default
// button, so Enter presses it; Shift+Enter breaks the line). Only "确定" keeps the text.
class frmTag : public QDialog
{
    Q_OBJECT
public:
    explicit frmTag(const QString &note, QWidget *parent = nullptr);

    QString note() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPlainTextEdit *m_text;
};
