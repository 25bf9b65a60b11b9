#pragma once

#include <QString>

#include <optional>

// Two ways to read a number typed by a person or sent by a peer.
namespace NumberReader {

// Lenient: leading blanks, an optional sign and the leading digits count; no digits give 0.
// Saturates at the 64-bit range instead of overflowing.
qint64 lenient(const QString &text);

// Lenient decimal: leading blanks and tabs, an optional sign, digits with a fraction and an
// exponent; no number gives 0, a number too large for a double gives infinity.
double decimal(const QString &text);

// Strict: the whole text (blanks around it allowed) is an optional sign and digits, and the
// value lies in [min, max]; anything else gives nothing.
std::optional<qint64> strict(const QString &text, qint64 min, qint64 max);

} // namespace NumberReader
