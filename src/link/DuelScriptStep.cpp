/*
 * Parses one duel-script line into a DuelScriptStep. The first word picks either a step for the
 * whole script ("mode", "seed", "wait", "state") or a copy, "A" or "B". For a copy, the next word
 * is a verb looked up in a table that says how many words to split off and whether "#" survives. A
 * line that cannot be read sets *error and returns a default step of kind None, the same kind a
 * blank line gives, so only *error tells the two apart.
 */
#include "link/DuelScriptStep.h"

namespace {

// Splits off the first blank-separated word of text; the rest keeps its inner blanks.
QString takeWord(QString &text)
{
    // The text is trimmed first so leading blanks never give an empty word. Only a single space
    // splits: "  select 3 x" gives "select" and leaves "3 x".
    text = text.trimmed();
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    const QString word = blank < 0 ? text : text.left(blank);
    text = blank < 0 ? QString() : text.mid(blank + 1).trimmed();
    return word;
}

// "#" starts a comment, except inside what a person types (answers and typed text keep it).
QString withoutComment(const QString &line)
{
    // The line is cut at its first "#", wherever it stands.
    const qsizetype hash = line.indexOf(QLatin1Char('#'));
    return hash < 0 ? line : line.left(hash);
}

} // namespace

DuelScriptStep DuelScriptStep::parse(const QString &line, QString *error)
{
    DuelScriptStep step;
    QString rest = line.trimmed();
    if (rest.startsWith(QLatin1Char('#')) || rest.isEmpty())
        return step;
    QString first = takeWord(rest);
    if (first == QLatin1String("mode")) {
        rest = withoutComment(rest).trimmed();
        if (rest != QLatin1String("chat") && rest != QLatin1String("direct")) {
            *error = QStringLiteral("cannot read \"%1\"").arg(line.trimmed());
            return {};
        }
        step.kind = Mode;
        step.words = { rest };
        return step;
    }
    if (first == QLatin1String("seed") || first == QLatin1String("wait") || first == QLatin1String("state")) {
        rest = withoutComment(rest).trimmed();
        step.kind = first == QLatin1String("seed") ? Seed : first == QLatin1String("wait") ? Wait : State;
        bool ok = true;
        if (step.kind == Seed)
            rest.toUInt(&ok);
        // "seed" needs a non-empty unsigned number, while "wait" and "state" must have nothing
        // after them. "seed 42" passes; "seed" and "wait 5" fail.
        if ((step.kind == Seed) != !rest.isEmpty() || !ok) {
            *error = QStringLiteral("cannot read \"%1\"").arg(line.trimmed());
            return {};
        }
        step.words = rest.isEmpty() ? QStringList() : QStringList { rest };
        return step;
    }
    if (first != QLatin1String("A") && first != QLatin1String("B")) {
        *error = QStringLiteral("unknown step \"%1\"").arg(first);
        return {};
    }
    step.copy = first == QLatin1String("A") ? 0 : 1;
    const QString verb = takeWord(rest);
    struct Verb
    {
        const char *name;
        Kind kind;
        int words; // how many words to split off before the rest (-1: the rest as one)
        bool keepsHash;
    };
    static const Verb verbs[] = { { "deck", Deck, -1, false }, { "select", Select, 2, false },
        { "press", Press, -1, false }, { "answer", Answer, -1, true }, { "type", Type, 1, true },
        { "drag", Drag, 4, false }, { "in", InWindow, 2, false } };
    for (const Verb &v : verbs) {
        if (verb != QLatin1String(v.name))
            continue;
        if (!v.keepsHash)
            rest = withoutComment(rest).trimmed();
        step.kind = v.kind;
        // Drag keeps every word: 3 to 6 means two FROM words, one to three TO words, and perhaps
        // "ctrl". drag and dropPoint check which words they are.
        if (v.kind == Drag) {
            // FROM is two words; TO one to three ("info", "own 7", "table 5000 5200"); then
            // perhaps "ctrl".
            step.words = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (step.words.size() < 3 || step.words.size() > 6) {
                *error = QStringLiteral("cannot read \"%1\"").arg(line.trimmed());
                return {};
            }
            return step;
        }
        if (v.words < 0) {
            step.words = { rest };
        } else {
            for (int i = 0; i < v.words; ++i)
                step.words << takeWord(rest);
            // Type and InWindow always add the rest, even when empty, and wanted counts it. Other
            // verbs add the rest only when non-empty, so extra words push the size past wanted.
            // For example, "A select 2 x y" gives "2", "x", "y" and fails.
            if (v.kind == Type || v.kind == InWindow)
                step.words << rest;
            else if (!rest.isEmpty())
                step.words << rest;
        }
        const int wanted = v.words < 0 ? 1 : v.words + ((v.kind == Type || v.kind == InWindow) ? 1 : 0);
        // Only an answer, a typed text and what follows a window's verb may be empty.
        const qsizetype named = v.kind == Answer ? 0 : v.kind == Type ? 1 : v.kind == InWindow ? 2 : step.words.size();
        if (step.words.size() != wanted || step.words.mid(0, named).contains(QString())) {
            *error = QStringLiteral("cannot read \"%1\"").arg(line.trimmed());
            return {};
        }
        return step;
    }
    *error = QStringLiteral("unknown step \"%1 %2\"").arg(first, verb);
    return {};
}
