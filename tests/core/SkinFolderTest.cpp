#include "common/LineFile.h"
#include "common/ProgramFolder.h"
#include "core/SkinPicture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A skin definition names its picture folder; pictures lie in the skin's folder, among the
// shared ones and, as bait, in the program folder and beside it.
class SkinFolderTest : public ::testing::Test
{
protected:
    SkinFolderTest()
    {
        for (const char *file :
            { "prog/Data/frm/frmmain.bmp", "prog/Data/frm/A/frmmain.jpg", "prog/frmmain.jpg", "outside/frmmain.jpg" }) {
            const QString path = m_dir.filePath(QString::fromLatin1(file));
            QDir().mkpath(QFileInfo(path).path());
            QFile picture(path);
            EXPECT_TRUE(picture.open(QIODevice::WriteOnly));
        }
    }

    QString picture(const QString &skinFolder) const
    {
        EXPECT_TRUE(LineFile::write(m_dir.filePath(QStringLiteral("prog/Data/frm/甲.ini")),
            { QStringLiteral("[Skins]"), QStringLiteral("Name=甲"), QStringLiteral("Author=乙"),
                QStringLiteral("foloder=") + skinFolder }));
        const QString path = SkinPicture(
            ProgramFolder(m_dir.filePath(QStringLiteral("prog"))), QStringLiteral("甲"), QStringLiteral("frmmain"));
        return path.isEmpty() ? QString() : QDir(m_dir.path()).relativeFilePath(path);
    }

private:
    QTemporaryDir m_dir;
};

TEST_F(SkinFolderTest, TheSkinFolderMustBeAPlainName)
{
    const struct
    {
        const char *folder;
        const char *expected;
    } cases[] = {
        { "A", "prog/Data/frm/A/frmmain.jpg" },
        { "", "prog/Data/frm/frmmain.bmp" },
        { "..\\..", "" },
        { "../..", "" },
        { "..\\..\\..\\outside", "" },
        { "A/../../..", "" },
        { "A\\..", "" },
        { "..", "" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(picture(QString::fromLatin1(c.folder)), QString::fromLatin1(c.expected)) << c.folder;
}

} // namespace
