// Scripted duels: how a script line is read, and two copies over a real loopback link driven
// by a script on the assembled sample installation.

#include "link/DuelScript.h"
#include "decks/DeckManager.h"
#include "link/DuelSession.h"
#include "link/MirrorPromise.h"
#include "table/windows/TableWindows.h"

#include "InstalledCopy.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

struct StepCase
{
    const char *line;
    DuelScriptStep::Kind kind;
    int copy;
    QStringList words;
};

class StepParse : public ::testing::TestWithParam<StepCase>
{
};

TEST_P(StepParse, TakesALineApart)
{
    const StepCase &c = GetParam();
    QString error;
    const DuelScriptStep step = DuelScriptStep::parse(QString::fromUtf8(c.line), &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(step.kind, c.kind);
    EXPECT_EQ(step.copy, c.copy);
    EXPECT_EQ(step.words, c.words);
}

INSTANTIATE_TEST_SUITE_P(Lines, StepParse,
    ::testing::Values(StepCase { "", DuelScriptStep::None, -1, {} },
        StepCase { "   # only a comment", DuelScriptStep::None, -1, {} },
        StepCase { "seed 42", DuelScriptStep::Seed, -1, { QStringLiteral("42") } },
        StepCase { "wait  # settle", DuelScriptStep::Wait, -1, {} },
        StepCase { "state", DuelScriptStep::State, -1, {} },
        StepCase { "A deck 烈焰战团", DuelScriptStep::Deck, 0, { QStringLiteral("烈焰战团") } },
        StepCase { "B select hand 3", DuelScriptStep::Select, 1, { QStringLiteral("hand"), QStringLiteral("3") } },
        StepCase { "A press mnuSend(1)", DuelScriptStep::Press, 0, { QStringLiteral("mnuSend(1)") } },
        StepCase {
            "A press 己方场地信息统计 # caption", DuelScriptStep::Press, 0, { QStringLiteral("己方场地信息统计") } },
        StepCase { "B answer 第 #1 号", DuelScriptStep::Answer, 1, { QStringLiteral("第 #1 号") } },
        StepCase { "B answer", DuelScriptStep::Answer, 1, { QString() } },
        StepCase {
            "A type TXT_LP -1000*2", DuelScriptStep::Type, 0, { QStringLiteral("TXT_LP"), QStringLiteral("-1000*2") } },
        StepCase { "A drag own 6 pile 1", DuelScriptStep::Drag, 0,
            { QStringLiteral("own"), QStringLiteral("6"), QStringLiteral("pile"), QStringLiteral("1") } },
        StepCase { "B drag hand 2 table 5100 5200 ctrl # set", DuelScriptStep::Drag, 1,
            { QStringLiteral("hand"), QStringLiteral("2"), QStringLiteral("table"), QStringLiteral("5100"),
                QStringLiteral("5200"), QStringLiteral("ctrl") } },
        StepCase { "A drag own 7 info", DuelScriptStep::Drag, 0,
            { QStringLiteral("own"), QStringLiteral("7"), QStringLiteral("info") } },
        StepCase { "mode chat # messenger", DuelScriptStep::Mode, -1, { QStringLiteral("chat") } },
        StepCase { "A in frmstack press 复位", DuelScriptStep::InWindow, 0,
            { QStringLiteral("frmstack"), QStringLiteral("press"), QStringLiteral("复位") } }));

TEST(StepParse, RefusesWhatItCannotRead)
{
    for (const char *line : { "C press mnuDraw", "A jump", "seed", "seed x", "wait now", "A select own", "A press",
             "A drag own 6", "A drag own 6 table 1 2 3 ctrl", "state A", "mode", "mode carrier pigeon" }) {
        QString error;
        DuelScriptStep::parse(QString::fromUtf8(line), &error);
        EXPECT_FALSE(error.isEmpty()) << line;
    }
}

class DuelScriptRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (installation.path().isEmpty())
            GTEST_SKIP() << "VARKONA_BUILD_DIR is not set (run through ctest)";
        script = std::make_unique<DuelScript>(ProgramFolder(installation.path()));
        script->print = [this](const QString &line) { printed << line; };
        ASSERT_TRUE(script->start()) << script->error().toStdString();
    }

    bool run(const QStringList &lines) { return script->run(lines); }
    QJsonObject lastState() const { return QJsonDocument::fromJson(printed.last().toUtf8()).object(); }

    InstalledCopy installation;
    std::unique_ptr<DuelScript> script;
    QStringList printed;
};

