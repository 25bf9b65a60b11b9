#include "common/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

ProgramFolder::ProgramFolder(QString root, QString programs)
    : m_root(QDir::cleanPath(QDir::fromNativeSeparators(root)))
    , m_programs(programs.isEmpty() ? m_root : QDir::cleanPath(QDir::fromNativeSeparators(programs)))
{ }

ProgramFolder ProgramFolder::ofApplication()
{
    QString error;
    ProgramFolder folder = choose(QCoreApplication::applicationDirPath(), perUserRoot(), isWritable, &error);
    if (!error.isEmpty())
        qWarning("%s", qUtf8Printable(error));
    return folder;
}

QString ProgramFolder::perUserRoot()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/varkona"));
}

bool ProgramFolder::isWritable(const QString &folder)
{
    if (!QFileInfo(folder).isWritable())
        return false;
    const QString data = ProgramFolder(folder).path(QStringLiteral("/data"));
    return !QFileInfo(data).isDir() || QFileInfo(data).isWritable();
}

QString ProgramFolder::describe() const
{
    if (!isPerUser())
        return QStringLiteral("程序文件夹：") + m_root;
    return QStringLiteral("个人文件夹：") + m_root + QStringLiteral("（程序文件夹不可写：") + m_programs
        + QStringLiteral("）");
}

namespace {

void makeOwnerWritable(const QString &path, bool folder)
{
    QFile::Permissions permissions = QFile::permissions(path) | QFile::ReadOwner | QFile::WriteOwner;
    if (folder)
        permissions |= QFile::ExeOwner;
    QFile::setPermissions(path, permissions);
}

// Copies every file and folder of from into to, leaving out the executables at the top. The
// copy belongs to the player, so it must be writable even where the original was not.
bool copyTree(const QString &from, const QString &to, bool top, QString *error)
{
    const QFileInfoList entries
        = QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            if (!QDir().mkdir(target)) {
                *error = QStringLiteral("无法创建文件夹 ") + target;
                return false;
            }
            makeOwnerWritable(target, true);
            if (!copyTree(entry.filePath(), target, false, error))
                return false;
        } else if (!(top && entry.isExecutable())) {
            QFile file(entry.filePath());
            if (!file.copy(target)) {
                *error = QStringLiteral("无法复制 ") + entry.filePath() + QStringLiteral("：") + file.errorString();
                return false;
            }
            makeOwnerWritable(target, false);
        }
    }
    return true;
}

} // namespace

ProgramFolder ProgramFolder::choose(
    const QString &programs, const QString &perUser, const WritableCheck &writable, QString *error)
{
    if (writable(programs))
        return ProgramFolder(programs);
    if (QFileInfo(perUser).isDir())
        return ProgramFolder(perUser, programs);

    // Copied beside its final place and renamed at the end, so an interrupted first start
    // leaves no half folder that would later count as the player's.
    QString failure;
    const QString parent = QFileInfo(perUser).absolutePath();
    if (QDir().mkpath(parent)) {
        QTemporaryDir copy(parent + QLatin1Char('/') + QFileInfo(perUser).fileName() + QStringLiteral(".new-XXXXXX"));
        if (!copy.isValid()) {
            failure = QStringLiteral("无法创建文件夹 ") + parent + QStringLiteral("：") + copy.errorString();
        } else if (copyTree(programs, copy.path(), true, &failure)) {
            makeOwnerWritable(copy.path(), true);
            if (QDir().rename(copy.path(), perUser))
                copy.setAutoRemove(false);
            // The other program may have made the folder meanwhile; then that one counts.
            if (QFileInfo(perUser).isDir())
                return ProgramFolder(perUser, programs);
            failure = QStringLiteral("无法创建文件夹 ") + perUser;
        }
    } else {
        failure = QStringLiteral("无法创建文件夹 ") + parent;
    }
    if (error)
        *error = failure;
    return ProgramFolder(programs);
}

namespace {

// The entry of dir whose name equals component ignoring case; the exact name wins.
QString matchComponent(const QString &dir, const QString &component)
{
    if (QFileInfo::exists(dir + QLatin1Char('/') + component))
        return component;
    const QStringList entries
        = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(component, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return component;
}

} // namespace

QString ProgramFolder::path(const QString &suffix) const
{
    QString normal = suffix;
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool folder = normal.endsWith(QLatin1Char('/'));
    QString result = m_root;
    const QStringList parts = normal.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (part == QLatin1String("."))
            continue;
        result += QLatin1Char('/') + matchComponent(result, part);
    }
    if (folder)
        result += QLatin1Char('/');
    return result;
}
