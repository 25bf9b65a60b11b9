#include "common/NumberReader.h"

#include <QRegularExpression>

#include <cstdlib>
#include <limits>

namespace NumberReader {

namespace {

struct Parsed
{
    qint64 value = 0;
    qsizetype end = 0; // index after the last digit read
    bool digits = false; // at least one digit
};

Parsed parseLeading(const QString &text)
{
    Parsed p;
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    constexpr qint64 limit = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    while (i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
        const int digit = text.at(i).unicode() - '0';
        value = value > (limit - digit) / 10 ? limit : value * 10 + digit;
        p.digits = true;
        ++i;
    }
    p.value = negative ? -value : value;
    p.end = i;
    return p;
}

} // namespace

qint64 lenient(const QString &text)
{
    return parseLeading(text).value;
}

std::optional<qint64> strict(const QString &text, qint64 min, qint64 max)
{
    const QString trimmed = text.trimmed();
    const Parsed p = parseLeading(trimmed);
    if (!p.digits || p.end != trimmed.size() || p.value < min || p.value > max)
        return std::nullopt;
    return p.value;
}

double decimal(const QString &text)
{
    static const QRegularExpression leading(
        QStringLiteral("^[ \\t]*([+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?)"));
    const QRegularExpressionMatch match = leading.match(text);
    if (!match.hasMatch())
        return 0;
    // Latin-1 digits only, so strtod sees exactly the matched text; overflow gives infinity.
    return std::strtod(match.captured(1).toLatin1().constData(), nullptr);
}

} // namespace NumberReader
