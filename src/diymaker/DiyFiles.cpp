/*
 * Reads and writes card files and packs, both made of two-line records: a name line, then a kind
 * line. parseCardFile drops repeated names and cardFileLines writes the pairs back. parsePack
 * keeps only the pairs that pass DiyRecord's checks and places its notices by card index.
 */
#include "diymaker/DiyFiles.h"

#include "diymaker/DiyRecord.h"

#include <QSet>

namespace DiyFiles {

Cards parseCardFile(const QStringList &lines)
{
    Cards cards;
    QSet<QString> seen;
    QString pendingName;
    bool haveName = false;
    bool dropping = false;
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        if (!haveName) {
            haveName = true;
            pendingName = line;
            // A name already seen, with spaces ignored, drops its kind line too: for A, k1, A, k2
            // only A with k1 is kept.
            dropping = seen.contains(line.trimmed());
            continue;
        }
        haveName = false;
        if (dropping)
            continue;
        seen.insert(pendingName.trimmed());
        cards.names.append(pendingName);
        cards.kinds.append(line);
    }
    return cards;
}

QStringList cardFileLines(const QStringList &names, const QStringList &kinds)
{
    QStringList lines;
    // Entries beyond the shorter list's length have no partner and are not written.
    const qsizetype count = qMin(names.size(), kinds.size());
    lines.reserve(count * 2);
    for (qsizetype i = 0; i < count; ++i) {
        lines.append(names.at(i));
        lines.append(kinds.at(i));
    }
    return lines;
}

Pack parsePack(const QStringList &lines)
{
    Pack pack;
    QString name;
    bool haveName = false;
    for (const QString &line : lines) {
        if (line.startsWith(QStringLiteral("//"))) {
            if (line.startsWith(QStringLiteral("//@"))) {
                pack.notices.append(line);
                // Each notice records how many cards came before it.
                pack.noticeAt.append(pack.cards.names.size());
            }
            continue;
        }
        // A blank line ends the pack, and the lines after it are not read.
        if (line.isEmpty())
            break;
        if (!haveName) {
            name = line.trimmed();
            haveName = true;
            continue;
        }
        haveName = false;
        if (DiyRecord::NameLineError(name).isEmpty() && DiyRecord::IsWellFormedKindLine(line)) {
            pack.cards.names.append(name);
            pack.cards.kinds.append(line);
        } else {
            pack.malformed.append(name);
        }
    }
    // A name left without a kind line at the end counts as malformed.
    if (haveName)
        pack.malformed.append(name);
    return pack;
}

} // namespace DiyFiles
