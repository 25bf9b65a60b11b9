#include "records/SaveFile.h"

#include "core/TextCipher.h"

#include <QFile>

namespace SaveFile {

QByteArray encode(const QStringList &records, const QString &key)
{
    QByteArray bytes;
    for (const QString &record : records) {
        bytes.append(TextCipher(record, 1, key).toLatin1());
        bytes.append("\r\n", 2);
    }
    return bytes;
}

Decoding decode(const QByteArray &bytes, const QString &key)
{
    Decoding decoding;
    if (bytes.size() > MaxBytes) {
        decoding.error = QStringLiteral("文件过大");
        return decoding;
    }
    QList<QByteArray> lines = bytes.split('\n');
    // The text ends with CR LF, which leaves nothing after the last line feed.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        if (line.endsWith('\r'))
            line.chop(1);
        QString record;
        if (!line.isEmpty()) {
            record = TextCipher(QString::fromLatin1(line), 0, key);
            if (record.isEmpty()) {
                decoding.error = QStringLiteral("无法解密");
                decoding.line = int(i + 1);
                decoding.records.clear();
                return decoding;
            }
        }
        decoding.records.append(record);
    }
    return decoding;
}

Decoding read(const QString &path, const QString &key)
{
    Decoding decoding;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        decoding.error = QStringLiteral("无法打开文件");
        return decoding;
    }
    // One byte more than allowed tells a file that is too big from one that just fits, also
    // where the size is not known beforehand.
    const QByteArray bytes = file.read(MaxBytes + 1);
    if (bytes.size() > MaxBytes) {
        decoding.error = QStringLiteral("文件过大");
        return decoding;
    }
    return decode(bytes, key);
}

} // namespace SaveFile
