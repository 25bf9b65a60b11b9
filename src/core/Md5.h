#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// MD5 (RFC 1321), fed piece by piece.
class Md5
{
public:
    Md5();
    void add(const char *data, qsizetype size);
    void add(const QByteArray &data) { add(data.constData(), data.size()); }
    // Lower-case hex digest; the object must not be fed afterwards.
    QString hexDigest();

private:
    void compress(const unsigned char *block);

    quint32 m_state[4];
    quint64 m_length = 0; // bytes fed so far
    unsigned char m_buffer[64];
    int m_buffered = 0;
};

// Digest of a text, one byte per character (its code in the ANSI code page; texts digested
// here are ASCII).
QString TextMd5(const QString &text);

// Digest of a file's bytes, read in 4096-byte pieces; or, lower-cased, an error text padded
// to 36 characters followed by the file's name.
// afterRead runs once the file is read (start-up lets its splash window repaint there).
QString FileMd5(const QString &path, const std::function<void()> &afterRead = {});
