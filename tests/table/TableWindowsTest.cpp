// The secondary windows over the table: the card text viewer and the stack they open on.
#include "CommandFixture.h"

#include "table/windows/CardTextViewer.h"

#include <gtest/gtest.h>

namespace {

TEST(TableWindowsTest, ClosingRunsTheOpenersContinuationOnceAndUnloadingClosesAll)
{
    CommandFixture f;
    QStringList closed;
    f.windows.open(std::make_unique<CardTextViewer>(f.history, QStringLiteral("甲")), [&] { closed << "甲"; });
    TableWindow &second
        = f.windows.open(std::make_unique<CardTextViewer>(f.history, QStringLiteral("乙")), [&] { closed << "乙"; });
    EXPECT_EQ(f.windows.top(), &second);
    EXPECT_EQ(f.windows.find(QStringLiteral("frmcardview")), &second);

    second.close();
    second.close(); // a second close of the same window changes nothing
    EXPECT_EQ(closed, QStringList { "乙" });
    ASSERT_TRUE(f.windows.anyOpen());

    f.windows.closeAll();
    EXPECT_EQ(closed, (QStringList { "乙", "甲" }));
    EXPECT_FALSE(f.windows.anyOpen());
    EXPECT_EQ(f.windows.top(), nullptr);
}

TEST(TableWindowsTest, CardTextsAreSentWholeWithoutRoleMark)
{
    CommandFixture f;
    f.history.RoleMark = QStringLiteral("●");
    const QString text = QStringLiteral("[火焰龙]\r\n攻击力2000\r\n效果：一回合一次");
    CardTextViewer viewer(f.history, text);
    EXPECT_EQ(viewer.caption(), QStringLiteral("按回车发送文本信息"));
    EXPECT_TRUE(viewer.press(QStringLiteral("Enter")));
    EXPECT_TRUE(viewer.press(QStringLiteral("Enter")));
    EXPECT_FALSE(viewer.press(QStringLiteral("确定")));
    EXPECT_EQ(f.sent, (QStringList { QStringLiteral("[1] ※") + text, QStringLiteral("[2] ※") + text }));

    // Enter in the information panel's text box sends what it shows the same way.
    EXPECT_TRUE(f.type(QStringLiteral("TXT_cardeffect"), QStringLiteral("说明")));
    EXPECT_EQ(f.sent.last(), QStringLiteral("[3] ※说明"));
}

} // namespace
