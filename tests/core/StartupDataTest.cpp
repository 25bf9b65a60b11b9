#include "core/StartupData.h"
#include "common/LineFile.h"
#include "core/DigestList.h"
#include "core/ForbidFile.h"

#include <QFile>

#include "TestInstallation.h"

#include <gtest/gtest.h>

namespace {

QString checkedLoad(const TestInstallation &install, StartupData &data)
{
    return data.loadCheckedData(install.folder(), DataSecrets::defaults());
}

QString checkedLoad(const TestInstallation &install)
{
    StartupData data;
    return checkedLoad(install, data);
}

TEST(StartupDataTest, ValidInstallationLoads)
{
    TestInstallation install;
    StartupData data;
    EXPECT_EQ(checkedLoad(install, data), QString());
    EXPECT_EQ(data.DataVersion, TestInstallation::DataVersion);
    EXPECT_EQ(data.forbidden.ForbidTitle, QStringLiteral("2009年3月1日禁卡表"));
    EXPECT_EQ(data.cards.cardCount(), 5);
    EXPECT_EQ(data.cards.DiyStart(), 8);
}

TEST(StartupDataTest, TheCallerRunsItsStepAfterEachDigestedFile)
{
    // The program lets its splash window paint there.
    TestInstallation install;
    StartupData data;
    int steps = 0;
    EXPECT_EQ(data.loadCheckedData(install.folder(), DataSecrets::defaults(), [&steps] { ++steps; }), QString());
    EXPECT_EQ(steps, 3);
}

TEST(StartupDataTest, AnyChangedProtectedFileFailsTheDigests)
{
    for (const char *suffix : { "/data/config.dll", "/data/forbid.dll", "/data/allcards.dll" }) {
        TestInstallation install;
        QByteArray bytes = install.readBytes(QString::fromLatin1(suffix));
        bytes[0] = char(bytes[0] ^ 1);
        install.writeBytes(QString::fromLatin1(suffix), bytes);
        EXPECT_EQ(checkedLoad(install), StartupData::IncompleteMessage) << suffix;
    }
}

TEST(StartupDataTest, MissingOrShortDigestListFails)
{
    TestInstallation missing;
    QFile::remove(missing.path(QStringLiteral("/data/sysdata.dll")));
    EXPECT_EQ(checkedLoad(missing), StartupData::IncompleteMessage);

    TestInstallation shortList;
    shortList.writeLines(QStringLiteral("/data/sysdata.dll"), { QStringLiteral("a"), QStringLiteral("b") });
    EXPECT_EQ(checkedLoad(shortList), StartupData::IncompleteMessage);

    TestInstallation noCards;
    QFile::remove(noCards.path(QStringLiteral("/data/allcards.dll")));
    EXPECT_EQ(checkedLoad(noCards), StartupData::IncompleteMessage);
}

TEST(StartupDataTest, DiyFileIsNotProtected)
{
    TestInstallation install;
    install.writeLines(
        QStringLiteral("/data/diycards.dll"), { QStringLiteral("[戊]"), QStringLiteral("陷阱种类：普通,效果：变了") });
    StartupData data;
    EXPECT_EQ(checkedLoad(install, data), QString());
    EXPECT_EQ(data.cards.FindCard(QStringLiteral("[戊]")), 5);
}

TEST(StartupDataTest, OnlyTheFirstTwelveCharactersOfTheVersionLineCount)
{
    TestInstallation install;
    QStringList lines = LineFile::read(install.path(QStringLiteral("/data/sysdata.dll"))).value();
    lines[4] = lines[4] + QStringLiteral(" 后面的字不算");
    install.writeLines(QStringLiteral("/data/sysdata.dll"), lines);
    EXPECT_EQ(checkedLoad(install), QString());

    lines[4][0] = QLatin1Char('X');
    install.writeLines(QStringLiteral("/data/sysdata.dll"), lines);
    EXPECT_EQ(checkedLoad(install), StartupData::IncompleteMessage);
}

TEST(StartupDataTest, ForbiddenListTitleMustFitInTwelveCharacters)
{
    const struct
    {
        const char *text;
        bool accepted;
    } cases[] = {
        { "2009年3月1日禁卡表#,[甲],#", true },
        { "2009年10月1日禁卡表#,[甲],#", false },
        { "2009年3月1号禁卡表#,[甲],#", false },
        { "禁卡表", false },
    };
    for (const auto &c : cases) {
        TestInstallation install;
        install.writeForbid(QString::fromUtf8(c.text));
        install.seal();
        EXPECT_EQ(checkedLoad(install), c.accepted ? QString() : StartupData::BadForbidListMessage) << c.text;
    }
}

TEST(StartupDataTest, ForbiddenListUnderAnotherKeyIsRefused)
{
    TestInstallation install;
    DataSecrets other = DataSecrets::defaults();
    other.forbidKey = QStringLiteral("OtherKey");
    ForbidFile::write(install.folder(), other, TestInstallation::DefaultForbidText);
    install.seal();
    EXPECT_EQ(checkedLoad(install), StartupData::BadForbidListMessage);
}

TEST(StartupDataTest, SealKeepsTwelveCharacterVersion)
{
    TestInstallation install;
    install.seal(QStringLiteral("ABC"));
    EXPECT_EQ(DigestList::storedDataVersion(install.folder()), QStringLiteral("ABC         "));
    install.seal(QStringLiteral("0123456789ABCDEF"));
    EXPECT_EQ(DigestList::storedDataVersion(install.folder()), QStringLiteral("0123456789AB"));
    EXPECT_EQ(checkedLoad(install), QString());
}

} // namespace
