#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A save file's lines: each the upper-case hex of one record enciphered with the save-file
// key, lines ending in CR LF; an empty record is an empty line.
namespace SaveFile {

// Files above this size are not read: the fullest table makes well under a megabyte.
constexpr qint64 MaxBytes = 4 * 1024 * 1024;

QByteArray encode(const QStringList &records, const QString &key);

struct Decoding
{
    QStringList records;
    // Why the file is refused, "" when every line deciphered; line counts from 1.
    QString error;
    int line = 0;
    bool ok() const { return error.isEmpty(); }
};

// Every line must decipher: a line that does not (not hex, damaged, another key) makes the
// whole file unusable rather than quietly dropping a card.
Decoding decode(const QByteArray &bytes, const QString &key);
// decode() of the file at path, read only when it is not above MaxBytes.
Decoding read(const QString &path, const QString &key);

} // namespace SaveFile
