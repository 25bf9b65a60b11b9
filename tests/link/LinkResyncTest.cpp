// A link made again over the real loopback: whatever one side did while the copies were
// apart, both state their fields at once and each picture of the other is whole again.

#include "link/LinkResync.h"
#include "link/DuelScript.h"
#include "link/DuelSession.h"
#include "link/MirrorPromise.h"

#include "InstalledCopy.h"
#include "LinkFixture.h"

#include <gtest/gtest.h>

namespace {

// Joins every line MirrorDifferences reports with newlines, so an empty string means the picture
// equals the player's half, and gtest prints any mismatch as text.
std::string differences(const TableModel &player, const TableModel &picture)
{
    return MirrorDifferences(player, picture).join(QLatin1Char('\n')).toStdString();
}

} // namespace

TEST(LinkResync, AfterALinkIsMadeAgainBothPicturesAreWholeAgain)
{
    InstalledCopy installation;
    // An empty path skips the test rather than failing it.
    if (installation.path().isEmpty())
        GTEST_SKIP() << "VARKONA_BUILD_DIR is not set (run through ctest)";
    // Two cases. In the first, copy 0 answers a prompt and calls ReConn; in the second, copy 1's
    // connection is taken down. In each, the copy named by apart keeps playing while the link is
    // down.
    const struct Case
    {
        const char *name;
        int apart; // the copy that plays on while the link is down
        bool reconnect; // "重新连接" on copy 0, else copy 1's connection drops
    } cases[] = { { "重新连接", 0, true }, { "a dropped connection", 1, false } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DuelScript script { ProgramFolder(installation.path()) };
        ASSERT_TRUE(script.start()) << script.error().toStdString();
        const QString who = c.apart == 0 ? QStringLiteral("A ") : QStringLiteral("B ");
        ASSERT_TRUE(script.run({ QStringLiteral("seed 3"), QStringLiteral("A deck 烈焰战团"),
            QStringLiteral("B deck 潮汐秘仪"), QStringLiteral("A press imgfir"), QStringLiteral("B press imgsec"),
            QStringLiteral("A select hand 1"), QStringLiteral("A press mnuBeckonHand"), QStringLiteral("wait") }))
            << script.error().toStdString();
        TableModel &a = script.copy(0).table();
        TableModel &b = script.copy(1).table();
        // Both directions are checked, since each copy keeps a picture of the other's half.
        ASSERT_EQ(differences(a, b), "");
        ASSERT_EQ(differences(b, a), "");
        // The first link repairs nothing and says nothing of it.
        EXPECT_FALSE(a.logText().contains(LinkResync::Note));

        DirectLink &listener = script.copy(0).link();
        DirectLink &caller = script.copy(1).link();
        if (c.reconnect) {
            ASSERT_TRUE(script.run({ QStringLiteral("A answer 是") }));
            listener.ReConn();
        } else {
            caller.takeDown();
        }
        // Moves made before both ends report the link down could still reach the peer, and the
        // check below would then find nothing to repair.
        ASSERT_TRUE(waitFor([&] { return !listener.linkUp() && !caller.linkUp(); }));
        ASSERT_TRUE(script.run({ who + QStringLiteral("press mnuDraw"), who + QStringLiteral("select hand 2"),
            who + QStringLiteral("press mnuSetHand"), who + QStringLiteral("select hand 1"),
            who + QStringLiteral("press mnuBeckonHand"), who + QStringLiteral("type TXT_LP -700"),
            QStringLiteral("wait") }))
            << script.error().toStdString();
        const TableModel &player = c.apart == 0 ? a : b;
        const TableModel &picture = c.apart == 0 ? b : a;
        // Makes sure there is something to repair: had the peer's picture still matched, the final
        // equality would show nothing about the resync.
        ASSERT_NE(differences(player, picture), "") << "the moves while apart did not reach the peer";

        // Copy 0 listens and copy 1 calls on a fresh port. The tables are compared only after both
        // ends pass tagCheck and the script has gone idle.
        const quint16 port = freePort();
        ASSERT_TRUE(listener.listen(port, QStringLiteral("A")));
        ASSERT_TRUE(caller.connectTo(QStringLiteral("127.0.0.1"), port, QStringLiteral("B")));
        ASSERT_TRUE(waitFor([&] { return listener.tagCheck() && caller.tagCheck(); }));
        ASSERT_TRUE(script.waitIdle());
        EXPECT_EQ(differences(a, b), "");
        EXPECT_EQ(differences(b, a), "");
        // Unlike the first link, remaking it leaves LinkResync::Note in both logs.
        EXPECT_TRUE(a.logText().contains(LinkResync::Note));
        EXPECT_TRUE(b.logText().contains(LinkResync::Note));
    }
}
