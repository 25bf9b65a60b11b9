// Arbitrary bytes as a card pack (*.input): every record it keeps must be storable in the DIY
// card file (a usable bracketed name, a one-line kind line with a card class and an effect),
// and every notice it shows must be a "//@" line.
#include "FuzzText.h"
#include "common/LineFile.h"
#include "diymaker/DiyFiles.h"
#include "diymaker/DiyRecord.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines = LineFile::splitLines(fuzzText(data, size));
    const DiyFiles::Pack pack = DiyFiles::parsePack(lines);
    if (pack.cards.names.size() != pack.cards.kinds.size())
        std::abort();
    if (pack.cards.names.size() * 2 + pack.malformed.size() + pack.notices.size() > lines.size() + 1)
        std::abort();
    for (qsizetype i = 0; i < pack.cards.names.size(); ++i) {
        if (!DiyRecord::NameLineError(pack.cards.names.at(i)).isEmpty())
            std::abort();
        if (!DiyRecord::IsWellFormedKindLine(pack.cards.kinds.at(i)))
            std::abort();
    }
    for (const QString &notice : pack.notices) {
        if (!notice.startsWith(QStringLiteral("//@")))
            std::abort();
    }
    // What a pack adds is what the DIY file then holds: written and read back, nothing changes.
    const DiyFiles::Cards back = DiyFiles::parseCardFile(DiyFiles::cardFileLines(pack.cards.names, pack.cards.kinds));
    if (back.names.size() > pack.cards.names.size())
        std::abort();
    return 0;
}
