#include "core/Md5.h"

#include "common/GbkCodec.h"

#include <QFile>
#include <QtEndian>

#include <bit>
#include <cstring>

namespace {

constexpr qsizetype BlockSize = 64;
constexpr qint64 FilePieceSize = 4096;

// The four rounds' functions, written with one operation fewer than the textbook forms.
inline quint32 roundF(quint32 x, quint32 y, quint32 z)
{
    return z ^ (x & (y ^ z));
}
inline quint32 roundG(quint32 x, quint32 y, quint32 z)
{
    return y ^ (z & (x ^ y));
}
inline quint32 roundH(quint32 x, quint32 y, quint32 z)
{
    return x ^ y ^ z;
}
inline quint32 roundI(quint32 x, quint32 y, quint32 z)
{
    return y ^ (x | ~z);
}

template <quint32 (*F)(quint32, quint32, quint32)>
inline void step(quint32 &a, quint32 b, quint32 c, quint32 d, quint32 x, quint32 t, int s)
{
    a = b + std::rotl(a + F(b, c, d) + x + t, s);
}

QString fileError(const char *what, const QString &path)
{
    return (QString::fromLatin1(what).leftJustified(36, QLatin1Char(' ')) + path).toLower();
}

// Digest of an open file, or the error text for a failed or short read.
QString digestOpenFile(QFile &file, const QString &path)
{
    if (file.isSequential())
        return fileError("* ERR: CANNOT GET LENGTH OF FILE", path);
    const qint64 size = file.size();
    Md5 md5;
    char piece[FilePieceSize];
    qint64 total = 0;
    qint64 got;
    while ((got = file.read(piece, FilePieceSize)) > 0) {
        md5.add(piece, got);
        total += got;
    }
    if (got < 0)
        return fileError("* ERR: CANNOT READ FILE", path);
    if (total != size)
        return fileError("* ERR: SYNC ERROR OF FILE", path);
    return md5.hexDigest();
}

} // namespace

Md5::Md5()
    : m_state { 0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476 }
{ }

void Md5::add(const char *data, qsizetype size)
{
    const auto *in = reinterpret_cast<const unsigned char *>(data);
    m_length += quint64(size);
    if (m_buffered > 0) {
        const qsizetype take = std::min<qsizetype>(size, BlockSize - m_buffered);
        std::memcpy(m_buffer + m_buffered, in, take);
        m_buffered += int(take);
        in += take;
        size -= take;
        if (m_buffered < BlockSize)
            return;
        compress(m_buffer);
        m_buffered = 0;
    }
    // Whole blocks straight from the caller's memory.
    for (; size >= BlockSize; in += BlockSize, size -= BlockSize)
        compress(in);
    std::memcpy(m_buffer, in, size);
    m_buffered = int(size);
}

QString Md5::hexDigest()
{
    const quint64 bitLength = m_length * 8;
    unsigned char padding[BlockSize + 8] = { 0x80 };
    const qsizetype padLength = (m_buffered < 56 ? 56 : 120) - m_buffered;
    qToLittleEndian<quint64>(bitLength, padding + padLength);
    add(reinterpret_cast<const char *>(padding), padLength + 8);

    unsigned char digest[16];
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<quint32>(m_state[i], digest + 4 * i);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), 16).toHex());
}

