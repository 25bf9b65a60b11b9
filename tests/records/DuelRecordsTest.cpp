// Saving and restoring a duel copy's table over the real link: what a load restores, what the
// peer is told, which files are refused without touching the table, and how saving never
// loses an earlier save.

#include "RecordsDuelFixture.h"

#include "common/GbkCodec.h"
#include "core/DataSecrets.h"
#include "link/MirrorPromise.h"
#include "records/SaveFile.h"
#include "records/SaveRecords.h"
#include "table/commands/FieldCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <random>

namespace {

// Slot 2 gets this name verbatim, not a deck card, so its brackets, tilde, pipe, hash, '>' and
// trailing space must come back unchanged after a save and load, and placing it does not change
// the deck count.
const QString Weird = QStringLiteral("[通常陷阱][落穴~(陷阱)|改#>] ");

// A table with every kind of thing a save keeps, laid out by hand on copy i.
void lay(DuelSession &session)
{
    TableModel &t = session.table();
    TableOperations &ops = session.operations();
    MirrorOperations &mirror = session.mirror();
    tessStack &deck = t.piles[TablePiles::OwnDeck];
    // The takes below pop eleven cards from the top (index 0); if the deck is shorter, the ASSERT
    // returns from lay before anything is laid.
    ASSERT_GE(deck.Count(), 12);
    const auto take = [&deck] { return deck.popdata(0); };
    ops.FieldCardAdd(take(), 0, 10);
    ops.FieldCardAdd(Weird, 2, 0);
    ops.FieldCardAdd(take(), 6, 10);
    ops.FieldCardAdd(take(), 8, 0); // face-down defence
    // Counters go on the deck cards in slots 6 and 8; the load test expects slot 8's to return as
    // the text "7" and shown.
    FieldCommands::setCounter(t, 6, 3);
    FieldCommands::setCounter(t, 8, 7);
    for (int i = 0; i < 3; ++i)
        t.piles[TablePiles::OwnGraveyard].PushData(take(), 0);
    t.piles[TablePiles::OwnBanished].PushData(take(), 0);
    t.piles[TablePiles::OwnSide].PushData(take(), 0);
    // Called once the three graveyard cards are in, so that pile's image is set from its final
    // contents.
    ops.StackImg(TablePiles::OwnGraveyard);
    // Own life points are held as text, while opponentLifePoints below is an int.
    t.ownLifePoints = QStringLiteral("5300");
    t.TurnNumber = 4;

    mirror.RFieldAdd(QStringLiteral("??"), 7, 0, 1);
    mirror.RFieldAdd(take(), 9, 1, 0);
    // Counter indexes past FieldSlots address the opponent half: FieldSlots + 9 is the opponent
    // slot 9 that RFieldAdd filled just above.
    FieldCommands::setCounter(t, TableModel::FieldSlots + 9, 2);
    t.piles[TablePiles::OpponentGraveyard].PushData(take(), 0);
    t.piles[TablePiles::OpponentBanished].PushData(take(), 0);
    mirror.Rhandcard(0);
    t.opponentLifePoints = 6100;
    // The writes above went straight into the model, so notify is called once at the end.
    t.notify();
}

TEST_F(RecordsDuel, ALoadRestoresTheTableAsItWasSaved)
{
    lay(copy(0));
    // Snapshot of both halves and the turn; after a restart and redeal the load must bring back
    // exactly this.
    const QJsonObject before = saved(0);
    const int deckCount = table(0).piles[TablePiles::OwnDeck].Count();
    // An empty path means the save failed, as the failed-write test relies on.
    const QString path = records[0]->SaveDuel();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).absolutePath(), folder(0));
    // The wait lets B receive the save notice before messages and B's log are read.
    ASSERT_TRUE(run({ QStringLiteral("wait") }));
    // Index 0 of takeMessages is copy A's message boxes.
    EXPECT_TRUE(takeMessages()[0].contains(DuelRecords::SavedMessage));
    EXPECT_TRUE(logHas(1, QStringLiteral("储存了战局")));

    // Play on, deal anew, then go back to the save.
    ASSERT_TRUE(run({ QStringLiteral("A press mnu_restart"), QStringLiteral("A press imgfir"), QStringLiteral("wait"),
        QStringLiteral("A answer ") + QFileInfo(path).fileName(), QStringLiteral("A press 读取战局"),
        QStringLiteral("wait") }));
    // The redeal changed the table; the load must restore it to the snapshot.
    EXPECT_EQ(saved(0), before);
    const TableModel &t = table(0);
    // Not the deck copy under the saved deck: the deck holds what it held.
    EXPECT_EQ(t.piles[TablePiles::OwnDeck].Count(), deckCount);
    EXPECT_EQ(t.own(2).storedName, Weird);
    EXPECT_TRUE(t.own(8).sideways());
    EXPECT_TRUE(t.own(8).faceDown());
    EXPECT_EQ(t.counters[8], QStringLiteral("7"));
    EXPECT_TRUE(t.counterShown[8]);
    // Every pile image shows its pile as restored.
    for (int pile : { 0, 1, 2, 6, 7 })
        EXPECT_NE(t.pileImages[pile].face, TableModel::PileImage::Blank) << pile;
    // Pile 3 shows only a back or a blank, chosen by whether it holds any cards after the load.
    EXPECT_EQ(
        t.pileImages[3].face, t.piles[3].Count() > 0 ? TableModel::PileImage::Back : TableModel::PileImage::Blank);
    // A good load shows A no message box at all.
    EXPECT_TRUE(takeMessages()[0].isEmpty());
    // The peer hears of the load, with the header, and nothing else.
    EXPECT_TRUE(logHas(1, QStringLiteral("读入战局 [***")));
}

