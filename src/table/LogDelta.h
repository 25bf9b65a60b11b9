#pragma once

#include <QString>

// How the duel log's text changed, so its box can follow without taking the whole text again:
// the log mostly grows at its end, and a long log loses lines at its front (sometimes with a
// line break put before what remains) while a new message comes in at its end.
struct LogDelta
{
    // Whether the box must take the whole new text; the fields below are then unused.
    bool rebuild = true;
    // Characters of the old text removed from its front.
    qsizetype removedFront = 0;
    // Text put in front of what remained.
    QString insertedFront;
    // Text added at the end.
    QString appended;

    // The change from `before` to `after`; rebuild when it is no such change. Applying the
    // delta to `before` always gives exactly `after`.
    static LogDelta between(const QString &before, const QString &after);
};
