#include "diymaker/ui/QtMakerPrompts.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

QString titleOr(const QString &title)
{
    return title.isEmpty() ? QStringLiteral("VKA-DIY") : title;
}

} // namespace

void QtMakerPrompts::message(const QString &text, const QString &title)
{
    QMessageBox::information(m_parent, titleOr(title), text);
}

bool QtMakerPrompts::question(const QString &text, const QString &title)
{
    return QMessageBox::question(m_parent, titleOr(title), text, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

MakerPrompts::Answer QtMakerPrompts::questionWithCancel(const QString &text, const QString &title)
{
    const auto button = QMessageBox::question(
        m_parent, titleOr(title), text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    return button == QMessageBox::Yes ? Yes : button == QMessageBox::No ? No : Cancel;
}

std::optional<QString> QtMakerPrompts::input(const QString &prompt, const QString &title, const QString &preset)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(m_parent, titleOr(title), prompt, QLineEdit::Normal, preset, &ok);
    if (!ok)
        return std::nullopt;
    return answer;
}

QString QtMakerPrompts::qtFilter(const QString &filter)
{
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return filter;
    QString patterns = filter.mid(bar + 1);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    return filter.left(bar) + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

QString QtMakerPrompts::openFileName(const QString &title, const QString &filter, const QString &preset)
{
    return QFileDialog::getOpenFileName(m_parent, title, preset, qtFilter(filter));
}
