// Arbitrary bytes as the card maker's DIY card file: the lists it reads must stay parallel,
// hold no empty line and no name twice, and every kind line it can show in an entry window
// must come back from that window unchanged in its fields.
#include "FuzzText.h"
#include "common/LineFile.h"
#include "diymaker/DiyFiles.h"
#include "diymaker/DiyRecord.h"

#include <QSet>

#include <cstdlib>

namespace {

bool sameFields(const DiyRecord::Fields &a, const DiyRecord::Fields &b)
{
    return a.kind == b.kind && a.race == b.race && a.attribute == b.attribute && a.level == b.level && a.atk == b.atk
        && a.def == b.def && a.effect == b.effect;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const DiyFiles::Cards cards = DiyFiles::parseCardFile(LineFile::splitLines(fuzzText(data, size)));
    if (cards.names.size() != cards.kinds.size())
        std::abort();
    QSet<QString> names;
    for (qsizetype i = 0; i < cards.names.size(); ++i) {
        if (cards.names.at(i).isEmpty() || cards.kinds.at(i).isEmpty())
            std::abort();
        if (names.contains(cards.names.at(i).trimmed()))
            std::abort();
        names.insert(cards.names.at(i).trimmed());

        const QString &kind = cards.kinds.at(i);
        QString shownName;
        DiyRecord::DisplayToCard(DiyRecord::CardToDisplay(cards.names.at(i), kind), &shownName);
        if (shownName.contains(QLatin1Char(',')) == false && !cards.names.at(i).contains(QLatin1Char(','))
            && !cards.names.at(i).contains(QLatin1Char('\r')) && shownName != cards.names.at(i))
            std::abort();
        DiyRecord::NameLineError(cards.names.at(i));
        DiyRecord::PictureBaseName(cards.names.at(i));
        DiyRecord::FileNameError(DiyRecord::PictureBaseName(cards.names.at(i)));
        const std::optional<DiyRecord::Fields> fields = DiyRecord::ParseKindLine(kind);
        if (!fields)
            continue;
        DiyRecord::FieldsError(*fields);
        const std::optional<DiyRecord::Fields> again = DiyRecord::ParseKindLine(DiyRecord::BuildKindLine(*fields));
        if (!again || !sameFields(*fields, *again))
            std::abort();
    }
    const QStringList lines = DiyFiles::cardFileLines(cards.names, cards.kinds);
    if (lines.size() != cards.names.size() * 2)
        std::abort();
    return 0;
}
