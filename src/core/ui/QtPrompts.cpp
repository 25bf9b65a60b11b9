/*
 * Implements Prompts with modal Qt boxes run by exec over the parent window. The parent is held by
 * a QPointer, so a deleted parent becomes null and the box opens without one.
 */
#include "core/ui/QtPrompts.h"

#include <QInputDialog>
#include <QMessageBox>

QtPrompts::QtPrompts(QWidget *parent)
    : m_parent(parent)
{ }

void QtPrompts::message(const QString &text, const QString &title)
{
    QMessageBox box(
        QMessageBox::NoIcon, title.isEmpty() ? QStringLiteral("Varkona") : title, text, QMessageBox::Ok, m_parent);
    box.exec();
}

QString QtPrompts::input(const QString &prompt, const QString &title, const QString &preset, bool *ok)
{
    bool accepted = false;
    QString answer = QInputDialog::getText(m_parent, title, prompt, QLineEdit::Normal, preset, &accepted);
    if (ok)
        *ok = accepted;
    // A cancelled input returns a null string whatever was typed, and reports false through ok
    // when ok is given.
    return accepted ? answer : QString();
}

bool QtPrompts::question(const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, m_parent);
    return box.exec() == QMessageBox::Yes;
}
