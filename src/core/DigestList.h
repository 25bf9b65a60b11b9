#pragma once

#include "core/DataSecrets.h"

#include <QString>
#include <QStringList>

#include <functional>

class ProgramFolder;

// data/sysdata.dll: the salted digests that prove the installation's data files untouched.
//   line 1  card database (salted with the data version)
//   line 2  data/config.dll
//   line 3  not used
//   line 4  data/forbid.dll
//   line 5  the data version in its first 12 characters
namespace DigestList {

inline constexpr int DataVersionLength = 12;

struct Verification
{
    bool ok = false;
    QString dataVersion;
};

// Compares each data file with its line of the digest list. A missing or unreadable list,
// or one with fewer than five lines, fails. afterFile runs after each file is digested.
Verification verify(
    const ProgramFolder &folder, const DataSecrets &secrets, const std::function<void()> &afterFile = {});

// The five lines for the data files as they are now. dataVersion is cut or padded with
// blanks to 12 characters.
QStringList compute(const ProgramFolder &folder, const DataSecrets &secrets, const QString &dataVersion);

// The data version stored in the folder's digest list, "" when there is none.
QString storedDataVersion(const ProgramFolder &folder);

// Writes data/sysdata.dll. Returns "" or the reason it failed.
QString seal(const ProgramFolder &folder, const DataSecrets &secrets, const QString &dataVersion);

} // namespace DigestList
