#pragma once

#include <QString>
#include <QStringList>

// The two files the card maker reads from people: its DIY card file and card packs.
namespace DiyFiles {

struct Cards
{
    QStringList names; // bracketed names, file order
    QStringList kinds; // kind lines, parallel to names
};

// The DIY card file's lines: empty lines skipped, name and kind lines alternating; a name seen
// before (blanks around it ignored) is dropped with its kind line, and so is a last name
// without one.
Cards parseCardFile(const QStringList &lines);

// The lines of the DIY card file for the lists: two per card.
QStringList cardFileLines(const QStringList &names, const QStringList &kinds);

struct Pack
{
    Cards cards; // the well-formed records, in pack order
    QStringList notices; // every "//@" line met, whole
    QList<qsizetype> noticeAt; // for each notice, how many cards of `cards` came before it
    QStringList malformed; // the name lines (or first lines) of records that were skipped
};

// A pack's lines: "//" lines are comments ("//@" ones shown to the person), an empty line or the
// end ends the pack; records whose name or kind line cannot be stored are skipped and listed.
Pack parsePack(const QStringList &lines);

} // namespace DiyFiles
