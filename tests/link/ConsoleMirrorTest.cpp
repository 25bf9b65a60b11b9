// The command console runs a chosen opponent sentence through the reader as if it had just
// arrived: a move the table missed is repeated on the opponent's half.
#include "DuelFixture.h"

#include "core/CommandConsole.h"

#include <gtest/gtest.h>

namespace {

TEST(ConsoleMirrorTest, ARunLineIsMirroredAgainAndACancelledOneIsNot)
{
    DuelFixture d;
    d.say(QStringLiteral("抽取(2)张卡"));
    ASSERT_EQ(d.hand(), 2);

    CommandConsole console(d.receiver.prompts, [&d](const QString &line) { d.reader.WithHistory(line); });
    console.load(d.receiver.table.logText(), d.receiver.history.RoleMark);
    ASSERT_EQ(console.lines().size(), 1) << console.lines().join(QLatin1Char('|')).toStdString();

    console.select(0);
    d.receiver.prompts.yesNo = { false };
    console.execute();
    EXPECT_EQ(d.hand(), 2) << "cancelled: the table is unchanged";

    d.receiver.prompts.yesNo = { true };
    EXPECT_TRUE(console.execute());
    EXPECT_EQ(d.hand(), 4);
    EXPECT_TRUE(d.receiver.sent.isEmpty()) << "the receiver says nothing back";
}

} // namespace
