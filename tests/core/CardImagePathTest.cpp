#include "common/LineFile.h"
#include "common/ProgramFolder.h"
#include "core/CardDatabase.h"
#include "core/CardPictures.h"
#include "core/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FolderLibrary : public PictureFolderLibrary
{
public:
    QString GetCardImgDir() override { return cardFolder; }
    void SetCardImgDir(const QString &folder) override { told.append(folder); }
    QString GetDIYCardImgDir() override { return {}; }

    QString cardFolder;
    QStringList told;
};

QString backslashed(QString path)
{
    return path.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

// A picture folder written the Windows way must find the same pictures as one written with
// "/": the folder check and the table's look-up both go by the folder as loaded.
class CardImagePathTest : public ::testing::Test
{
protected:
    CardImagePathTest()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("prog/data"));
        for (const char *file : { "own/1.jpg", "own/2.jpg", "lib/1.jpg", "lib/2.jpg" }) {
            QDir(m_dir.path()).mkpath(QString::fromLatin1(file).section(QLatin1Char('/'), 0, 0));
            QFile picture(m_dir.filePath(QString::fromLatin1(file)));
            EXPECT_TRUE(picture.open(QIODevice::WriteOnly));
        }
        QDir(m_dir.path()).mkpath(QStringLiteral("empty"));
        EXPECT_EQ(m_cards.load({ QStringLiteral("[甲]陷阱种类：普通"), QString(), QStringLiteral("[乙]魔法种类：普通"),
                                   QString() },
                      {}, {}),
            QString());
    }

    QString at(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    ProgramFolder folder() const { return ProgramFolder(at("prog")); }

    Settings load(const QString &stored)
    {
        EXPECT_TRUE(LineFile::write(
            at("prog/data/vkaconfig.ini"), { QStringLiteral("[Config]"), QStringLiteral("CardImagePath=") + stored }));
        Settings settings;
        LoadSettings(settings, folder(), library);
        return settings;
    }

    QString picture(const Settings &settings, int number) const
    {
        return QDir::cleanPath(CardPicturePath(m_cards, folder(), settings.CardImagePath, number));
    }

    FolderLibrary library;

private:
    QTemporaryDir m_dir;
    CardDatabase m_cards;
};

TEST_F(CardImagePathTest, BackslashedFoldersFindTheirPictures)
{
    const struct
    {
        const char *name;
        QString stored;
        QString libraryFolder;
        QString folder;
        QStringList told;
    } cases[] = {
        { "own folder with backslashes", backslashed(at("own")), QString(), at("own"), { at("own") } },
        { "own folder with a trailing backslash", backslashed(at("own")) + QLatin1Char('\\'), QString(),
            at("own") + QLatin1Char('/'), { at("own") + QLatin1Char('/') } },
        { "library folder with backslashes", backslashed(at("empty")), backslashed(at("lib")), at("lib"), {} },
        { "nothing stored, library with backslashes", QString(), backslashed(at("lib")), at("lib"), {} },
    };
    for (const auto &c : cases) {
        library = FolderLibrary();
        library.cardFolder = c.libraryFolder;
        const Settings settings = load(c.stored);
        EXPECT_EQ(settings.CardImagePath, c.folder) << c.name;
        EXPECT_EQ(library.told, c.told) << c.name;
        EXPECT_EQ(picture(settings, 2), QDir::cleanPath(c.folder + QStringLiteral("/2.jpg"))) << c.name;
    }
}

} // namespace
