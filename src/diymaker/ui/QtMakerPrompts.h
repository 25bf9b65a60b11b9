#pragma once

#include "diymaker/MakerPrompts.h"

class QWidget;

// The maker's prompts as Qt's message boxes, input boxes and file dialogs.
class QtMakerPrompts : public MakerPrompts
{
public:
    void setParentWidget(QWidget *parent) { m_parent = parent; }

    void message(const QString &text, const QString &title = QString()) override;
    bool question(const QString &text, const QString &title = QString()) override;
    Answer questionWithCancel(const QString &text, const QString &title = QString()) override;
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &preset) override;
    QString openFileName(const QString &title, const QString &filter, const QString &preset) override;

    // "描述|*.a;*.b" as Qt writes it: "描述 (*.a *.b)".
    static QString qtFilter(const QString &filter);

private:
    QWidget *m_parent = nullptr;
};