void Md5::compress(const unsigned char *block)
{
    quint32 x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = qFromLittleEndian<quint32>(block + 4 * i);
    quint32 a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];

    step<roundF>(a, b, c, d, x[0], 0xd76aa478, 7);
    step<roundF>(d, a, b, c, x[1], 0xe8c7b756, 12);
    step<roundF>(c, d, a, b, x[2], 0x242070db, 17);
    step<roundF>(b, c, d, a, x[3], 0xc1bdceee, 22);
    step<roundF>(a, b, c, d, x[4], 0xf57c0faf, 7);
    step<roundF>(d, a, b, c, x[5], 0x4787c62a, 12);
    step<roundF>(c, d, a, b, x[6], 0xa8304613, 17);
    step<roundF>(b, c, d, a, x[7], 0xfd469501, 22);
    step<roundF>(a, b, c, d, x[8], 0x698098d8, 7);
    step<roundF>(d, a, b, c, x[9], 0x8b44f7af, 12);
    step<roundF>(c, d, a, b, x[10], 0xffff5bb1, 17);
    step<roundF>(b, c, d, a, x[11], 0x895cd7be, 22);
    step<roundF>(a, b, c, d, x[12], 0x6b901122, 7);
    step<roundF>(d, a, b, c, x[13], 0xfd987193, 12);
    step<roundF>(c, d, a, b, x[14], 0xa679438e, 17);
    step<roundF>(b, c, d, a, x[15], 0x49b40821, 22);

    step<roundG>(a, b, c, d, x[1], 0xf61e2562, 5);
    step<roundG>(d, a, b, c, x[6], 0xc040b340, 9);
    step<roundG>(c, d, a, b, x[11], 0x265e5a51, 14);
    step<roundG>(b, c, d, a, x[0], 0xe9b6c7aa, 20);
    step<roundG>(a, b, c, d, x[5], 0xd62f105d, 5);
    step<roundG>(d, a, b, c, x[10], 0x02441453, 9);
    step<roundG>(c, d, a, b, x[15], 0xd8a1e681, 14);
    step<roundG>(b, c, d, a, x[4], 0xe7d3fbc8, 20);
    step<roundG>(a, b, c, d, x[9], 0x21e1cde6, 5);
    step<roundG>(d, a, b, c, x[14], 0xc33707d6, 9);
    step<roundG>(c, d, a, b, x[3], 0xf4d50d87, 14);
    step<roundG>(b, c, d, a, x[8], 0x455a14ed, 20);
    step<roundG>(a, b, c, d, x[13], 0xa9e3e905, 5);
    step<roundG>(d, a, b, c, x[2], 0xfcefa3f8, 9);
    step<roundG>(c, d, a, b, x[7], 0x676f02d9, 14);
    step<roundG>(b, c, d, a, x[12], 0x8d2a4c8a, 20);

    step<roundH>(a, b, c, d, x[5], 0xfffa3942, 4);
    step<roundH>(d, a, b, c, x[8], 0x8771f681, 11);
    step<roundH>(c, d, a, b, x[11], 0x6d9d6122, 16);
    step<roundH>(b, c, d, a, x[14], 0xfde5380c, 23);
    step<roundH>(a, b, c, d, x[1], 0xa4beea44, 4);
    step<roundH>(d, a, b, c, x[4], 0x4bdecfa9, 11);
    step<roundH>(c, d, a, b, x[7], 0xf6bb4b60, 16);
    step<roundH>(b, c, d, a, x[10], 0xbebfbc70, 23);
    step<roundH>(a, b, c, d, x[13], 0x289b7ec6, 4);
    step<roundH>(d, a, b, c, x[0], 0xeaa127fa, 11);
    step<roundH>(c, d, a, b, x[3], 0xd4ef3085, 16);
    step<roundH>(b, c, d, a, x[6], 0x04881d05, 23);
    step<roundH>(a, b, c, d, x[9], 0xd9d4d039, 4);
    step<roundH>(d, a, b, c, x[12], 0xe6db99e5, 11);
    step<roundH>(c, d, a, b, x[15], 0x1fa27cf8, 16);
    step<roundH>(b, c, d, a, x[2], 0xc4ac5665, 23);

    step<roundI>(a, b, c, d, x[0], 0xf4292244, 6);
    step<roundI>(d, a, b, c, x[7], 0x432aff97, 10);
    step<roundI>(c, d, a, b, x[14], 0xab9423a7, 15);
    step<roundI>(b, c, d, a, x[5], 0xfc93a039, 21);
    step<roundI>(a, b, c, d, x[12], 0x655b59c3, 6);
    step<roundI>(d, a, b, c, x[3], 0x8f0ccc92, 10);
    step<roundI>(c, d, a, b, x[10], 0xffeff47d, 15);
    step<roundI>(b, c, d, a, x[1], 0x85845dd1, 21);
    step<roundI>(a, b, c, d, x[8], 0x6fa87e4f, 6);
    step<roundI>(d, a, b, c, x[15], 0xfe2ce6e0, 10);
    step<roundI>(c, d, a, b, x[6], 0xa3014314, 15);
    step<roundI>(b, c, d, a, x[13], 0x4e0811a1, 21);
    step<roundI>(a, b, c, d, x[4], 0xf7537e82, 6);
    step<roundI>(d, a, b, c, x[11], 0xbd3af235, 10);
    step<roundI>(c, d, a, b, x[2], 0x2ad7d2bb, 15);
    step<roundI>(b, c, d, a, x[9], 0xeb86d391, 21);

    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
}

QString TextMd5(const QString &text)
{
    // The ANSI code page of the installations we interoperate with is GBK; ASCII maps to itself.
    Md5 md5;
    md5.add(gbk::encode(text));
    return md5.hexDigest();
}

QString FileMd5(const QString &path, const std::function<void()> &afterRead)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fileError("* ERR: CANNOT OPEN FILE", path);
    const QString result = digestOpenFile(file, path);
    file.close();
    if (afterRead)
        afterRead();
    return result;
}