TEST_F(RecordsDuel, BothSidesLoadingTheirOwnSavesKeepTheMirrorPromise)
{
    // Some play by both sides, from the selected card's commands.
    std::mt19937 random(5);
    const QStringList moves { QStringLiteral("mnuDraw"), QStringLiteral("mnuSetHand"), QStringLiteral("mnuBeckonHand"),
        QStringLiteral("mnuSendHand(0)"), QStringLiteral("mnuStatueMon"), QStringLiteral("mnuDenoteMon"),
        QStringLiteral("mnuSendMon(0)"), QStringLiteral("mnuSendMon(1)"), QStringLiteral("mnuDenoteMag"),
        QStringLiteral("mnuSendMag(0)") };
    // Forty moves, each by a side the seeded generator picks, so the sequence repeats on every
    // run.
    for (int i = 0; i < 40; ++i) {
        const int who = int(random() % 2);
        const QString name = who == 0 ? QStringLiteral("A ") : QStringLiteral("B ");
        const TableModel &t = table(who);
        // The deck (pile 0) is always selectable; field slots and hand cards are added only when
        // present, hand positions counting from 1.
        QStringList places { QStringLiteral("pile 0") };
        for (int s = 0; s < TableModel::FieldSlots; ++s) {
            if (!t.own(s).isEmpty())
                places << QStringLiteral("own %1").arg(s);
        }
        for (int k = 1; k <= t.HandCount(); ++k)
            places << QStringLiteral("hand %1").arg(k);
        ASSERT_TRUE(run({ name + QStringLiteral("select ") + places.at(int(random() % places.size())) }));
        const QString move = moves.at(int(random() % moves.size()));
        const TableCommand *command = copy(who).commands().find(move);
        // A move missing or disabled for the current selection is skipped, not failed.
        if (command && command->isEnabled())
            ASSERT_TRUE(run({ name + QStringLiteral("press ") + move }));
        // A window a move opened is closed again; this play is about the table.
        while (TableWindow *window = copy(who).windows().top())
            ASSERT_TRUE(run({ name + QStringLiteral("in ") + window->name() + QStringLiteral(" close") }));
        // Waiting after each move lets the peer apply it before the next pick reads the tables.
        ASSERT_TRUE(run({ QStringLiteral("wait") }));
    }
    // The mirror must hold both ways before saving, so any difference after the loads comes from
    // the loads.
    ASSERT_TRUE(MirrorDifferences(table(0), table(1)).isEmpty());
    ASSERT_TRUE(MirrorDifferences(table(1), table(0)).isEmpty());
    const QJsonObject a = saved(0);
    const QJsonObject b = saved(1);
    const QString pathA = records[0]->SaveDuel();
    const QString pathB = records[1]->SaveDuel();
    ASSERT_FALSE(pathA.isEmpty());
    ASSERT_FALSE(pathB.isEmpty());

    // Both restart, then each loads its own save by full path, with a wait after each so it
    // reaches the peer before the other loads.
    ASSERT_TRUE(
        run({ QStringLiteral("A press mnu_restart"), QStringLiteral("B press mnu_restart"), QStringLiteral("wait"),
            QStringLiteral("A answer ") + pathA, QStringLiteral("A press mnu_loadfd"), QStringLiteral("wait"),
            QStringLiteral("B answer ") + pathB, QStringLiteral("B press mnu_loadfd"), QStringLiteral("wait") }));
    // Only the own half is compared with the snapshot; the opponent halves are checked by the
    // mirror comparison below.
    EXPECT_EQ(saved(0).value(QStringLiteral("own")), a.value(QStringLiteral("own")));
    EXPECT_EQ(saved(1).value(QStringLiteral("own")), b.value(QStringLiteral("own")));
    EXPECT_EQ(MirrorDifferences(table(0), table(1)), QStringList());
    EXPECT_EQ(MirrorDifferences(table(1), table(0)), QStringList());
}

