// The menu bar's entries that start the installation's outside programs.
#include "CommandFixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(ProgramCommandsTest, EntriesStartTheirProgramOnlyWhenItIsInstalled)
{
    const struct
    {
        QString entry;
        QString file;
    } cases[] = {
        { QStringLiteral("内置卡查"), QStringLiteral("/Cardhall.exe") },
        { QStringLiteral("记事本"), QStringLiteral("/data/notepad.exe") },
    };
    for (const auto &c : cases) {
        CommandFixture f;
        QStringList started;
        bool starts = true;
        f.commands.programs().start = [&](const QString &program, const QString &folder) {
            started << program << folder;
            return starts;
        };
        EXPECT_FALSE(f.press(c.entry)) << qPrintable(c.entry) << ": disabled without the program";

        const QString program = f.folder.path(c.file);
        QDir().mkpath(QFileInfo(program).path());
        QFile file(program);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        EXPECT_TRUE(f.press(c.entry));
        EXPECT_EQ(started, (QStringList { program, f.folder.path(QStringLiteral("/")) })) << qPrintable(c.entry);
        EXPECT_TRUE(f.prompts.messages.isEmpty());

        // A program that cannot be started is said so, not silently passed over.
        starts = false;
        EXPECT_TRUE(f.press(c.entry));
        ASSERT_EQ(f.prompts.messages.size(), 1);
        EXPECT_TRUE(f.prompts.messages[0].startsWith(QStringLiteral("无法启动"))) << qPrintable(f.prompts.messages[0]);
    }
}

TEST(ProgramCommandsTest, WithoutTheCardBrowserTheBuiltInSearchOpens)
{
    CommandFixture f;
    int searches = 0;
    f.windows.openers.cardSearch = [&searches] { ++searches; };
    QStringList started;
    f.commands.programs().start = [&](const QString &program, const QString &) {
        started << program;
        return true;
    };
    EXPECT_TRUE(f.press(QStringLiteral("内置卡查")));
    EXPECT_EQ(searches, 1);
    EXPECT_TRUE(started.isEmpty());

    QFile file(f.folder.path(QStringLiteral("/Cardhall.exe")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(f.press(QStringLiteral("内置卡查")));
    EXPECT_EQ(searches, 1) << "the installed browser wins";
    EXPECT_EQ(started.size(), 1);
}

} // namespace
