// What the peer's copy makes of the pile windows' sentences: after each move in frmstack,
// frmSpecialStack or frmSpecialOut, its picture of the sender's half equals that half.

#include "link/MirrorPromise.h"
#include "table/windows/FaceDownViewer.h"
#include "table/windows/PileViewer.h"
#include "table/windows/TopViewer.h"

#include "CommandDuelFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

const QString A = TableFixture::Monster;
const QString B = TableFixture::Spell;
const QString C = TableFixture::Normal;
const QString F = TableFixture::Fusion;

class ViewerDuel : public CommandDuelFixture
{
public:
    ViewerDuel()
    {
        CommandFixture &s = sender;
        PileViewer::installOpeners(
            CommandServices { s.services(), s.ops, s.dialogs, s.windows, s.random, s.scheduler });
        s.table.TurnNumber = 1;
    }

    // Puts the cards on a sender's pile, and the public ones on the receiver's picture too.
    void fill(int pile, const QStringList &entries)
    {
        for (const QString &entry : entries) {
            sender.table.piles[pile].PushData(entry, 0);
            if (pile == TablePiles::OwnGraveyard || pile == TablePiles::OwnBanished)
                receiver.table.piles[pile + 5].PushData(entry, 0);
        }
    }
    PileViewer &view(int pile)
    {
        sender.table.CurrentArea = pile;
        sender.windows.openers.pileViewer(pile);
        return *qobject_cast<PileViewer *>(sender.windows.top());
    }
    FaceDownViewer &faceDown()
    {
        sender.windows.openers.faceDownViewer();
        return *qobject_cast<FaceDownViewer *>(sender.windows.top());
    }
    TopViewer &top(int x)
    {
        sender.table.PendingChoice = x;
        sender.windows.openers.topViewer();
        return *qobject_cast<TopViewer *>(sender.windows.top());
    }
    QStringList differences() const { return MirrorDifferences(sender.table, receiver.table); }
};

struct Case
{
    const char *what;
    std::function<void(ViewerDuel &)> play;
    int hand; // the receiver's count of the sender's hand afterwards

    friend void PrintTo(const Case &c, std::ostream *out) { *out << c.what; }
};

class ViewerMirror : public ::testing::TestWithParam<Case>
{
};

TEST_P(ViewerMirror, ThePeerSeesTheSenderHalfAsItIs)
{
    ViewerDuel d;
    d.fill(TablePiles::OwnDeck, { A, B, C, A, F });
    d.fill(TablePiles::OwnGraveyard, { A, B, A, C });
    d.fill(TablePiles::OwnBanished, { C, A, C });
    GetParam().play(d);
    EXPECT_EQ(d.differences(), QStringList()) << d.sender.sent.join('\n').toStdString();
    EXPECT_EQ(d.receiver.table.opponentHandCount(), GetParam().hand);
}

