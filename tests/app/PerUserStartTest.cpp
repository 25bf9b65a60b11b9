#include "app/VarkonaApp.h"
#include "common/GbkCodec.h"
#include "link/ui/FormWelcome.h"

#include "ScriptedPrompts.h"
#include "TestInstallation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A sealed installation the player cannot write, and the per-user folder made from it.
struct ReadOnlyInstallation
{
    TestInstallation installed;
    QTemporaryDir home;
    QString perUser = home.filePath(QStringLiteral("varkona"));

    ProgramFolder choose() const
    {
        return ProgramFolder::choose(installed.folder().root(), perUser, [](const QString &) { return false; });
    }
    QString userPath(const QString &relative) const { return perUser + QLatin1Char('/') + relative; }
    void writeUser(const QString &relative, const QByteArray &bytes) const
    {
        QFile file(userPath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readUser(const QString &relative) const
    {
        QFile file(userPath(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
};

const QStringList Args { QStringLiteral("Varkona"), QStringLiteral("/check") };

TEST(PerUserStartTest, ARunWorksInThePerUserFolderAndNamesIt)
{
    ReadOnlyInstallation install;
    const QStringList installedBefore
        = QDir(install.installed.folder().root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    ScriptedPrompts prompts;
    VarkonaApp app(install.choose(), prompts, Args);
    ASSERT_TRUE(app.start());
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_TRUE(app.welcome().isVisible());

    const QString log = gbk::decode(install.readUser(QStringLiteral("runtimelog.log")));
    EXPECT_TRUE(log.contains(QStringLiteral("个人文件夹：") + install.perUser)) << log.toStdString();
    EXPECT_TRUE(QFile::exists(install.userPath(QStringLiteral("data/vkaconfig.ini"))));
    EXPECT_TRUE(QDir(install.userPath(QStringLiteral("data/deck"))).exists());
    EXPECT_EQ(
        QDir(install.installed.folder().root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), installedBefore);
    EXPECT_FALSE(QFile::exists(install.installed.path(QStringLiteral("/data/vkaconfig.ini"))));
}

TEST(PerUserStartTest, ADamagedPerUserFolderStopsTheStartAndKeepsThePlayersFiles)
{
    const struct
    {
        const char *name;
        std::function<void(const ReadOnlyInstallation &)> damage;
        // The damage is still there: nothing was copied over it.
        std::function<bool(const ReadOnlyInstallation &)> stillDamaged;
    } cases[] = {
        { "digests missing",
            [](const ReadOnlyInstallation &i) { QFile::remove(i.userPath(QStringLiteral("data/sysdata.dll"))); },
            [](const ReadOnlyInstallation &i) {
                return !QFile::exists(i.userPath(QStringLiteral("data/sysdata.dll")));
            } },
        { "card database unreadable",
            [](const ReadOnlyInstallation &i) {
                // A folder in the file's place cannot be read even by root.
                QFile::remove(i.userPath(QStringLiteral("data/allcards.dll")));
                QDir().mkpath(i.userPath(QStringLiteral("data/allcards.dll")));
            },
            [](const ReadOnlyInstallation &i) {
                return QFileInfo(i.userPath(QStringLiteral("data/allcards.dll"))).isDir();
            } },
        { "alias file changed",
            [](const ReadOnlyInstallation &i) { i.writeUser(QStringLiteral("data/config.dll"), "[x]\r\n"); },
            [](const ReadOnlyInstallation &i) { return i.readUser(QStringLiteral("data/config.dll")) == "[x]\r\n"; } },
    };
    const QStringList playerFiles { QStringLiteral("data/deck/我的.deck"), QStringLiteral("20261213120000.vkqsav"),
        QStringLiteral("data/diycards.dll"), QStringLiteral("data/vkaconfig.ini") };
    for (const auto &c : cases) {
        ReadOnlyInstallation install;
        {
            ScriptedPrompts prompts;
            VarkonaApp first(install.choose(), prompts, Args);
            ASSERT_TRUE(first.start()) << c.name;
        }
        for (const QString &file : playerFiles)
            install.writeUser(file, file.toUtf8() + " of the player\r\n");
        c.damage(install);

        ScriptedPrompts prompts;
        VarkonaApp second(install.choose(), prompts, Args);
        EXPECT_FALSE(second.start()) << c.name;
        EXPECT_EQ(prompts.messages, QStringList { QStringLiteral("系统文件不完整！") }) << c.name;
        for (const QString &file : playerFiles)
            EXPECT_EQ(install.readUser(file), file.toUtf8() + " of the player\r\n")
                << c.name << " " << file.toStdString();
        EXPECT_TRUE(c.stillDamaged(install)) << c.name;
    }
}

} // namespace
