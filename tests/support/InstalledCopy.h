#pragma once

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

// A private copy of the build's assembled installation (programs and sealed sample data), so
// a test's writes stay in a temporary folder. Empty path() when the build folder is unknown
// (the test is not run through ctest).
class InstalledCopy
{
public:
    InstalledCopy()
    {
        const QString build = qEnvironmentVariable("VARKONA_BUILD_DIR");
        if (!build.isEmpty() && copyFolder(build + QStringLiteral("/varkona"), m_dir.path()))
            m_path = m_dir.path();
    }

    const QString &path() const { return m_path; }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    static bool copyFolder(const QString &from, const QString &to)
    {
        const QDir source(from);
        if (!source.exists() || !QDir().mkpath(to))
            return false;
        for (const QFileInfo &entry : source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            const QString target = to + QLatin1Char('/') + entry.fileName();
            if (entry.isDir() ? !copyFolder(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
                return false;
        }
        return true;
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};