TEST_F(RecordsDuel, AFileThatIsNotAWholeSaveLeavesTheTableAlone)
{
    lay(copy(0));
    const QString path = records[0]->SaveDuel();
    ASSERT_FALSE(path.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    const QString key = DataSecrets::defaults().saveFileKey;
    // Decoding with the right key gives the save's records; re-encoding without the first gives a
    // well-formed file lacking the header.
    QStringList headless = SaveFile::decode(good, key).records;
    headless.removeFirst();
    // Searching back from size - 3 skips the file's final CRLF and finds the one ending the line
    // before; +2 starts just after it, so for "...\r\nAB\r\n" lastLine is "AB\r\n".
    const QByteArray lastLine = good.mid(good.lastIndexOf("\r\n", good.size() - 3) + 2);

    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        { "not hex", "这不是战局\r\n" },
        { "another key", SaveFile::encode(SaveFile::decode(good, key).records, QStringLiteral("Another-Key")) },
        { "no header", SaveFile::encode(headless, key) },
        { "cut in a line", good.left(good.size() - 40) },
        { "cut at a line end", good.left(good.size() - lastLine.size()) },
        { "too big", good + QByteArray(SaveFile::MaxBytes, '0') },
        { "empty", QByteArray() },
    };
    // Restart and redeal so the table no longer matches the save while each bad file is tried.
    ASSERT_TRUE(
        run({ QStringLiteral("A press mnu_restart"), QStringLiteral("A press imgfir"), QStringLiteral("wait") }));
    // Clears the restart's message boxes so each case sees only its own.
    takeMessages();
    for (const auto &c : cases) {
        // Table snapshot and B's log are taken afresh per case.
        const QJsonObject before = saved(0);
        const QString log = table(1).logText();
        // Every case writes the same file name, truncating the previous case's bytes.
        const QString bad = QDir(folder(0)).filePath(QStringLiteral("bad.vkqsav"));
        QFile out(bad);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.bytes);
        out.close();
        ASSERT_TRUE(
            run({ QStringLiteral("A answer bad.vkqsav"), QStringLiteral("A press 读取战局"), QStringLiteral("wait") }));
        // A refused file must leave the table as it was.
        EXPECT_EQ(saved(0), before) << c.what;
        const QStringList messages = takeMessages()[0];
        // Exactly one message box per bad file, and it is the load-failure notice.
        ASSERT_EQ(messages.size(), 1) << c.what;
        EXPECT_TRUE(messages.first().startsWith(QStringLiteral("读取战局失败"))) << c.what;
        // B's log must not change: a refused load sends nothing over the link.
        EXPECT_EQ(table(1).logText(), log) << c.what;
    }
}

TEST_F(RecordsDuel, ALoadCannotStartWhileOneRuns)
{
    lay(copy(0));
    const QString path = records[0]->SaveDuel();
    ASSERT_FALSE(path.isEmpty());
    int tips = 0;
    bool secondRan = true;
    // The tip hook fires while the load runs; each non-empty tip is counted and tries a second
    // load from inside the first.
    records[0]->showTip = [&](const QString &tip) {
        if (tip.isEmpty())
            return;
        ++tips;
        // run reports whether the command ran; while loading it must be refused.
        secondRan = copy(0).run(QStringLiteral("读取战局"));
    };
    // Two answers are queued so a second load, if let through, would have a file to read and leave
    // a second tip and log line.
    ASSERT_TRUE(run({ QStringLiteral("A answer ") + path, QStringLiteral("A answer ") + path,
        QStringLiteral("A press 读取战局"), QStringLiteral("wait") }));
    EXPECT_EQ(tips, 1);
    EXPECT_FALSE(secondRan);
    // loading() is cleared once the one load finishes.
    EXPECT_FALSE(records[0]->loading());
    EXPECT_EQ(table(0).logText().count(QStringLiteral("读入战局")), 1);
}

