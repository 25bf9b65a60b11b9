#pragma once

#include <QByteArray>
#include <QString>

// The file operations of the deck folder: reading a file to import, copying, renaming and
// deleting deck files. Every write goes to a temporary file that is renamed over the target,
// so a failure never leaves half a deck or loses the one that was there.
namespace DeckFiles {

// Decks are short texts; anything larger is not a deck and is not read whole.
constexpr qint64 MaxImportBytes = 1024 * 1024;

// The deck name a file brings: its name after the last "/" or "\", without what follows its
// last ".". "" when nothing is left.
QString nameFromPath(const QString &path);

enum class ReadResult { Read, Unreadable, TooLarge };
// The whole file, when it can be opened and holds at most limit bytes.
ReadResult readLimited(const QString &path, QByteArray *bytes, qint64 limit = MaxImportBytes);

// True when both paths name the same existing file.
bool sameFile(const QString &a, const QString &b);

// Writes the bytes as the file at path, replacing it only once they are all written.
bool writeFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);
// Copies the file byte for byte; the destination is replaced only when the copy is complete.
bool copyFile(const QString &from, const QString &to, QString *error = nullptr);
// Gives a deck file its new name; never replaces a file that already has it.
bool renameFile(const QString &from, const QString &to, QString *error = nullptr);

} // namespace DeckFiles