TEST_F(DuelScriptRun, DealsBothCopiesAndKeepsTheMirrorPromise)
{
    ASSERT_TRUE(run({ QStringLiteral("seed 7"), QStringLiteral("A deck 烈焰战团"), QStringLiteral("B deck 潮汐秘仪"),
        QStringLiteral("A press imgfir"), QStringLiteral("B press 后攻"), QStringLiteral("wait"),
        QStringLiteral("state") }))
        << script->error().toStdString();
    const QJsonObject a = lastState().value(QStringLiteral("A")).toObject();
    EXPECT_EQ(a.value(QStringLiteral("own")).toObject().value(QStringLiteral("hand")).toArray().size(), 5);
    EXPECT_EQ(a.value(QStringLiteral("opponent")).toObject().value(QStringLiteral("hand")).toInt(), 5);
    EXPECT_EQ(a.value(QStringLiteral("own")).toObject().value(QStringLiteral("field")).toArray().size(), 11);
    EXPECT_EQ(MirrorDifferences(script->copy(0).table(), script->copy(1).table()), QStringList());
    EXPECT_EQ(MirrorDifferences(script->copy(1).table(), script->copy(0).table()), QStringList());
}

TEST_F(DuelScriptRun, ADuelOverTheSimulatedMessenger)
{
    ASSERT_TRUE(run({ QStringLiteral("mode chat"), QStringLiteral("seed 7"), QStringLiteral("A deck 烈焰战团"),
        QStringLiteral("B deck 潮汐秘仪"), QStringLiteral("A press imgfir"), QStringLiteral("B press 后攻"),
        QStringLiteral("A press mnuDraw"), QStringLiteral("B type TXT_LP -500"), QStringLiteral("wait"),
        QStringLiteral("state") }))
        << script->error().toStdString();
    EXPECT_TRUE(script->copy(0).chat().linked());
    EXPECT_EQ(script->copy(1).history().RoleMark, QStringLiteral("◎"));
    const QJsonObject a = lastState().value(QStringLiteral("A")).toObject();
    EXPECT_EQ(a.value(QStringLiteral("opponent")).toObject().value(QStringLiteral("hand")).toInt(), 5);
    EXPECT_EQ(MirrorDifferences(script->copy(0).table(), script->copy(1).table()), QStringList());
    EXPECT_EQ(MirrorDifferences(script->copy(1).table(), script->copy(0).table()), QStringList());
}

TEST_F(DuelScriptRun, ThePileWindowsAreDrivenFromTheScript)
{
    ASSERT_TRUE(run({ QStringLiteral("seed 7"), QStringLiteral("A deck 烈焰战团"), QStringLiteral("B deck 潮汐秘仪"),
        QStringLiteral("A press imgfir"), QStringLiteral("B press 后攻"), QStringLiteral("wait"),
        QStringLiteral("A press 查看全卡组"), QStringLiteral("A in frmstack select 3"),
        QStringLiteral("A in frmstack press 加入手牌"), QStringLiteral("A answer 否"),
        QStringLiteral("A in frmstack close"), QStringLiteral("A answer 2"), QStringLiteral("A press mnuGetX"),
        QStringLiteral("A in frmSpecialStack select 1"), QStringLiteral("A in frmSpecialStack press 送入墓地"),
        QStringLiteral("A in frmSpecialStack press 退出"), QStringLiteral("wait"), QStringLiteral("state") }))
        << script->error().toStdString();
    // A table step waits until the window is closed.
    EXPECT_FALSE(script->copy(0).windows().anyOpen());
    const QJsonObject b = lastState().value(QStringLiteral("B")).toObject();
    EXPECT_EQ(b.value(QStringLiteral("opponent")).toObject().value(QStringLiteral("hand")).toInt(), 6);
    EXPECT_EQ(script->copy(0).table().piles[TablePiles::OwnGraveyard].Count(), 1);
    EXPECT_EQ(MirrorDifferences(script->copy(0).table(), script->copy(1).table()), QStringList());

    ASSERT_TRUE(run({ QStringLiteral("A press 查看全卡组") }));
    EXPECT_FALSE(run({ QStringLiteral("A press mnuDraw") }));
    EXPECT_TRUE(script->error().contains(QStringLiteral("frmstack"))) << script->error().toStdString();
}