TEST_F(RecordsDuel, SavingNeverReplacesAnEarlierSave)
{
    // The clock is pinned so both saves happen at the same moment; the second must still get a
    // path of its own.
    records[0]->now = [] { return QDateTime(QDate(2026, 12, 13), QTime(13, 5, 27)); };
    const QString first = records[0]->SaveDuel();
    QFile file(first);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray firstBytes = file.readAll();
    file.close();
    // The table changes between saves, so the two files' contents differ.
    lay(copy(0));
    const QString second = records[0]->SaveDuel();
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(second, first);
    QFile again(first);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    // The first file's bytes must be unchanged after the second save.
    EXPECT_EQ(again.readAll(), firstBytes);
}

TEST_F(RecordsDuel, AFailedWriteShowsNoSuccessAndSendsNothing)
{
    // The program folder is gone: nothing can be written there.
    const QString moved = folder(0) + QStringLiteral(".away");
    // With A's folder renamed away, the save and the report have nowhere to write; it is renamed
    // back before the command, whose failure then comes from the nonexistent subfolder alone.
    ASSERT_TRUE(QDir().rename(folder(0), moved));
    EXPECT_TRUE(records[0]->SaveDuel().isEmpty());
    EXPECT_FALSE(records[0]->SaveReport(QDir(folder(0)).filePath(QStringLiteral("report.txt"))));
    ASSERT_TRUE(QDir().rename(moved, folder(0)));
    ASSERT_TRUE(run({ QStringLiteral("A answer no/such/folder/report.txt"), QStringLiteral("A press 保存战报"),
        QStringLiteral("wait") }));

    const QStringList messages = takeMessages()[0];
    // Three message boxes: the direct save, the direct report, then the report run as a command,
    // in that order.
    ASSERT_EQ(messages.size(), 3) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("储存战局失败")));
    EXPECT_TRUE(messages[1].startsWith(QStringLiteral("保存战报失败")));
    EXPECT_TRUE(messages[2].startsWith(QStringLiteral("保存战报失败")));
    // No saved notice reached B's log.
    EXPECT_FALSE(logHas(1, QStringLiteral("储存了")));
    EXPECT_TRUE(QDir(folder(0)).entryList({ QStringLiteral("*.vkqsav") }).isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(folder(0)).filePath(QStringLiteral("report.txt"))));
}

TEST_F(RecordsDuel, TheReportIsTheWholeLogInGbkWithCrLf)
{
    ASSERT_TRUE(run({ QStringLiteral("A select pile 0"), QStringLiteral("A press mnuDraw"),
        QStringLiteral("B type txtLPControl 你好 → 对手"), QStringLiteral("wait") }));
    // The expected report is this whole-log list from message 1 to MsgNum, each GBK-encoded and
    // ended with CRLF.
    VsMsg &log = copy(0).history().list(ActionHistory::WholeLog);
    ASSERT_GT(log.MsgNum(), 2);
    QByteArray expected;
    for (int n = 1; n <= log.MsgNum(); ++n) {
        int index = n;
        expected += gbk::encode(log.GetMsgV(index)) + "\r\n";
    }
    ASSERT_TRUE(
        run({ QStringLiteral("A answer 战报.txt"), QStringLiteral("A press 保存战报"), QStringLiteral("wait") }));
    QFile report(QDir(folder(0)).filePath(QStringLiteral("战报.txt")));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QByteArray bytes = report.readAll();
    EXPECT_EQ(bytes, expected);
    // Every '\n' in the file belongs to a CRLF: no bare line feeds.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_TRUE(gbk::decode(bytes).contains(QStringLiteral("抽")));
    // A report does not contain its own announcement, though B's log receives it.
    EXPECT_FALSE(gbk::decode(bytes).contains(QStringLiteral("储存了战报")));
    EXPECT_TRUE(takeMessages()[0].contains(DuelRecords::ReportSavedMessage));
    EXPECT_TRUE(logHas(1, QStringLiteral("储存了战报")));

    // The announcement is in the next report; a report right after a restart is empty.
    ASSERT_TRUE(records[0]->SaveReport(QDir(folder(0)).filePath(QStringLiteral("second.txt"))));
    QFile second(QDir(folder(0)).filePath(QStringLiteral("second.txt")));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_TRUE(gbk::decode(second.readAll()).contains(QStringLiteral("储存了战报")));
    // A restart empties the log, and the report is then written with zero bytes rather than
    // refused.
    ASSERT_TRUE(run({ QStringLiteral("A press mnu_restart"), QStringLiteral("wait") }));
    ASSERT_TRUE(records[0]->SaveReport(QDir(folder(0)).filePath(QStringLiteral("empty.txt"))));
    EXPECT_EQ(QFileInfo(QDir(folder(0)).filePath(QStringLiteral("empty.txt"))).size(), 0);
}

} // namespace
