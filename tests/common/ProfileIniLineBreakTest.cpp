#include "common/GbkCodec.h"
#include "common/ProfileIni.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A settings file whose [Config] already names no deck editor; a value with a line break
// must not be able to name one.
class ProfileIniLineBreakTest : public ::testing::Test
{
protected:
    ProfileIniLineBreakTest() { reset(); }

    void reset() const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Config]\r\nDefaultSetName=old\r\n");
    }

    QString path() const { return m_dir.filePath(QStringLiteral("vkaconfig.ini")); }

    QByteArray bytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
};

TEST_F(ProfileIniLineBreakTest, ALineFeedInsideAValueBecomesABlankAndAddsNoLine)
{
    const struct
    {
        const char *name;
        QString key; // changed in place when it exists, added otherwise
        QString value;
        QByteArray file;
    } cases[] = {
        { "LF in a changed value", QStringLiteral("DefaultSetName"), QStringLiteral("甲\nCardEditTool=evil.exe"),
            "[Config]\r\nDefaultSetName=" + gbk::encode(QStringLiteral("甲")) + " CardEditTool=evil.exe\r\n" },
        { "CR LF in an added value", QStringLiteral("DeckSavePath"), QStringLiteral("a\r\nCardEditTool=x"),
            "[Config]\r\nDefaultSetName=old\r\nDeckSavePath=a CardEditTool=x\r\n" },
        { "lone CRs end no line and stay", QStringLiteral("DefaultSetName"), QStringLiteral("a\r[Other]\rk=v"),
            "[Config]\r\nDefaultSetName=a\r[Other]\rk=v\r\n" },
        { "breaks in the key", QStringLiteral("New\nCardEditTool"), QStringLiteral("x"),
            "[Config]\r\nDefaultSetName=old\r\nNew CardEditTool=x\r\n" },
        { "trailing break", QStringLiteral("DefaultSetName"), QStringLiteral("乙\r\n"),
            "[Config]\r\nDefaultSetName=" + gbk::encode(QStringLiteral("乙")) + " \r\n" },
    };
    for (const auto &c : cases) {
        reset();
        ProfileIni ini(path());
        ASSERT_TRUE(ini.write(QStringLiteral("Config"), c.key, c.value)) << c.name;
        EXPECT_EQ(bytes(), c.file) << c.name;
        const ProfileIni reread(path());
        EXPECT_EQ(reread.read(QStringLiteral("Config"), QStringLiteral("CardEditTool"), QStringLiteral("(none)")),
            QStringLiteral("(none)"))
            << c.name;
        EXPECT_EQ(reread.read(QStringLiteral("Other"), QStringLiteral("k"), QStringLiteral("(none)")),
            QStringLiteral("(none)"))
            << c.name;
    }
}

TEST_F(ProfileIniLineBreakTest, ABreakInANewSectionNameAddsNoSection)
{
    ProfileIni ini(path());
    ASSERT_TRUE(ini.write(QStringLiteral("New]\n[Config"), QStringLiteral("CardEditTool"), QStringLiteral("evil")));
    EXPECT_EQ(bytes(), QByteArray("[Config]\r\nDefaultSetName=old\r\n[New] [Config]\r\nCardEditTool=evil\r\n"));
    EXPECT_EQ(
        ProfileIni(path()).read(QStringLiteral("Config"), QStringLiteral("CardEditTool"), QStringLiteral("(none)")),
        QStringLiteral("(none)"));
}

} // namespace
