/*
 * Recognises the two markers a duel log line can start with: a bracketed message number and a role
 * mark before the first arrow.
 */
#include "link/LogLines.h"

#include "table/SentenceGrammar.h"

namespace LogLines {

qsizetype numberLength(QStringView line)
{
    if (!line.startsWith(QLatin1Char('[')))
        return 0;
    qsizetype i = 1;
    // Only digits count: "[12] x" gives 5, while "[] x" and "[12]x" give 0.
    while (i < line.size() && line.at(i) >= QLatin1Char('0') && line.at(i) <= QLatin1Char('9'))
        ++i;
    if (i == 1 || !line.mid(i).startsWith(QLatin1String("] ")))
        return 0;
    return i + 2;
}

bool startsSentence(QStringView line, QStringView *mark)
{
    // Only the first arrow decides; the mark is the trimmed text before it.
    const qsizetype arrow = line.indexOf(QChar(u'→'));
    if (arrow < 0)
        return false;
    const QStringView before = line.left(arrow).trimmed();
    if (mark)
        *mark = before;
    return before.isEmpty() || before == RoleMarks::Seeker || before == RoleMarks::Challenger;
}

} // namespace LogLines
