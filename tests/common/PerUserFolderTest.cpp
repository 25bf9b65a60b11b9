#include "common/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An installed program folder (two programs, sealed data, a help file) and a home for the
// player's per-user folder. Whether the program folder counts as writable is the test's choice:
// permissions cannot show it when the tests run as root.
class PerUserFolderTest : public ::testing::Test
{
protected:
    QTemporaryDir installed;
    QTemporaryDir home;
    QString perUser = home.filePath(QStringLiteral("share/varkona"));
    QString error;

    void SetUp() override
    {
        write(QStringLiteral("Varkona"),
            "\x7f"
            "ELF duel",
            true);
        write(QStringLiteral("VKA_DIY卡片制作工具"),
            "\x7f"
            "ELF maker",
            true);
        write(QStringLiteral("VKA_DIY卡片功能使用说明.TXT"), "help\r\n");
        write(QStringLiteral("攻击自定语.txt"), "[甲]\r\n");
        write(QStringLiteral("data/sysdata.dll"), "digests\r\n");
        write(QStringLiteral("data/allcards.dll"), "\xb6\xd4\xbb\xb0\r\n");
        write(QStringLiteral("data/frm/xingye/CardBack.jpg"), QByteArray("\xff\xd8\x00\x01", 4));
        write(QStringLiteral("data/deck/烈焰战团.deck"), "[甲]\r\n");
        QDir(installed.path()).mkpath(QStringLiteral("data/diyimg"));
        // Installed data is read-only; the player's copy must not be.
        QFile::setPermissions(
            installed.filePath(QStringLiteral("data/allcards.dll")), QFile::ReadOwner | QFile::ReadOther);
    }

    void write(const QString &relative, const QByteArray &bytes, bool executable = false) const
    {
        const QString path = installed.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFile::ExeOwner);
    }

    ProgramFolder choose(bool writable)
    {
        return ProgramFolder::choose(
            installed.path(), perUser, [writable](const QString &) { return writable; }, &error);
    }

    // Every file and folder under root, with the bytes of the files.
    static QMap<QString, QByteArray> contents(const QString &root)
    {
        QMap<QString, QByteArray> found;
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            found[QDir(root).relativeFilePath(path)] = file.open(QIODevice::ReadOnly) ? file.readAll() : "<folder>";
        }
        return found;
    }
};

TEST_F(PerUserFolderTest, AWritableProgramFolderIsUsedAsItIs)
{
    QDir().mkpath(perUser);
    const ProgramFolder folder = choose(true);
    EXPECT_EQ(folder.root(), QDir::cleanPath(installed.path()));
    EXPECT_EQ(folder.programs(), folder.root());
    EXPECT_FALSE(folder.isPerUser());
    EXPECT_EQ(folder.describe(), QStringLiteral("程序文件夹：") + folder.root());
    EXPECT_TRUE(QDir(perUser).isEmpty());
}

TEST_F(PerUserFolderTest, TheFirstStartCopiesEverythingButTheProgramsIntoAWritableFolder)
{
    const QMap<QString, QByteArray> before = contents(installed.path());
    const ProgramFolder folder = choose(false);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(folder.root(), perUser);
    EXPECT_EQ(folder.programs(), QDir::cleanPath(installed.path()));
    EXPECT_TRUE(folder.isPerUser());
    EXPECT_EQ(folder.describe(),
        QStringLiteral("个人文件夹：") + perUser + QStringLiteral("（程序文件夹不可写：") + folder.programs()
            + QStringLiteral("）"));

    QMap<QString, QByteArray> expected = before;
    expected.remove(QStringLiteral("Varkona"));
    expected.remove(QStringLiteral("VKA_DIY卡片制作工具"));
    EXPECT_EQ(contents(perUser), expected);
    EXPECT_EQ(contents(installed.path()), before);
    EXPECT_TRUE(QFile::permissions(perUser + QStringLiteral("/data/allcards.dll")) & QFile::WriteOwner);
    // Nothing of the half-made copy is left beside it.
    EXPECT_EQ(QDir(home.filePath(QStringLiteral("share"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("varkona") });
}

TEST_F(PerUserFolderTest, AnExistingPerUserFolderIsNeverRefilled)
{
    ASSERT_EQ(choose(false).root(), perUser);
    // The player's own files, and a folder damaged since: digests gone, card file unreadable.
    QFile::remove(perUser + QStringLiteral("/data/sysdata.dll"));
    QFile::remove(perUser + QStringLiteral("/data/allcards.dll"));
    QDir().mkpath(perUser + QStringLiteral("/data/allcards.dll"));
    QFile deck(perUser + QStringLiteral("/data/deck/烈焰战团.deck"));
    ASSERT_TRUE(deck.open(QIODevice::WriteOnly));
    deck.write("[乙]\r\n[乙]\r\n");
    deck.close();
    const QMap<QString, QByteArray> damaged = contents(perUser);

    const ProgramFolder again = choose(false);
    EXPECT_EQ(again.root(), perUser);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(contents(perUser), damaged);
}

TEST_F(PerUserFolderTest, WhenNoCopyCanBeMadeTheProgramFolderIsUsedAndTheReasonGiven)
{
    // A file where the per-user folder's parent should be.
    QFile blocker(home.filePath(QStringLiteral("share")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const ProgramFolder folder = choose(false);
    EXPECT_EQ(folder.root(), QDir::cleanPath(installed.path()));
    EXPECT_FALSE(folder.isPerUser());
    EXPECT_FALSE(error.isEmpty());
}

TEST(PerUserRootTest, FollowsXdgDataHomeWhenItIsAbsolute)
{
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QString fallback = QDir::homePath() + QStringLiteral("/.local/share/varkona");
    const struct
    {
        const char *value; // nullptr: unset
        QString expected;
    } cases[] = {
        { "/srv/games/data", QStringLiteral("/srv/games/data/varkona") },
        { "/srv/games/data/", QStringLiteral("/srv/games/data/varkona") },
        { "relative/data", fallback },
        { "", fallback },
        { nullptr, fallback },
    };
    for (const auto &c : cases) {
        if (c.value)
            qputenv("XDG_DATA_HOME", c.value);
        else
            qunsetenv("XDG_DATA_HOME");
        EXPECT_EQ(ProgramFolder::perUserRoot(), c.expected) << (c.value ? c.value : "(unset)");
    }
    if (wasSet)
        qputenv("XDG_DATA_HOME", saved);
    else
        qunsetenv("XDG_DATA_HOME");
}

} // namespace
