#pragma once

#include "core/Prompts.h"

#include <QPointer>
#include <QWidget>

// Prompts shown as modal message boxes over a parent window (or the screen).
class QtPrompts : public Prompts
{
public:
    explicit QtPrompts(QWidget *parent = nullptr);
    using Prompts::message;
    void message(const QString &text, const QString &title) override;
    QString input(const QString &prompt, const QString &title, const QString &preset, bool *ok) override;
    bool question(const QString &text, const QString &title) override;

private:
    QPointer<QWidget> m_parent;
};
