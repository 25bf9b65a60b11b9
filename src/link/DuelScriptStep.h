#pragma once

#include <QString>
#include <QStringList>

// One line of a duel script, taken apart. Steps name a copy ("A" or "B") unless they are
// "seed", "wait", "state" or "mode".
struct DuelScriptStep
{
    enum Kind { None, Seed, Deck, Select, Press, Answer, Type, Drag, InWindow, Wait, State, Mode };

    Kind kind = None;
    int copy = -1; // 0 for A, 1 for B
    QStringList words; // what follows the verb, as the verb reads it

    // Reads one script line; a blank or comment-only line gives kind None. A line that cannot
    // be read sets *error.
    static DuelScriptStep parse(const QString &line, QString *error);
};
