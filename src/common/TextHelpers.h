#pragma once

#include <QString>

// The line break of every file and of the wire.
inline const QString CrLf = QStringLiteral("\r\n");

// The text after the first a and before the next b that starts after a's first character;
// empty when either is missing.
QString TextBetween(const QString &text, const QString &a, const QString &b);

// The text up to and including the first a, followed by the text from the last character of
// the next b on (the part between them removed); unchanged when either is missing.
QString ClearBetween(const QString &text, const QString &a, const QString &b);

// How often piece occurs in text (non-overlapping, as removing every occurrence counts them).
int CountOf(const QString &text, const QString &piece);
