#include "decks/DeckFiles.h"

#include "common/LineFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace DeckFiles {

QString nameFromPath(const QString &path)
{
    // Paths may come with either separator: typed on this system or copied from another.
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString file = path.mid(slash + 1);
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? file : file.left(dot);
}

ReadResult readLimited(const QString &path, QByteArray *bytes, qint64 limit)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return ReadResult::Unreadable;
    // Read one byte past the limit rather than trusting the size a device reports.
    QByteArray read = file.read(limit + 1);
    if (read.size() > limit)
        return ReadResult::TooLarge;
    if (file.error() != QFileDevice::NoError)
        return ReadResult::Unreadable;
    *bytes = std::move(read);
    return ReadResult::Read;
}

bool sameFile(const QString &a, const QString &b)
{
    const QString first = QFileInfo(a).canonicalFilePath();
    return !first.isEmpty() && first == QFileInfo(b).canonicalFilePath();
}

bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    return LineFile::writeBytes(path, bytes, error);
}

bool copyFile(const QString &from, const QString &to, QString *error)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        if (error)
            *error = source.errorString();
        return false;
    }
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError) {
        if (error)
            *error = source.errorString();
        return false;
    }
    return writeFile(to, bytes, error);
}

bool renameFile(const QString &from, const QString &to, QString *error)
{
    // QFile::rename refuses an existing target, so another deck is never replaced.
    QFile file(from);
    if (QFileInfo::exists(to) || !file.rename(to)) {
        if (error)
            *error = QFileInfo::exists(to) ? QStringLiteral("目标文件已存在") : file.errorString();
        return false;
    }
    return true;
}

} // namespace DeckFiles
