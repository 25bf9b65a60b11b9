#include "common/ProfileIni.h"

#include "common/GbkCodec.h"
#include "common/LineFile.h"

#include <QFile>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Blanks are single bytes below every GBK trail byte, so trimming bytes never splits a character.
QByteArray trimmed(const QByteArray &bytes)
{
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && isBlank(bytes.at(begin)))
        ++begin;
    while (end > begin && isBlank(bytes.at(end - 1)))
        --end;
    return bytes.mid(begin, end - begin);
}

QList<QByteArray> splitLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype lf = bytes.indexOf('\n', start);
        const qsizetype end = lf < 0 ? bytes.size() : lf;
        qsizetype len = end - start;
        if (lf >= 0 && len > 0 && bytes.at(end - 1) == '\r')
            --len;
        lines.append(bytes.mid(start, len));
        if (lf < 0)
            break;
        start = lf + 1;
    }
    return lines;
}

// A name or value written into the file must stay on its own line: a line feed inside it
// would start a line of its own, which the next read takes for a key or a section (a deck
// name carrying "\nCardEditTool=..." would otherwise name the deck editor). Each break (CR LF
// or LF) becomes one blank, so the words stay apart and nothing after the break is lost. A
// lone CR ends no line, here or for the profile functions, and is kept like any other byte.
QString oneLine(const QString &text)
{
    if (!text.contains(QLatin1Char('\n')))
        return text;
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

ProfileIni::ProfileIni(QString path)
    : m_path(std::move(path))
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> lines = splitLines(file.readAll());
    m_lines.reserve(lines.size());
    for (const QByteArray &line : lines)
        m_lines.append(parse(line));
}

ProfileIni::Line ProfileIni::parse(QByteArray bytes)
{
    Line line;
    line.bytes = std::move(bytes);
    const QByteArray &b = line.bytes;
    qsizetype start = 0;
    while (start < b.size() && isBlank(b.at(start)))
        ++start;
    if (start < b.size() && b.at(start) == '[') {
        // The name runs to the last "]" of the line; without one the line is no header.
        const qsizetype close = b.lastIndexOf(']');
        if (close > start) {
            line.kind = Line::Section;
            line.name = gbk::decode(trimmed(b.mid(start + 1, close - start - 1)));
            return line;
        }
    }
    const qsizetype equals = b.indexOf('=', start);
    if (equals >= 0) {
        line.kind = Line::Key;
        line.name = gbk::decode(trimmed(b.mid(start, equals - start)));
        line.valueStart = equals + 1;
    }
    return line;
}

qsizetype ProfileIni::findSection(const QString &section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (m_lines.at(i).kind == Line::Section && sameName(m_lines.at(i).name, section))
            return i;
    }
    return -1;
}

qsizetype ProfileIni::sectionEnd(qsizetype sectionLine) const
{
    qsizetype i = sectionLine + 1;
    while (i < m_lines.size() && m_lines.at(i).kind != Line::Section)
        ++i;
    return i;
}

qsizetype ProfileIni::findKey(qsizetype sectionLine, const QString &key) const
{
    const qsizetype end = sectionEnd(sectionLine);
    for (qsizetype i = sectionLine + 1; i < end; ++i) {
        if (m_lines.at(i).kind == Line::Key && sameName(m_lines.at(i).name, key))
            return i;
    }
    return -1;
}

QString ProfileIni::read(const QString &section, const QString &key, const QString &fallback) const
{
    const qsizetype sectionLine = findSection(section);
    const qsizetype keyLine = sectionLine < 0 ? -1 : findKey(sectionLine, key);
    if (keyLine < 0)
        return fallback;
    const Line &line = m_lines.at(keyLine);
    QByteArray value = line.bytes.mid(line.valueStart);
    const qsizetype nul = value.indexOf('\0');
    if (nul >= 0)
        value.truncate(nul);
    value = trimmed(value);
    // A GBK character takes at most two bytes: twice the limit in bytes is always enough.
    const bool cut = value.size() > 2 * MaxValueLength;
    QString text = gbk::decode(value.left(2 * MaxValueLength));
    // The decoder drops an unfinished character at the end, which can uncover a blank.
    if (!cut) {
        while (!text.isEmpty() && text.back().unicode() < 0x80 && isBlank(char(text.back().unicode())))
            text.chop(1);
    }
    return text.left(MaxValueLength);
}

void ProfileIni::set(const QString &rawSection, const QString &rawKey, const QString &value)
{
    const QString section = oneLine(rawSection);
    const QString key = oneLine(rawKey);
    const QByteArray encodedValue = gbk::encode(oneLine(value));
    const qsizetype sectionLine = findSection(section);
    if (sectionLine < 0) {
        m_lines.append(parse('[' + gbk::encode(section) + ']'));
        m_lines.append(parse(gbk::encode(key) + '=' + encodedValue));
        return;
    }
    const qsizetype keyLine = findKey(sectionLine, key);
    if (keyLine >= 0) {
        // The name and the blanks around "=" keep their spelling; only the value changes.
        Line &line = m_lines[keyLine];
        qsizetype valueAt = line.valueStart;
        while (valueAt < line.bytes.size() && isBlank(line.bytes.at(valueAt)))
            ++valueAt;
        line.bytes = line.bytes.left(valueAt) + encodedValue;
        return;
    }
    // A new key goes after the section's last non-blank line, before any blank lines that
    // separate it from the next section.
    qsizetype insertAt = sectionLine + 1;
    const qsizetype end = sectionEnd(sectionLine);
    for (qsizetype i = sectionLine + 1; i < end; ++i) {
        if (!trimmed(m_lines.at(i).bytes).isEmpty())
            insertAt = i + 1;
    }
    m_lines.insert(insertAt, parse(gbk::encode(key) + '=' + encodedValue));
}

QStringList ProfileIni::keys(const QString &section) const
{
    QStringList names;
    const qsizetype sectionLine = findSection(section);
    if (sectionLine < 0)
        return names;
    const qsizetype end = sectionEnd(sectionLine);
    for (qsizetype i = sectionLine + 1; i < end; ++i) {
        if (m_lines.at(i).kind == Line::Key)
            names.append(m_lines.at(i).name);
    }
    return names;
}

void ProfileIni::remove(const QString &section, const QString &key)
{
    const qsizetype sectionLine = findSection(section);
    const qsizetype keyLine = sectionLine < 0 ? -1 : findKey(sectionLine, key);
    if (keyLine >= 0)
        m_lines.removeAt(keyLine);
}

bool ProfileIni::save(QString *error) const
{
    QByteArray bytes;
    for (const Line &line : m_lines) {
        bytes.append(line.bytes);
        bytes.append("\r\n", 2);
    }
    return LineFile::writeBytes(m_path, bytes, error);
}

bool ProfileIni::write(const QString &section, const QString &key, const QString &value, QString *error)
{
    set(section, key, value);
    return save(error);
}

QString ProfileIni::readFile(const QString &path, const QString &section, const QString &key, const QString &fallback)
{
    return ProfileIni(path).read(section, key, fallback);
}
