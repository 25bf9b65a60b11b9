/*
 * Tests the card maker's pack editor through MakerFixture: reading pack files into the main list,
 * asking before an effect is overwritten, moving cards between the Left and Right lists, and
 * writing the pack and a deck. PackFixture queues the file name first and then any answers into
 * the scripted prompts before it calls readPack, so each dialog and question is answered in queue
 * order. A read with nothing queued behaves as a cancelled dialog. The assertions count
 * prompts.asked() and the messages to check which questions and reports appeared, and in what
 * order.
 */
#include "MakerFixture.h"

#include <gtest/gtest.h>

namespace {

// Three records, each a bracketed name line followed by one effect line, so even indexes are names
// and odd indexes are effects. None of the names is in TwoCards, so reading all three adds three
// cards.
const QStringList ThreeNew = { QStringLiteral("[丙]"), QStringLiteral("陷阱种类：普通,效果：a"), QStringLiteral("[丁]"),
    QStringLiteral("魔法种类：永续,效果：b"), QStringLiteral("[戊]"),
    QStringLiteral("融合怪兽,种族：龙,属性：暗,星级：7,攻击：2500,防御：2000,效果：c") };

struct PackFixture : MakerFixture
{
    // The editor belongs to the main window m(), so changes made through either one are seen by
    // the other.
    PackEditor &pack() { return m().packEditor(); }
    // Writes the lines into the fixture's folder and returns the full path, ready to be queued as
    // the answer to the open-file dialog.
    QString packFile(const QString &name, const QStringList &lines)
    {
        const QString file = path(name);
        LineFile::write(file, lines);
        return file;
    }
    // The order matters: the file name answers the dialog, and each later answer goes to the next
    // question readPack asks.
    void read(const QString &file, const QStringList &answers = {})
    {
        prompts.queue(file);
        for (const QString &a : answers)
            prompts.queue(a);
        pack().readPack();
    }
};

TEST(PackEditorTest, ReadingANewPackAddsItsCardsAndReadingItAgainAsksNothing)
{
    PackFixture f;
    f.writeDiy(TwoCards);
    ASSERT_TRUE(f.start());
    f.m().showPackEditor();
    const QString file = f.packFile(QStringLiteral("分享.input"), ThreeNew);
    f.read(file);
    EXPECT_EQ(f.prompts.takeMessages(), QStringList { QStringLiteral("读入卡包完成!新卡数量:3张") });
    // TwoCards holds two cards, so adding three gives 5.
    EXPECT_EQ(f.m().List1().size(), 5);
    // List2 holds the effects in the same order as List1, so mid(2) skips the two existing cards.
    EXPECT_EQ(f.m().List2().mid(2), QStringList({ ThreeNew.at(1), ThreeNew.at(3), ThreeNew.at(5) }));
    EXPECT_TRUE(f.m().edited());
    // The pack takes the file's base name, without .input.
    EXPECT_EQ(f.pack().packName(), QStringLiteral("分享"));
    EXPECT_EQ(f.pack().items(PackEditor::Right), QStringList({ ThreeNew.at(0), ThreeNew.at(2), ThreeNew.at(4) }));
    // Left shows the main-list cards that are not in the pack.
    EXPECT_EQ(f.pack().items(PackEditor::Left), QStringList({ QStringLiteral("[甲]"), QStringLiteral("[乙]") }));
    EXPECT_EQ(f.pack().countText(), QStringLiteral("3"));

    // On the second read every record is already known with the same effect, so no update question
    // is added.
    const qsizetype asked = f.prompts.asked().size();
    f.read(file);
    EXPECT_EQ(f.prompts.asked().size(), asked + 2); // the dialog and the report only
    EXPECT_EQ(f.m().List1().size(), 5);
}

TEST(PackEditorTest, AChangedEffectIsReplacedOnlyWhenThePersonAgrees)
{
    PackFixture f;
    f.writeDiy(TwoCards);
    ASSERT_TRUE(f.start());
    const QString file = f.packFile(
        QStringLiteral("p.input"), { QStringLiteral("[乙]"), QStringLiteral("魔法种类：速攻,效果：抽3张") });
    f.read(file);
    EXPECT_EQ(f.m().List2().at(1), TwoCards.at(3));
    // The three are the file dialog, the update question (answered with nothing, so the effect
    // stays) and the completion report.
    ASSERT_EQ(f.prompts.asked().size(), 3);
    EXPECT_EQ(f.prompts.asked().at(1),
        QStringLiteral("是否要更新卡片的效果?\r\n卡片名称:[乙]\r\n原效果:魔法种类：速攻,效果：抽2张\r\n将改为:"
                       "魔法种类：速攻,效果：抽3张"));
    // Only the answer 是 replaces the effect; the replaced row is then selected in the main list.
    f.read(file, { QStringLiteral("是") });
    EXPECT_EQ(f.m().List2().at(1), QStringLiteral("魔法种类：速攻,效果：抽3张"));
    EXPECT_TRUE(f.m().selection().isSelected(1));
    EXPECT_TRUE(f.m().edited());
}

TEST(PackEditorTest, CommentsNoticesAndBrokenRecordsAreReportedOnceAndCancelChangesNothing)
{
    PackFixture f;
    f.writeDiy(TwoCards);
    ASSERT_TRUE(f.start());
    // Adding row 0 from the main list puts [甲] on the Right.
    f.m().clickRow(0);
    f.m().addToPack();
    ASSERT_EQ(f.pack().items(PackEditor::Right), QStringList { QStringLiteral("[甲]") });

    // With nothing queued the dialog returns no file, and both lists stay as they were.
    f.pack().readPack(); // the dialog is cancelled
    EXPECT_EQ(f.pack().items(PackEditor::Right), QStringList { QStringLiteral("[甲]") });
    EXPECT_EQ(f.pack().items(PackEditor::Left), QStringList { QStringLiteral("[乙]") });

    // Holds a notice, a plain comment that is never shown, a good record, a second notice, a
    // record whose effect line is not a valid type, and a name line with no effect line after it.
    const QString file = f.packFile(QStringLiteral("c.input"),
        { QStringLiteral("//@作者:某人"), QStringLiteral("//普通注释"), ThreeNew.at(0), ThreeNew.at(1),
            QStringLiteral("//@第二行"), QStringLiteral("[坏]"), QStringLiteral("不是种类"), ThreeNew.at(2) });
    // Clears earlier messages so that only this read's messages are counted.
    f.prompts.takeMessages();
    f.read(file);
    const QStringList said = f.prompts.takeMessages();
    // Each "//@" line is a message of its own, shown where it stands.
    ASSERT_EQ(said.size(), 3);
    EXPECT_EQ(said.at(0), QStringLiteral("//@作者:某人"));
    EXPECT_EQ(said.at(1), QStringLiteral("//@第二行"));
    EXPECT_EQ(
        said.at(2), QStringLiteral("读入卡包完成!新卡数量:1张\r\n以下2张卡片的格式有错误,没有读入:\r\n[坏]\r\n[丁]"));
    // Only [丙] is added; the two broken records are listed in the report instead.
    EXPECT_EQ(f.m().List1(), QStringList({ QStringLiteral("[甲]"), QStringLiteral("[乙]"), QStringLiteral("[丙]") }));
}

TEST(PackEditorTest, ANoticeIsShownWhenItIsMetAmongTheUpdateQuestions)
{
    PackFixture f;
    f.writeDiy(TwoCards);
    ASSERT_TRUE(f.start());
    f.m().showPackEditor();
    const QString file = f.packFile(QStringLiteral("n.input"),
        { QStringLiteral("//@第一条"), QStringLiteral("[乙]"), QStringLiteral("魔法种类：速攻,效果：抽3张"),
            QStringLiteral("//@第二条"), ThreeNew.at(0), ThreeNew.at(1), QStringLiteral("//@最后") });
    f.read(file);
    const QStringList asked = f.prompts.asked();
    // The six are the dialog, the first notice, the update question, the second notice, the last
    // notice and the report. Notices come in file order, between the questions, and the new record
    // [丙] raises no question.
    ASSERT_EQ(asked.size(), 6);
    EXPECT_EQ(asked.at(1), QStringLiteral("//@第一条"));
    EXPECT_TRUE(asked.at(2).startsWith(QStringLiteral("是否要更新卡片的效果?")));
    EXPECT_EQ(asked.at(3), QStringLiteral("//@第二条"));
    EXPECT_EQ(asked.at(4), QStringLiteral("//@最后"));
    // The count is 2 here for two records, although [乙] was already in the main list.
    EXPECT_EQ(asked.at(5), QStringLiteral("读入卡包完成!新卡数量:2张"));
    // The editor stepped aside for the main window's dialog and stays hidden after reading.
    EXPECT_FALSE(f.pack().isVisible());

    // Cancelling the dialog brings it back as it was.
    f.m().showPackEditor();
    // Nothing is queued, so this is a cancelled read; the editor comes back, and its Right list
    // still holds both records from the earlier read.
    f.pack().readPack();
    EXPECT_TRUE(f.pack().isVisible());
    EXPECT_EQ(f.pack().items(PackEditor::Right), QStringList({ QStringLiteral("[乙]"), ThreeNew.at(0) }));
}

TEST(PackEditorTest, MovesCardsBetweenTheListsAndWritesPackAndDeck)
{
    PackFixture f;
    f.writeDiy(TwoCards + ThreeNew);
    ASSERT_TRUE(f.start());
    f.m().showPackEditor();
    // Nothing is selected on the Left, so moveIn is not offered.
    EXPECT_FALSE(f.pack().moveInEnabled());
    f.pack().click(PackEditor::Left, 4);
    // The third argument adds row 1 to the selection without dropping row 4. The moved cards keep
    // main-list order, so [乙] comes before [戊].
    f.pack().click(PackEditor::Left, 1, true);
    f.pack().moveIn();
    EXPECT_EQ(f.pack().items(PackEditor::Right), QStringList({ QStringLiteral("[乙]"), QStringLiteral("[戊]") }));
    EXPECT_TRUE(f.pack().edited());
    f.pack().moveAllIn();
    EXPECT_TRUE(f.pack().items(PackEditor::Left).isEmpty());
    f.pack().moveAllOut();
    EXPECT_EQ(f.pack().items(PackEditor::Left).size(), 5);
    f.pack().click(PackEditor::Left, 0);
    // The fourth argument extends the selection from row 0 through row 4, so all five cards are
    // moved in.
    f.pack().click(PackEditor::Left, 4, false, true);
    f.pack().moveIn();
    f.pack().setPackName(QStringLiteral("我的卡包"));
    ASSERT_TRUE(f.pack().publish_kb());
    EXPECT_EQ(
        f.prompts.messages().last(), QStringLiteral("卡包制作完成!(卡包已经保存到同目录下的[我的卡包.input]文件中.)"));
    const QStringList packLines = LineFile::read(f.path(QStringLiteral("我的卡包.input"))).value_or(QStringList());
    // Five cards, each written as a name line and an effect line, give 10 lines.
    EXPECT_EQ(packLines.size(), 10);
    EXPECT_EQ(packLines.mid(0, 2), QStringList({ QStringLiteral("[乙]"), TwoCards.at(3) }));

    ASSERT_TRUE(f.pack().exportDeck());
    EXPECT_EQ(f.prompts.messages().last(), QStringLiteral("卡组已经保存至deck_我的卡包.txt!(每张卡都放置了3张.)"));
    const QStringList deck = LineFile::read(f.path(QStringLiteral("deck_我的卡包.txt"))).value_or(QStringList());
    // Three copies of each of the five cards give 15 lines.
    ASSERT_EQ(deck.size(), 15);
    EXPECT_EQ(deck.mid(0, 4),
        QStringList(
            { QStringLiteral("[乙]"), QStringLiteral("[乙]"), QStringLiteral("[乙]"), QStringLiteral("[戊]") }));

    // The details message is the name line, a CRLF, then the effect.
    f.pack().details(PackEditor::Right, 0);
    EXPECT_EQ(f.prompts.messages().last(), QStringLiteral("[乙]\r\n") + TwoCards.at(3));
}

TEST(PackEditorTest, PackNamesThatLeaveTheFolderAreRefused)
{
    PackFixture f;
    f.writeDiy(TwoCards);
    ASSERT_TRUE(f.start());
    f.m().showPackEditor();
    f.pack().moveAllIn();
    // The names cover a parent-folder escape, an empty name, a path separator and a reserved
    // device name; none of them may write either file.
    for (const char *name : { "../outside", "", "a/b", "CON" }) {
        f.pack().setPackName(QString::fromUtf8(name));
        EXPECT_FALSE(f.pack().publish_kb()) << name;
        EXPECT_FALSE(f.pack().exportDeck()) << name;
    }
    EXPECT_FALSE(QFile::exists(f.dir.filePath(QStringLiteral("../outside.input"))));
    // Closing with the unsaved pack: 取消 keeps running, 是 with a bad name cannot end it.
    f.prompts.queue(QStringLiteral("是"));
    EXPECT_FALSE(f.m().requestClose());
}

TEST(PackEditorTest, TheLeftListFollowsTheMainListAndDeletedCardsLeaveThePack)
{
    PackFixture f;
    f.writeDiy(TwoCards);
    ASSERT_TRUE(f.start());
    f.m().clickRow(1);
    f.m().addToPack();
    f.m().addToPack(); // never twice
    EXPECT_EQ(f.pack().items(PackEditor::Right), QStringList { QStringLiteral("[乙]") });
    // A card confirmed in the main list appears on the Left at once, because it is not in the
    // pack.
    f.m().addCard();
    f.lastEntry()->setName(QStringLiteral("后来"));
    ASSERT_TRUE(f.lastEntry()->confirm());
    EXPECT_EQ(f.pack().items(PackEditor::Left), QStringList({ QStringLiteral("[甲]"), QStringLiteral("[后来]") }));
    f.m().clickRow(1);
    // Confirms deleting row 1, [乙], which also takes it out of the pack.
    f.prompts.queue(QStringLiteral("是"));
    f.m().deleteCards();
    EXPECT_TRUE(f.pack().items(PackEditor::Right).isEmpty());
}

} // namespace
