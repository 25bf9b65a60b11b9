#include "core/DigestList.h"

#include "common/LineFile.h"
#include "common/ProgramFolder.h"
#include "core/Md5.h"

namespace DigestList {

namespace {

const QString ListFile = QStringLiteral("/data/sysdata.dll");

QString configDigest(
    const ProgramFolder &folder, const DataSecrets &secrets, const std::function<void()> &afterFile = {})
{
    return TextMd5(secrets.configSalt + FileMd5(folder.path(QStringLiteral("/data/config.dll")), afterFile));
}

QString forbidDigest(
    const ProgramFolder &folder, const DataSecrets &secrets, const std::function<void()> &afterFile = {})
{
    return TextMd5(secrets.forbidSalt + FileMd5(folder.path(QStringLiteral("/data/forbid.dll")), afterFile));
}

QString cardDbDigest(const ProgramFolder &folder, const DataSecrets &secrets, const QString &dataVersion,
    const std::function<void()> &afterFile = {})
{
    return TextMd5(
        secrets.cardDbSalt + dataVersion + FileMd5(folder.path(QStringLiteral("/data/allcards.dll")), afterFile));
}

} // namespace

Verification verify(const ProgramFolder &folder, const DataSecrets &secrets, const std::function<void()> &afterFile)
{
    Verification result;
    const std::optional<QStringList> lines = LineFile::read(folder.path(ListFile));
    if (!lines || lines->size() < 5)
        return result;
    result.dataVersion = lines->at(4).left(DataVersionLength);
    result.ok = configDigest(folder, secrets, afterFile) == lines->at(1)
        && forbidDigest(folder, secrets, afterFile) == lines->at(3)
        && cardDbDigest(folder, secrets, result.dataVersion, afterFile) == lines->at(0);
    return result;
}

QStringList compute(const ProgramFolder &folder, const DataSecrets &secrets, const QString &dataVersion)
{
    const QString version = dataVersion.left(DataVersionLength).leftJustified(DataVersionLength, QLatin1Char(' '));
    return { cardDbDigest(folder, secrets, version), configDigest(folder, secrets), QString(32, QLatin1Char('0')),
        forbidDigest(folder, secrets), version };
}

QString storedDataVersion(const ProgramFolder &folder)
{
    const std::optional<QStringList> lines = LineFile::read(folder.path(ListFile));
    if (!lines || lines->size() < 5)
        return {};
    return lines->at(4).left(DataVersionLength);
}

QString seal(const ProgramFolder &folder, const DataSecrets &secrets, const QString &dataVersion)
{
    QString error;
    if (!LineFile::write(folder.path(ListFile), compute(folder, secrets, dataVersion), &error))
        return error;
    return {};
}

} // namespace DigestList
