#include "CommandFixture.h"

#include "table/CommandTable.h"

#include <gtest/gtest.h>

namespace {

TEST(ConsoleCommandsTest, TheConsoleEntryOpensItsWindowOnceThereIsOne)
{
    CommandFixture f;
    const TableCommand *entry = f.commandTable.find(QStringLiteral("调理程序"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->menus.contains(QStringLiteral("杂项(&O)")));
    EXPECT_FALSE(f.press(QStringLiteral("调理程序"))) << "disabled without its window";

    int opened = 0;
    f.windows.openers.console = [&opened] { ++opened; };
    EXPECT_TRUE(f.press(QStringLiteral("调理程序")));
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(f.sent.isEmpty()) << "opening the console says nothing";
}

} // namespace
