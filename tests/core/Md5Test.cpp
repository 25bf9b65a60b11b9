#include "core/Md5.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString oracle(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

QByteArray patterned(qsizetype size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        data[i] = char((i * 131 + i / 251) & 0xff);
    return data;
}

TEST(Md5, TextMd5MatchesRfc1321TestSuite)
{
    const struct
    {
        const char *text;
        const char *digest;
    } cases[] = {
        { "", "d41d8cd98f00b204e9800998ecf8427e" },
        { "a", "0cc175b9c0f1b6a831c399e269772661" },
        { "abc", "900150983cd24fb0d6963f7d28e17f72" },
        { "message digest", "f96b697d7cb7938d525a2f31aaf161d0" },
        { "abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b" },
        { "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f" },
        { "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
            "57edf4a22be3c955ac49da2e2107b67a" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextMd5(QString::fromLatin1(c.text)), QString::fromLatin1(c.digest));
    }
}

TEST(Md5, AnyFeedingAroundPaddingBoundariesMatchesWholeBuffer)
{
    // Lengths either side of where the bit count no longer fits the last block.
    for (qsizetype size : { 55, 56, 57, 63, 64, 65, 119, 120, 121, 128, 1000 }) {
        const QByteArray data = patterned(size);
        for (qsizetype piece : { 1, 7, 63, 64, 65, 4096 }) {
            SCOPED_TRACE(testing::Message() << "size " << size << " piece " << piece);
            Md5 md5;
            for (qsizetype at = 0; at < size; at += piece)
                md5.add(data.mid(at, piece));
            EXPECT_EQ(md5.hexDigest(), oracle(data));
        }
    }
}

class FileMd5Test : public testing::Test
{
protected:
    QString write(const QString &name, const QByteArray &data)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return path;
    }

    QTemporaryDir m_dir;
};

TEST_F(FileMd5Test, DigestsFileBytesAcrossPieces)
{
    for (qsizetype size : { 0, 1, 4096, 4096 * 3 + 37, 100000 }) {
        SCOPED_TRACE(size);
        const QByteArray data = patterned(size);
        EXPECT_EQ(FileMd5(write(QStringLiteral("data%1.dll").arg(size), data)), oracle(data));
    }
    EXPECT_EQ(FileMd5(write(QStringLiteral("empty.dll"), {})), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
}

TEST_F(FileMd5Test, FailuresGiveLowerCasedPaddedErrorAndName)
{
    const QString missing = m_dir.filePath(QStringLiteral("Data/AllCards.DLL"));
    const struct
    {
        QString path;
        const char *error; // padded to 36 characters
    } cases[] = {
        { missing, "* ERR: CANNOT OPEN FILE             " },
        { m_dir.path(), "* ERR: CANNOT OPEN FILE             " },
        // A device has no length to check the read against.
        { QStringLiteral("/dev/null"), "* ERR: CANNOT GET LENGTH OF FILE    " },
        // Reading at offset 0 of a process's memory fails.
        { QStringLiteral("/proc/self/mem"), "* ERR: CANNOT READ FILE             " },
        // Stated as empty, yet it has content.
        { QStringLiteral("/proc/self/status"), "* ERR: SYNC ERROR OF FILE           " },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ASSERT_EQ(qstrlen(c.error), 36u);
        EXPECT_EQ(FileMd5(c.path), (QString::fromLatin1(c.error) + c.path).toLower());
    }
}

TEST_F(FileMd5Test, LetsPendingEventsRun)
{
    const QString path = write(QStringLiteral("f.dll"), "abc");
    bool ran = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&ran] { ran = true; }, Qt::QueuedConnection);
    EXPECT_EQ(
        FileMd5(path, [] { QCoreApplication::processEvents(); }), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_TRUE(ran);
}

} // namespace