TEST_F(DuelScriptRun, TheSideDeckExchangeIsDealtNext)
{
    ASSERT_TRUE(run({ QStringLiteral("seed 7"), QStringLiteral("A deck 烈焰战团"), QStringLiteral("B deck 潮汐秘仪"),
        QStringLiteral("A press 副卡组替换"), QStringLiteral("A in frmsidedeck select 1"),
        QStringLiteral("A in frmsidedeck press ↓↓↓"), QStringLiteral("A in frmsidedeck type List2 1"),
        QStringLiteral("A in frmsidedeck press ↑↑↑"), QStringLiteral("A in frmsidedeck close"), QStringLiteral("wait"),
        QStringLiteral("state") }))
        << script->error().toStdString();
    QString logB;
    for (const QJsonValue &line :
        lastState().value(QStringLiteral("B")).toObject().value(QStringLiteral("log")).toArray())
        logB += line.toString();
    EXPECT_TRUE(logB.contains(QStringLiteral("换SIDE……"))) << logB.toStdString();
    // The close box is ignored, and the table waits for the window.
    EXPECT_NE(script->copy(0).windows().find(QStringLiteral("frmsidedeck")), nullptr);
    EXPECT_FALSE(run({ QStringLiteral("A press imgfir") }));

    ASSERT_TRUE(run({ QStringLiteral("A in frmsidedeck press 确定"), QStringLiteral("A press imgfir"),
        QStringLiteral("B press 后攻"), QStringLiteral("wait"), QStringLiteral("state") }))
        << script->error().toStdString();
    const TableModel &a = script->copy(0).table();
    QStringList exchanged = a.piles[TablePiles::CurrentMain].CardInfos();
    QStringList accepted = a.piles[TablePiles::AcceptedMain].CardInfos();
    exchanged.sort();
    accepted.sort();
    ASSERT_NE(exchanged, accepted);
    QStringList dealt = a.piles[TablePiles::OwnDeck].CardInfos();
    for (int k = 1; k <= a.HandCount(); ++k)
        dealt << a.own(TableModel::FieldSlots - 1 + k).storedName;
    dealt.sort();
    EXPECT_EQ(dealt, exchanged);
    EXPECT_EQ(MirrorDifferences(script->copy(0).table(), script->copy(1).table()), QStringList());
}

TEST_F(DuelScriptRun, TheSameSeedDealsTheSameHands)
{
    ASSERT_TRUE(run({ QStringLiteral("seed 11"), QStringLiteral("A deck 烈焰战团"), QStringLiteral("A press imgfir"),
        QStringLiteral("wait"), QStringLiteral("state") }));
    const QJsonValue first = lastState().value(QStringLiteral("A")).toObject().value(QStringLiteral("own"));

    DuelScript again { ProgramFolder(installation.path()) };
    QStringList printedAgain;
    again.print = [&](const QString &line) { printedAgain << line; };
    ASSERT_TRUE(again.start());
    ASSERT_TRUE(again.run({ QStringLiteral("seed 11"), QStringLiteral("A deck 烈焰战团"),
        QStringLiteral("A press imgfir"), QStringLiteral("wait"), QStringLiteral("state") }));
    const QJsonObject state = QJsonDocument::fromJson(printedAgain.last().toUtf8()).object();
    EXPECT_EQ(state.value(QStringLiteral("A")).toObject().value(QStringLiteral("own")), first);
}

TEST_F(DuelScriptRun, MessagesAreReportedOnceWithTheNextState)
{
    // No deck is chosen yet: asking to draw 2.5 cards is refused with one box.
    ASSERT_TRUE(run({ QStringLiteral("A answer 2.5"), QStringLiteral("A press mnu_DrawX") }));
    printed.clear();
    ASSERT_TRUE(script->run({ QStringLiteral("state"), QStringLiteral("state") }));
    ASSERT_EQ(printed.size(), 2);
    const auto messages = [&](int i) {
        return QJsonDocument::fromJson(printed[i].toUtf8())
            .object()
            .value(QStringLiteral("A"))
            .toObject()
            .value(QStringLiteral("messages"))
            .toArray();
    };
    EXPECT_EQ(messages(0), QJsonArray { QStringLiteral("卡组不够！") });
    EXPECT_TRUE(messages(1).isEmpty());
}

