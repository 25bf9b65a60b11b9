#include "core/SkinPicture.h"

#include "common/ProfileIni.h"
#include "common/ProgramFolder.h"

#include <QFileInfo>

namespace {

// A skin name or skin folder becomes part of a path; it must stay a plain name.
bool isPlainName(const QString &name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1String(".."));
}

} // namespace

QString SkinPicture(const ProgramFolder &folder, const QString &skinName, const QString &pictureName)
{
    if (!isPlainName(skinName))
        return {};
    QString skinFolder;
    if (!skinName.isEmpty()) {
        const QString definition = folder.path(QStringLiteral("\\Data\\frm\\") + skinName + QStringLiteral(".ini"));
        if (QFileInfo::exists(definition))
            skinFolder = ProfileIni::readFile(definition, QStringLiteral("Skins"), QStringLiteral("foloder"));
        // The folder comes from a file anyone can hand out with a skin: it is held to the
        // same rule as the skin's name.
        if (!isPlainName(skinFolder))
            return {};
    }
    const QString places[]
        = { QStringLiteral("/data/frm/") + skinFolder + QLatin1Char('/'), QStringLiteral("/data/frm/") };
    for (const QString &place : places) {
        for (const char *extension : { ".bmp", ".jpg", ".gif" }) {
            const QString path = folder.path(place + pictureName + QLatin1String(extension));
            if (QFileInfo(path).isFile())
                return path;
        }
    }
    return {};
}
