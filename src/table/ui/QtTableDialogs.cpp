#include "table/ui/QtTableDialogs.h"

#include <QFileDialog>
#include <QMessageBox>

void QtTableDialogs::showDeckError(const QString &report)
{
    QMessageBox::information(m_parent, QString(), report);
}

std::optional<QString> QtTableDialogs::editNote(const QString &)
{
    return std::nullopt;
}

void QtTableDialogs::showCardText(const QString &) { }

QString QtTableDialogs::openFileName(const QString &title, const QString &filter)
{
    return QFileDialog::getOpenFileName(m_parent, title, QString(), filter);
}

QString QtTableDialogs::saveFileName(const QString &title, const QString &filter, const QString &suggested)
{
    return QFileDialog::getSaveFileName(m_parent, title, suggested, filter);
}
