#pragma once

#include <QStringList>

class TableModel;

// The promise the mirror keeps once the link is idle: one copy's picture of the opponent's
// half equals the opponent's own half in all that is public — every field slot (occupied or
// not; name and number of a face-up card; position; face; counter; note), the hand count,
// the graveyard and the banished zone in order, and the life points. Returns one line per
// difference, none when the promise holds.
QStringList MirrorDifferences(const TableModel &player, const TableModel &picture);
