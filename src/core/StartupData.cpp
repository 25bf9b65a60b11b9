#include "core/StartupData.h"

#include "core/DigestList.h"
#include "core/ForbidFile.h"

QString StartupData::loadCheckedData(
    const ProgramFolder &folder, const DataSecrets &secrets, const std::function<void()> &afterFile)
{
    const DigestList::Verification digests = DigestList::verify(folder, secrets, afterFile);
    if (!digests.ok)
        return IncompleteMessage;
    DataVersion = digests.dataVersion;

    forbidden = ForbiddenList::fromText(ForbidFile::read(folder, secrets));
    if (!forbidden.titleValid())
        return BadForbidListMessage;

    return cards.load(folder);
}