INSTANTIATE_TEST_SUITE_P(Moves, ViewerMirror,
    ::testing::Values(Case { "the upper of two equal graveyard cards to the hand",
                          [](ViewerDuel &d) {
                              PileViewer &v = d.view(TablePiles::OwnGraveyard);
                              v.select(2);
                              v.press(QStringLiteral("加入手牌"));
                          },
                          1 },
        Case { "the upper of two equal banished cards to the graveyard and to the deck",
            [](ViewerDuel &d) {
                PileViewer &v = d.view(TablePiles::OwnBanished);
                v.select(2);
                v.press(QStringLiteral("送入墓地"));
                v.select(1);
                v.press(QStringLiteral("cmdtodeck(1)"));
            },
            0 },
        Case { "a graveyard card banished with its name hidden",
            [](ViewerDuel &d) {
                PileViewer &v = d.view(TablePiles::OwnGraveyard);
                v.check(QStringLiteral("chkName"), false);
                v.select(3);
                v.press(QStringLiteral("除外"));
            },
            0 },
        Case { "deck cards with their names hidden",
            [](ViewerDuel &d) {
                PileViewer &v = d.view(TablePiles::OwnDeck);
                v.check(QStringLiteral("chkName"), false);
                v.select(0);
                v.press(QStringLiteral("除外"));
                v.select(0);
                v.press(QStringLiteral("加入手牌"));
                v.select(2); // the fusion: to the extra deck
                v.press(QStringLiteral("加入手牌"));
            },
            1 },
        Case { "graveyard and banished cards banished face down",
            [](ViewerDuel &d) {
                PileViewer &grave = d.view(TablePiles::OwnGraveyard);
                grave.select(2);
                grave.press(QStringLiteral("特别操作/从卡组背面除外"));
                grave.closeBox();
                PileViewer &out = d.view(TablePiles::OwnBanished);
                out.select(0);
                out.press(QStringLiteral("特别操作/从卡组背面除外"));
            },
            0 },
        Case { "face-down cards back to the hand, named and not, and to the deck",
            [](ViewerDuel &d) {
                PileViewer &v = d.view(TablePiles::OwnDeck);
                for (int i = 0; i < 4; ++i) {
                    v.select(0);
                    v.press(QStringLiteral("特别操作/从卡组背面除外"));
                }
                v.press(QStringLiteral("特别操作/查看背面除外区"));
                FaceDownViewer &out = *qobject_cast<FaceDownViewer *>(d.sender.windows.top());
                out.select(0);
                out.press(QStringLiteral("加入手牌"));
                out.check(QStringLiteral("操作时公开卡名"), true);
                out.select(0);
                out.press(QStringLiteral("查看"));
                out.press(QStringLiteral("加入手牌"));
                out.select(0);
                out.press(QStringLiteral("回卡组顶端"));
            },
            2 },
        Case { "a face-down fusion taken back goes to the extra deck",
            [](ViewerDuel &d) {
                d.sender.table.piles.FaceDownPile.PushData(QStringLiteral("1#") + F, 0);
                FaceDownViewer &out = d.faceDown();
                out.select(0);
                out.press(QStringLiteral("加入手牌"));
            },
            0 },
        Case { "a revealed look at a card whose name holds sentence words",
            [](ViewerDuel &d) {
                d.sender.table.piles.FaceDownPile.PushData(QStringLiteral("1#[效果怪兽][抽牌送往墓地] 0 0"), 0);
                FaceDownViewer &out = d.faceDown();
                out.check(QStringLiteral("操作时公开卡名"), true);
                out.select(0);
                out.press(QStringLiteral("查看"));
            },
            0 },
        Case { "every listed card to each destination",
            [](ViewerDuel &d) {
                PileViewer &grave = d.view(TablePiles::OwnGraveyard);
                grave.press(QStringLiteral("怪兽/所有"));
                grave.press(QStringLiteral("mnu_Sendallstack(2)"));
                grave.closeBox();
                PileViewer &out = d.view(TablePiles::OwnBanished);
                out.press(QStringLiteral("怪兽/等级/3"));
                out.press(QStringLiteral("mnu_Sendallstack(1)"));
                out.press(QStringLiteral("mnu_Sendallstack(3)"));
                out.closeBox();
                PileViewer &deck = d.view(TablePiles::OwnDeck);
                deck.press(QStringLiteral("mnu_Sendallstack(1)"));
                deck.closeBox();
                PileViewer &again = d.view(TablePiles::OwnGraveyard);
                again.press(QStringLiteral("mnu_Sendallstack(0)"));
            },
            3 },
        Case { "typed filters in the sent captions",
            [](ViewerDuel &d) {
                PileViewer &v = d.view(TablePiles::OwnGraveyard);
                d.sender.prompts.answers << QStringLiteral("送往墓地") << QStringLiteral("效果文")
                                         << QStringLiteral("~加入手卡(9)~");
                v.press(QStringLiteral("按字符查看/按效果查看"));
                v.press(QStringLiteral("特别操作/发送卡数统计"));
                v.press(QStringLiteral("按字符查看/按效果查看"));
                v.select(0);
                v.press(QStringLiteral("效果发动"));
                v.press(QStringLiteral("复位"));
                v.press(QStringLiteral("按字符查看/按卡名查看"));
                v.press(QStringLiteral("特别操作/发送卡数统计"));
                v.press(QStringLiteral("复位"));
                v.press(QStringLiteral("mnu_Sendallstack(3)"));
            },
            4 },
        Case { "the top cards taken, moved and reordered",
            [](ViewerDuel &d) {
                TopViewer &t = d.top(4);
                t.select(3);
                t.press(QStringLiteral("上移"));
                t.press(QStringLiteral("发送卡组"));
                t.select(3);
                t.press(QStringLiteral("加入手卡"));
                t.select(0);
                t.press(QStringLiteral("送入墓地"));
                t.select(1);
                t.press(QStringLiteral("除外"));
                t.select(0);
                t.press(QStringLiteral("回卡组底部"));
            },
            1 },
        Case { "a fusion on top of the deck taken from the top-X viewer",
            [](ViewerDuel &d) {
                TopViewer &t = d.top(1);
                t.select(0);
                t.press(QStringLiteral("加入手卡"));
            },
            0 }),
    [](const ::testing::TestParamInfo<Case> &info) { return "Case" + std::to_string(info.index); });

} // namespace
