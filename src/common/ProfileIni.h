#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// An INI file read and written the way Windows' profile-string functions do it: GBK bytes,
// CR LF lines, "[section]" and "key=value" matched ignoring case, blanks around names and
// values trimmed. Works on the bytes so that lines it does not change are kept exactly,
// whatever they hold.
class ProfileIni
{
public:
    // A read gives at most this many characters, as the fixed read buffer did.
    static constexpr qsizetype MaxValueLength = 255;

    // Loads the file; a missing or unreadable file reads as empty.
    explicit ProfileIni(QString path);

    // The value of key in section, cut at the first NUL and to MaxValueLength characters;
    // fallback when the section or key is missing.
    QString read(const QString &section, const QString &key, const QString &fallback = QString()) const;

    // Changes the key in place, or adds it after the section's last key, or appends the
    // section at the end; other lines keep their bytes and order. Memory only until save().
    // A line break (CR LF or LF) in the section, key or value is written as one blank, so
    // that nothing written can add lines of its own.
    void set(const QString &section, const QString &key, const QString &value);

    // The names of the section's keys, in file order; empty when there is no such section.
    QStringList keys(const QString &section) const;

    // Removes the key's line; nothing when it is not there. Memory only until save().
    void remove(const QString &section, const QString &key);

    // Writes the whole file atomically. On failure returns false and sets *error.
    bool save(QString *error = nullptr) const;

    // set() followed by save().
    bool write(const QString &section, const QString &key, const QString &value, QString *error = nullptr);

    // A read from another file, loaded for this one look-up.
    static QString readFile(
        const QString &path, const QString &section, const QString &key, const QString &fallback = QString());

private:
    struct Line
    {
        enum Kind { Other, Section, Key };
        QByteArray bytes; // without the line end
        Kind kind = Other;
        QString name; // section or key name, trimmed and decoded
        qsizetype valueStart = 0; // key lines: the byte after "="
    };

    static Line parse(QByteArray bytes);
    qsizetype findSection(const QString &section) const;
    qsizetype findKey(qsizetype sectionLine, const QString &key) const;
    qsizetype sectionEnd(qsizetype sectionLine) const;

    QString m_path;
    QList<Line> m_lines;
};