TEST_F(DuelScriptRun, PlacesTokensAndAGraveyardCardThroughTheDialog)
{
    ASSERT_TRUE(run({ QStringLiteral("seed 7"), QStringLiteral("A deck 烈焰战团"), QStringLiteral("B deck 潮汐秘仪"),
        QStringLiteral("A press imgfir"), QStringLiteral("B press imgsec"), QStringLiteral("wait"),
        QStringLiteral("A press token操作"), QStringLiteral("A in frmToken type txtNumber 3"),
        QStringLiteral("A in frmToken press opt_chose(7)"), QStringLiteral("A in frmToken press 防守"),
        QStringLiteral("A in frmToken press 确定"), QStringLiteral("A select hand 1"),
        QStringLiteral("A press mnuSendHand(1)"), QStringLiteral("A select pile 1"),
        QStringLiteral("A press mnu_Deck_Summon"), QStringLiteral("A in frmToken press opt_chose(10)"),
        QStringLiteral("A in frmToken press 确定"), QStringLiteral("wait"), QStringLiteral("state") }))
        << script->error().toStdString();
    const QJsonArray field = lastState()
                                 .value(QStringLiteral("A"))
                                 .toObject()
                                 .value(QStringLiteral("own"))
                                 .toObject()
                                 .value(QStringLiteral("field"))
                                 .toArray();
    for (int zone : { 6, 7, 8 }) {
        const QJsonObject token = field.at(zone).toObject();
        EXPECT_EQ(token.value(QStringLiteral("name")).toString(), QStringLiteral("Token  0/0")) << zone;
        EXPECT_EQ(token.value(QStringLiteral("statue")).toInt(), 1) << zone;
    }
    EXPECT_TRUE(field.at(9).isNull());
    EXPECT_FALSE(field.at(10).isNull());
    EXPECT_TRUE(lastState()
                    .value(QStringLiteral("A"))
                    .toObject()
                    .value(QStringLiteral("own"))
                    .toObject()
                    .value(QStringLiteral("piles"))
                    .toObject()
                    .value(QStringLiteral("1"))
                    .toArray()
                    .isEmpty());
    EXPECT_EQ(MirrorDifferences(script->copy(0).table(), script->copy(1).table()), QStringList());
    // A window left open stops the table steps of its copy.
    EXPECT_FALSE(run({ QStringLiteral("A press token操作"), QStringLiteral("A press mnuDraw") }));
    EXPECT_TRUE(run({ QStringLiteral("A in frmToken press 取消(Esc)"), QStringLiteral("A press mnuDraw") }))
        << script->error().toStdString();
}

TEST_F(DuelScriptRun, DragsCardsAndPiles)
{
    ASSERT_TRUE(run({ QStringLiteral("seed 7"), QStringLiteral("A deck 烈焰战团"), QStringLiteral("B deck 潮汐秘仪"),
        QStringLiteral("A press imgfir"), QStringLiteral("B press 后攻"), QStringLiteral("wait"),
        QStringLiteral("A drag hand 1 own 3 ctrl"), QStringLiteral("A drag hand 1 table 5500 5200"),
        QStringLiteral("A drag pile 0 pile 1"), QStringLiteral("A drag pile 1 handrow"),
        QStringLiteral("A drag own 3 pile 2"), QStringLiteral("A drag hand 1 pile 0 ctrl"),
        QStringLiteral("A drag own 8 info"), QStringLiteral("wait"), QStringLiteral("state") }))
        << script->error().toStdString();
    const QJsonObject own = lastState().value(QStringLiteral("A")).toObject().value(QStringLiteral("own")).toObject();
    const QJsonArray field = own.value(QStringLiteral("field")).toArray();
    EXPECT_TRUE(field.at(3).isNull()) << "the set card was banished";
    EXPECT_FALSE(field.at(8).isNull()) << "summoned into the middle zone";
    EXPECT_EQ(own.value(QStringLiteral("hand")).toArray().size(), 3);
    const QJsonObject piles = own.value(QStringLiteral("piles")).toObject();
    EXPECT_EQ(piles.value(QStringLiteral("1")).toArray().size(), 0);
    EXPECT_EQ(piles.value(QStringLiteral("2")).toArray().size(), 1);
    const QJsonArray log = lastState().value(QStringLiteral("B")).toObject().value(QStringLiteral("log")).toArray();
    EXPECT_TRUE(log.last().toString().contains(QStringLiteral("直接攻击!")));
    EXPECT_EQ(MirrorDifferences(script->copy(0).table(), script->copy(1).table()), QStringList());

    // A drag that cannot start, or whose drop would do nothing, stops the run.
    EXPECT_FALSE(run({ QStringLiteral("A drag own 5 pile 1") }));
    EXPECT_TRUE(script->error().contains(QStringLiteral("nothing can be dragged"))) << script->error().toStdString();
    EXPECT_FALSE(run({ QStringLiteral("A drag pile 0 pile 0") }));
    EXPECT_TRUE(script->error().contains(QStringLiteral("does nothing"))) << script->error().toStdString();
    EXPECT_FALSE(run({ QStringLiteral("A drag own 8 nowhere 1") }));
    EXPECT_TRUE(script->error().contains(QStringLiteral("no place"))) << script->error().toStdString();
}

