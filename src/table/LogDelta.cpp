#include "table/LogDelta.h"

namespace {

// The longest text put in front of a trimmed log (a CR LF).
constexpr qsizetype MaxInsertedFront = 2;
// How much of the old text's end locates it inside the new text.
constexpr qsizetype AnchorLength = 64;
// Occurrences of the anchor tried before giving up (repeated identical lines).
constexpr int MaxTries = 8;

} // namespace

LogDelta LogDelta::between(const QString &before, const QString &after)
{
    LogDelta delta;
    if (before.isEmpty() || after.isEmpty())
        return delta;
    if (after.startsWith(before)) {
        delta.rebuild = false;
        delta.appended = after.mid(before.size());
        return delta;
    }
    const qsizetype anchorLength = qMin(before.size(), AnchorLength);
    const QStringView anchor = QStringView(before).right(anchorLength);
    const QStringView now(after);
    for (qsizetype front = 0; front <= MaxInsertedFront && front < after.size(); ++front) {
        qsizetype at = now.indexOf(anchor, front);
        for (int tries = 0; at >= 0 && tries < MaxTries; ++tries) {
            // The text from `front` to the anchor's end must be what the old text ended with.
            const QStringView kept = now.mid(front, at + anchorLength - front);
            if (QStringView(before).endsWith(kept)) {
                delta.rebuild = false;
                delta.removedFront = before.size() - kept.size();
                delta.insertedFront = after.left(front);
                delta.appended = after.mid(at + anchorLength);
                return delta;
            }
            at = now.indexOf(anchor, at + 1);
        }
    }
    return delta;
}
