#include "core/RunLog.h"

#include "common/GbkCodec.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>

RunLog::RunLog(QString path)
    : m_path(std::move(path))
{ }

bool RunLog::requested(const QStringList &arguments)
{
    // The program's own path (argv[0]) may well contain "/check" as a folder name; only the
    // arguments after it are the switches.
    return arguments.mid(1).join(QLatin1Char(' ')).toLower().contains(QLatin1String("/check"));
}

void RunLog::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (enabled) {
        QFile file(m_path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.close();
    }
}

void RunLog::write(const QString &message) const
{
    if (!m_enabled)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    const QString line = locale.toString(now.date(), QLocale::ShortFormat) + QLatin1String("  ")
        + locale.toString(now.time(), QLocale::ShortFormat) + QLatin1Char(' ') + message + QLatin1String("\r\n");
    QFile file(m_path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(gbk::encode(line));
}