TEST_F(DuelScriptRun, ChangesTheDeckFromTheTable)
{
    ASSERT_TRUE(run({ QStringLiteral("seed 7"), QStringLiteral("A deck 烈焰战团"), QStringLiteral("B deck 潮汐秘仪"),
        QStringLiteral("A press imgfir"), QStringLiteral("B press 后攻"), QStringLiteral("wait"),
        QStringLiteral("A press 重新选择卡组") }))
        << script->error().toStdString();
    auto *manager = qobject_cast<DeckManager *>(script->copy(0).windows().find(QStringLiteral("SelectDeck")));
    ASSERT_NE(manager, nullptr);
    int row = 0;
    for (size_t i = 0; i < manager->decks().size(); ++i)
        if (manager->decks()[i].name == QStringLiteral("潮汐秘仪"))
            row = int(i) + 1;
    ASSERT_GT(row, 0);
    // A deck text from elsewhere, imported through the file dialog.
    const QString text = installation.filePath(QStringLiteral("外来卡组.txt"));
    ASSERT_TRUE(QFile::copy(script->copyFolder(0) + QStringLiteral("/data/deck/晶棘守望.deck"), text));

    ASSERT_TRUE(run({ QStringLiteral("A in SelectDeck select %1").arg(row), QStringLiteral("A answer ") + text,
        QStringLiteral("A in SelectDeck press 导入"), QStringLiteral("A in SelectDeck press 确定"),
        QStringLiteral("wait"), QStringLiteral("state") }))
        << script->error().toStdString();
    EXPECT_FALSE(script->copy(0).windows().anyOpen());
    EXPECT_EQ(script->copy(0).loader().SelectedDeckName(), QStringLiteral("外来卡组"));
    EXPECT_TRUE(QFile::exists(script->copyFolder(0) + QStringLiteral("/data/deck/外来卡组.deck")));
    const QJsonObject a = lastState().value(QStringLiteral("A")).toObject();
    EXPECT_TRUE(a.value(QStringLiteral("messages"))
                    .toArray()
                    .first()
                    .toString()
                    .startsWith(QStringLiteral("导入完成，你的卡组有")));
    EXPECT_EQ(a.value(QStringLiteral("own")).toObject().value(QStringLiteral("hand")).toArray().size(), 0);
    const QJsonArray log = lastState().value(QStringLiteral("B")).toObject().value(QStringLiteral("log")).toArray();
    EXPECT_TRUE(log.last().toString().contains(QStringLiteral("更换新卡组-检查卡组中...")))
        << log.last().toString().toStdString();
    // The opponent's picture follows the new table.
    EXPECT_EQ(MirrorDifferences(script->copy(0).table(), script->copy(1).table()), QStringList());

    // The new deck deals.
    ASSERT_TRUE(run({ QStringLiteral("A press imgfir"), QStringLiteral("wait") })) << script->error().toStdString();
    EXPECT_EQ(script->copy(0).table().HandCount(), 5);
}

TEST_F(DuelScriptRun, StopsAtTheFirstLineItCannotRun)
{
    struct Case
    {
        QString line;
        QString error;
    };
    const Case cases[] = { { QStringLiteral("A press 没有的命令"), QStringLiteral("line 1: unknown command") },
        { QStringLiteral("A select own 6"), QStringLiteral("line 1: nothing to select") },
        { QStringLiteral("B type NoSuchBox 12"), QStringLiteral("line 1: no text box") },
        { QStringLiteral("A fly away"), QStringLiteral("line 1: unknown step") } };
    for (const Case &c : cases) {
        DuelScript fresh { ProgramFolder(installation.path()) };
        ASSERT_TRUE(fresh.start());
        EXPECT_FALSE(fresh.run({ c.line, QStringLiteral("state") })) << c.line.toStdString();
        EXPECT_TRUE(fresh.error().startsWith(c.error)) << fresh.error().toStdString();
    }
}

} // namespace
