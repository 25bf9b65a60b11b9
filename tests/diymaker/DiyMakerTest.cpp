#include "MakerFixture.h"

#include "common/TextHelpers.h"
#include "diymaker/DiyRecord.h"

#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

namespace {

const QString Saved = QStringLiteral("保存成功!");

TEST(DiyMakerStartTest, RefusesToRunWithoutTheDuelProgram)
{
    MakerFixture f(false);
    EXPECT_FALSE(f.start());
    EXPECT_EQ(f.prompts.messages(), QStringList { QStringLiteral("请把程序复制到VKA所在的目录中!") });
    // A Windows installation names it Varkona.exe.
    f.writeFile(QStringLiteral("Varkona.exe"), "MZ");
    f.prompts.takeMessages();
    EXPECT_TRUE(f.start());
}

TEST(DiyMakerStartTest, InAPerUserFolderFindsTheDuelProgramWhereItIsInstalled)
{
    MakerFixture installed;
    MakerFixture perUser(false);
    const QString diy = QStringLiteral("data/diycards.dll");
    perUser.writeDiy({ QStringLiteral("[自制龙]"), DiyRecord::SampleKindLine() });

    DiyMaker maker(ProgramFolder(perUser.dir.path(), installed.dir.path()), perUser.prompts, *perUser.settings);
    ASSERT_TRUE(maker.load());
    EXPECT_EQ(maker.List1(), QStringList { QStringLiteral("[自制龙]") });
    // The cards are the per-user folder's; the installed folder is left alone.
    EXPECT_FALSE(QFileInfo::exists(installed.path(diy)));

    DiyMaker stray(ProgramFolder(installed.dir.path(), perUser.dir.path()), perUser.prompts, *perUser.settings);
    EXPECT_FALSE(stray.load());
}

TEST(DiyMakerStartTest, CreatesTheSampleFileAndPictureFolder)
{
    MakerFixture f;
    ASSERT_TRUE(f.start());
    EXPECT_EQ(f.readDiy(), QStringList({ DiyRecord::SampleName(), DiyRecord::SampleKindLine() }));
    EXPECT_TRUE(QFileInfo(f.path(QStringLiteral("data/diyimg"))).isDir());
    EXPECT_EQ(f.m().List1(), QStringList { DiyRecord::SampleName() });
    EXPECT_FALSE(f.m().edited());
    EXPECT_EQ(f.m().currentRow(), -1);
    EXPECT_FALSE(f.m().markVisible());
}

TEST(DiyMakerStartTest, AFileOfEmptyLinesStartsWithTheSampleAndCountsAsChanged)
{
    MakerFixture f;
    f.writeDiy({ QString(), QString() });
    ASSERT_TRUE(f.start());
    EXPECT_EQ(f.m().List1(), QStringList { DiyRecord::SampleName() });
    EXPECT_TRUE(f.m().edited());
}

TEST(DiyMakerStartTest, AnUnreadableFileIsNeverOverwritten)
{
    MakerFixture f;
    // A folder where the file should be cannot be opened as one, whoever runs the test.
    QDir().mkpath(f.path(QStringLiteral("data/diycards.dll")));
    ASSERT_TRUE(f.start());
    ASSERT_EQ(f.prompts.messages().size(), 1);
    EXPECT_TRUE(f.prompts.messages().first().startsWith(QStringLiteral("无法读取卡片文件")));
    EXPECT_FALSE(f.m().save());
    EXPECT_TRUE(QFileInfo(f.path(QStringLiteral("data/diycards.dll"))).isDir());
    EXPECT_FALSE(f.prompts.messages().contains(Saved));
}

TEST(DiyMakerSaveTest, AFailedSaveKeepsTheChangesAndTheProgramRunning)
{
    MakerFixture f;
    f.writeDiy(TwoCards);
    ASSERT_TRUE(f.start());
    f.m().clickRow(0);
    f.answer({ "是" });
    f.m().deleteCards();
    ASSERT_TRUE(f.m().edited());
    // The file's place is taken by a folder: the atomic write cannot replace it.
    QFile::remove(f.path(QStringLiteral("data/diycards.dll")));
    QDir().mkpath(f.path(QStringLiteral("data/diycards.dll")));
    f.prompts.takeMessages();
    f.answer({ "是" });
    EXPECT_FALSE(f.m().requestClose());
    EXPECT_TRUE(f.m().edited());
    ASSERT_FALSE(f.prompts.messages().isEmpty());
    EXPECT_TRUE(f.prompts.messages().last().startsWith(QStringLiteral("保存失败!")));
    EXPECT_FALSE(f.prompts.messages().contains(Saved));
}

TEST(DiyMakerSaveTest, SavingWritesBothListsAndClosingThenAsksNothing)
{
    MakerFixture f;
    f.writeDiy(TwoCards);
    ASSERT_TRUE(f.start());
    EXPECT_TRUE(f.m().requestClose()); // nothing changed: no question
    EXPECT_TRUE(f.prompts.asked().isEmpty());

    f.m().clickRow(1);
    f.m().copyCards();
    EXPECT_TRUE(f.m().edited());
    f.m().setNameBox(QStringLiteral("[丙]"));
    EXPECT_TRUE(f.m().save());
    EXPECT_EQ(f.readDiy(), TwoCards + QStringList({ QStringLiteral("[丙]"), TwoCards.at(3) }));
    const qsizetype asked = f.prompts.asked().size();
    EXPECT_TRUE(f.m().requestClose());
    EXPECT_EQ(f.prompts.asked().size(), asked);
}

TEST(DiyMakerSaveTest, WarnsAboutDuplicateNamesAndTooManyCards)
{
    MakerFixture f;
    f.writeDiy(TwoCards);
    QStringList official;
    for (int i = 0; i < 16382; ++i)
        official << QStringLiteral("[官%1]普通怪兽,种族：龙,属性：光,星级：1,攻击：0,防御：0").arg(i) << QString();
    LineFile::write(f.path(QStringLiteral("data/allcards.dll")), official);
    ASSERT_TRUE(f.start());
    f.m().clickRow(0);
    f.m().copyCards();
    f.prompts.takeMessages();
    EXPECT_TRUE(f.m().save());
    const QStringList said = f.prompts.takeMessages();
    ASSERT_EQ(said.size(), 3);
    EXPECT_TRUE(said.at(0).contains(QStringLiteral("[甲]")));
    EXPECT_TRUE(said.at(1).contains(QStringLiteral("16383")));
    EXPECT_EQ(said.at(2), Saved);
}

TEST(DiyMakerSaveTest, EveryChangeOfTheListsAsksBeforeClosing)
{
    const struct
    {
        const char *what;
        std::function<void(MakerFixture &)> change;
    } cases[] = {
        { "copy", [](MakerFixture &f) { f.m().copyCards(); } },
        { "name box", [](MakerFixture &f) { f.m().setNameBox(QStringLiteral("[丁]")); } },
        { "card text",
            [](MakerFixture &f) {
                f.m().setCardText(QString(f.m().Text1()).replace(QStringLiteral("1800"), QStringLiteral("1900")));
            } },
        { "edit",
            [](MakerFixture &f) {
                f.m().editCard();
                f.lastEntry()->setAtkText(QStringLiteral("2000"));
                f.lastEntry()->confirm();
            } },
    };
    for (const auto &c : cases) {
        MakerFixture f;
        f.writeDiy(TwoCards);
        ASSERT_TRUE(f.start());
        f.m().clickRow(0);
        ASSERT_FALSE(f.m().edited()) << c.what;
        c.change(f);
        EXPECT_TRUE(f.m().edited()) << c.what;
        EXPECT_FALSE(f.m().requestClose()) << c.what; // 要保存吗? with nothing queued: cancel
        EXPECT_TRUE(f.prompts.asked().contains(QStringLiteral("要保存吗?"))) << c.what;
    }
}

TEST(DiyMakerSaveTest, NotSavingAsksAgainUnlessTheWarningIsOff)
{
    MakerFixture f;
    f.writeDiy(TwoCards);
    ASSERT_TRUE(f.start());
    f.m().addCard();
    f.lastEntry()->setName(QStringLiteral("新卡"));
    ASSERT_TRUE(f.lastEntry()->confirm());
    f.answer({ "否", "否" });
    EXPECT_FALSE(f.m().requestClose());
    f.m().openSettings();
    f.m().settingsForm()->Check3 = false;
    f.m().settingsConfirm();
    f.answer({ "否" });
    EXPECT_TRUE(f.m().requestClose());
    EXPECT_EQ(f.readDiy(), TwoCards);
    // The switch was stored as the program closed.
    EXPECT_EQ(f.settings->read(QStringLiteral("设置"), QStringLiteral("NO_SAVE"), QString()), QStringLiteral("True"));
}

TEST(DiyMakerListTest, CommandsWithoutACurrentCardDoNothing)
{
    MakerFixture f;
    f.writeDiy(TwoCards);
    ASSERT_TRUE(f.start());
    f.answer({ "是", "/tmp/x.jpg" });
    f.m().editCard();
    f.m().copyCards();
    f.m().changePicture();
    f.m().setNameBox(QStringLiteral("[改]"));
    f.m().setCardText(QStringLiteral("卡名：[改]"));
    EXPECT_EQ(f.m().List1(), QStringList({ QStringLiteral("[甲]"), QStringLiteral("[乙]") }));
    EXPECT_TRUE(f.m().openEntries().isEmpty());
    EXPECT_TRUE(f.prompts.asked().isEmpty());
    EXPECT_FALSE(f.m().edited());
}

TEST(DiyMakerListTest, DeletesTheCurrentOrTheSelectedCards)
{
    MakerFixture f;
    f.writeDiy(TwoCards + QStringList({ QStringLiteral("[丙]"), QStringLiteral("陷阱种类：普通,效果：") }));
    ASSERT_TRUE(f.start());
    f.m().clickRow(1);
    f.m().clearSelection();
    f.answer({ "是" });
    f.m().deleteCards();
    EXPECT_EQ(f.prompts.asked().at(0), QStringLiteral("真的要删除这张卡片吗?"));
    EXPECT_EQ(
        f.prompts.asked().at(1), QStringLiteral("成功删除1张卡片!如果您不小心错误地删除了卡片,请不要保存直接退出!"));
    EXPECT_EQ(f.m().List1(), QStringList({ QStringLiteral("[甲]"), QStringLiteral("[丙]") }));
    EXPECT_EQ(f.m().List2().at(1), QStringLiteral("陷阱种类：普通,效果："));
    EXPECT_EQ(f.m().currentRow(), 1);

    f.m().selectAll();
    f.answer({ "否" });
    f.m().deleteCards();
    EXPECT_EQ(f.prompts.asked().at(2), QStringLiteral("真的要删除这[2]张卡片吗?"));
    EXPECT_EQ(f.m().List1().size(), 2);
}

TEST(DiyMakerListTest, AnEntryWindowKeepsItsCardWhenRowsBeforeItAreDeleted)
{
    MakerFixture f;
    f.writeDiy(TwoCards + QStringList({ QStringLiteral("[丙]"), QStringLiteral("陷阱种类：普通,效果：") }));
    ASSERT_TRUE(f.start());
    f.m().clickRow(2);
    f.m().editCard();
    CardEntry *entry = f.lastEntry();
    ASSERT_TRUE(entry);

    // Deleting the card being edited is refused, and the window comes to the front.
    f.m().clickRow(2);
    f.m().deleteCards();
    EXPECT_EQ(f.prompts.asked().last(), QStringLiteral("为了防止数据丢失,请先保存正在编辑中的卡片资料!"));
    EXPECT_EQ(f.m().List1().size(), 3);

    // Deleting a card before it is not: the entry still writes into [丙].
    f.m().clickRow(0);
    f.answer({ "是" });
    f.m().deleteCards();
    ASSERT_EQ(f.m().List1(), QStringList({ QStringLiteral("[乙]"), QStringLiteral("[丙]") }));
    entry->setEffect(QStringLiteral("新效果"));
    ASSERT_TRUE(entry->confirm());
    EXPECT_EQ(f.m().List2(), QStringList({ TwoCards.at(3), QStringLiteral("陷阱种类：普通,效果：新效果") }));
}

TEST(DiyMakerListTest, CopiesTheSelectedCardsAndSelectsTheCopies)
{
    MakerFixture f;
    f.writeDiy(TwoCards);
    ASSERT_TRUE(f.start());
    f.m().clickRow(0);
    f.m().clickRow(1, true);
    f.m().copyCards();
    EXPECT_EQ(f.prompts.asked().last(), QStringLiteral("成功复制2张卡片!"));
    EXPECT_EQ(f.m().List1(),
        QStringList(
            { QStringLiteral("[甲]"), QStringLiteral("[乙]"), QStringLiteral("[甲]"), QStringLiteral("[乙]") }));
    EXPECT_EQ(f.m().selection().rows(), QList<qsizetype>({ 2, 3 }));
    EXPECT_EQ(f.m().currentRow(), 3);
}

TEST(DiyMakerListTest, ARightClickShowsTheRowAndKeepsTheSelectionForTheListMenu)
{
    MakerFixture f;
    f.writeDiy(TwoCards + QStringList({ QStringLiteral("[丙]"), QStringLiteral("陷阱种类：普通,效果：") }));
    ASSERT_TRUE(f.start());
    f.m().clickRow(0);
    f.m().clickRow(1, true);
    f.m().clickRow(2, false, false, false);
    EXPECT_EQ(f.m().currentRow(), 2);
    EXPECT_EQ(f.m().Text3(), QStringLiteral("[丙]"));
    EXPECT_EQ(f.m().selection().rows(), QList<qsizetype>({ 0, 1 }));
    // The list menu's 删除卡片 then takes the selected cards.
    f.answer({ "是" });
    f.m().deleteCards();
    EXPECT_EQ(f.m().List1(), QStringList { QStringLiteral("[丙]") });
}

TEST(DiyMakerListTest, ShiftSelectsARangeAndUnselectsItWhenAllWasSelected)
{
    MakerFixture f;
    f.writeDiy(TwoCards + TwoCards.mid(0, 2).replaceInStrings(QStringLiteral("甲"), QStringLiteral("丙")));
    ASSERT_TRUE(f.start());
    f.m().clickRow(0);
    f.m().clickRow(2, false, true);
    EXPECT_EQ(f.m().selection().rows(), QList<qsizetype>({ 0, 1, 2 }));
    f.m().clickRow(0, false, true);
    EXPECT_TRUE(f.m().selection().rows().isEmpty());
    f.m().invertSelection();
    EXPECT_EQ(f.m().selection().count(), 3);
}

TEST(DiyMakerCardTextTest, LettersInANumberRaiseTheMarkAndTheFixStoresZero)
{
    MakerFixture f;
    f.writeDiy(TwoCards);
    ASSERT_TRUE(f.start());
    f.m().clickRow(0);
    EXPECT_FALSE(f.m().markVisible());
    f.m().setCardText(QString(f.m().Text1()).replace(QStringLiteral("攻击：1800"), QStringLiteral("攻击：abc")));
    EXPECT_EQ(f.m().List2().at(0), TwoCards.at(1));
    EXPECT_TRUE(f.m().markVisible());
    EXPECT_EQ(f.m().markTag(), QStringLiteral("CANFIX"));
    EXPECT_EQ(f.m().markTooltip(),
        QStringLiteral("您输入的卡片格式有错误!直到错误修正之前,您对卡片资料的更改将不会保存.点击这里修复错误."));

    // Leaving the card asks first; 否 stays. Clicking its own row again asks too, as showing it
    // would throw the typed text away.
    const QString typed = f.m().Text1();
    const QString leave = QStringLiteral("您输入的卡片格式有错误,所以您输入的卡片资料不能保存!仍然要离开吗?");
    for (int row : { 1, 0 }) {
        f.m().clickRow(row);
        EXPECT_EQ(f.prompts.asked().last(), leave) << row;
        EXPECT_EQ(f.m().currentRow(), 0) << row;
        EXPECT_EQ(f.m().Text1(), typed) << row;
        EXPECT_TRUE(f.m().markVisible()) << row;
    }

    f.answer({ "是" });
    f.m().fixFormat();
    CardEntry *entry = f.lastEntry();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->fields().atk, QStringLiteral("abc"));
    ASSERT_TRUE(entry->confirm());
    EXPECT_EQ(
        f.m().List2().at(0), QStringLiteral("效果怪兽,种族：战士,属性：光,星级：4,攻击：0,防御：1500,效果：抽1张"));
    EXPECT_FALSE(f.m().markVisible());
}

TEST(DiyMakerCardTextTest, UnparsableTextKeepsTheStoredLine)
{
    MakerFixture f;
    f.writeDiy(TwoCards);
    ASSERT_TRUE(f.start());
    f.m().clickRow(1);
    for (const char *text : { "卡名：[乙]\r\n卡片种类：XYZ怪兽\r\n效果：x", "卡名：[]\r\n卡片种类：速攻魔法\r\n效果：x",
             "卡名：[乙]\r\n卡片种类：速攻魔法" }) {
        f.m().setCardText(QString::fromUtf8(text));
        EXPECT_TRUE(f.m().markVisible()) << text;
        EXPECT_TRUE(f.m().markTag().isEmpty()) << text;
        EXPECT_EQ(f.m().List1().at(1), QStringLiteral("[乙]")) << text;
        EXPECT_EQ(f.m().List2().at(1), TwoCards.at(3)) << text;
    }
    f.m().fixFormat();
    EXPECT_EQ(f.prompts.asked().last(), QStringLiteral("您输入的卡片格式有错误!"));
    // A well-formed text clears the mark and is stored; a line break in the effect becomes ",".
    f.m().setCardText(QStringLiteral("卡名：[乙]\n卡片种类：永续魔法\n效果：一\n二"));
    EXPECT_FALSE(f.m().markVisible());
    EXPECT_EQ(f.m().List2().at(1), QStringLiteral("魔法种类：永续,效果：一,二"));
}

TEST(DiyMakerCardTextTest, TheNameBoxRefusesBrokenAndTakenNames)
{
    MakerFixture f;
    f.writeDiy(TwoCards);
    ASSERT_TRUE(f.start());
    f.m().clickRow(1);
    for (const char *bad : { "[甲]", " [甲] ", "[]", "[a]b]", "乙" }) {
        f.m().setNameBox(QString::fromUtf8(bad));
        EXPECT_EQ(f.m().List1().at(1), QStringLiteral("[乙]")) << bad;
        EXPECT_TRUE(f.m().markVisible()) << bad;
    }
    f.m().setNameBox(QStringLiteral("[乙二]"));
    EXPECT_EQ(f.m().List1().at(1), QStringLiteral("[乙二]"));
    EXPECT_TRUE(f.m().Text1().startsWith(QStringLiteral("卡名：[乙二]\r\n")));
}

TEST(DiyMakerPictureTest, ChangingThePictureKeepsTheOldOneAsBackupAndStoresAJpg)
{
    MakerFixture f;
    f.writeDiy(TwoCards);
    ASSERT_TRUE(f.start());
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(f.path(QStringLiteral("data/diyimg/甲.png"))));
    f.m().clickRow(0);
    EXPECT_TRUE(f.m().picturePath().endsWith(QStringLiteral("甲.png")));

    // Choosing the card's own picture loses nothing: it becomes the .jpg the duel program shows.
    f.answer({ f.path(QStringLiteral("data/diyimg/甲.png")).toUtf8().constData() });
    f.m().changePicture();
    EXPECT_TRUE(QImage(f.path(QStringLiteral("data/diyimg/甲.jpg"))).size() == QSize(8, 8));
    EXPECT_TRUE(QFile::exists(f.path(QStringLiteral("data/diyimg/甲.png.bak"))));
    EXPECT_FALSE(QFile::exists(f.path(QStringLiteral("data/diyimg/甲.png"))));
    EXPECT_TRUE(f.m().picturePath().endsWith(QStringLiteral("甲.jpg")));

    // Choosing the same file again changes nothing.
    const QByteArray before = f.readFile(QStringLiteral("data/diyimg/甲.jpg"));
    f.answer({ f.path(QStringLiteral("data/diyimg/甲.jpg")).toUtf8().constData() });
    f.m().changePicture();
    EXPECT_EQ(f.readFile(QStringLiteral("data/diyimg/甲.jpg")), before);
    EXPECT_FALSE(QFile::exists(f.path(QStringLiteral("data/diyimg/甲.jpg.bak"))));

    // A file that is no picture changes nothing either.
    f.writeFile(QStringLiteral("bad.png"), "not a picture");
    f.answer({ f.path(QStringLiteral("bad.png")).toUtf8().constData() });
    f.m().changePicture();
    EXPECT_EQ(f.prompts.messages().last(), QStringLiteral("无法读取这张图片!"));
    EXPECT_EQ(f.readFile(QStringLiteral("data/diyimg/甲.jpg")), before);
}

TEST(DiyMakerPictureTest, RenamingMovesThePictureButNeverOverAnother)
{
    MakerFixture f;
    f.writeDiy(TwoCards);
    ASSERT_TRUE(f.start());
    f.writeFile(QStringLiteral("data/diyimg/甲.jpg"), "A");
    f.writeFile(QStringLiteral("data/diyimg/乙.jpg"), "B");
    f.writeFile(QStringLiteral("data/diyimg/丁.png"), "D");
    f.m().showPackEditor();
    f.m().clickRow(0);
    f.m().addToPack();

    f.m().editCard();
    f.lastEntry()->setName(QStringLiteral("丙"));
    ASSERT_TRUE(f.lastEntry()->confirm());
    EXPECT_EQ(f.readFile(QStringLiteral("data/diyimg/丙.jpg")), "A");
    EXPECT_FALSE(QFile::exists(f.path(QStringLiteral("data/diyimg/甲.jpg"))));
    EXPECT_EQ(f.m().packEditor().items(PackEditor::Right), QStringList { QStringLiteral("[丙]") });

    // Onto a name that has a picture: the card is renamed, the pictures stay.
    f.m().editCard();
    f.lastEntry()->setName(QStringLiteral("丁"));
    ASSERT_TRUE(f.lastEntry()->confirm());
    EXPECT_EQ(f.m().List1().at(0), QStringLiteral("[丁]"));
    EXPECT_EQ(f.readFile(QStringLiteral("data/diyimg/丙.jpg")), "A");
    EXPECT_EQ(f.readFile(QStringLiteral("data/diyimg/丁.png")), "D");

    // Onto another card's name: refused, the window stays open.
    f.m().editCard();
    f.lastEntry()->setName(QStringLiteral("乙"));
    EXPECT_FALSE(f.lastEntry()->confirm());
    EXPECT_EQ(f.prompts.messages().last(), QStringLiteral("已经有一张同名的卡片了!"));
    EXPECT_EQ(f.m().openEntries().size(), 1);
}

TEST(DiyMakerOfficialNamesTest, AConflictingNameIsAskedForUntilItLeavesTheAliasLine)
{
    MakerFixture f;
    f.writeDiy(TwoCards);
    LineFile::write(
        f.path(QStringLiteral("data/config.dll")), { QStringLiteral("[甲]<[甲改]>"), QStringLiteral("[无关]<[x]>") });
    f.writeFile(QStringLiteral("data/diyimg/甲.jpg"), "A");
    f.answer({ "", "[甲改]", "[乙]", "[新甲]" });
    ASSERT_TRUE(f.start());
    const QString question = QStringLiteral("警告:\r\nDIY卡名[甲]与正规卡冲突!\r\n修改为:");
    EXPECT_EQ(f.prompts.asked(),
        QStringList({ question, question, question, QStringLiteral("已经有一张同名的卡片了!"), question }));
    EXPECT_EQ(f.m().List1(), QStringList({ QStringLiteral("[新甲]"), QStringLiteral("[乙]") }));
    EXPECT_TRUE(f.m().edited());
    EXPECT_EQ(f.readFile(QStringLiteral("data/diyimg/新甲.jpg")), "A");
}

TEST(DiyMakerOfficialNamesTest, CancellingLeavesTheNameForTheNextStart)
{
    MakerFixture f;
    f.writeDiy(TwoCards);
    LineFile::write(f.path(QStringLiteral("data/config.dll")), { QStringLiteral("[乙]<[乙改]>") });
    ASSERT_TRUE(f.start());
    EXPECT_EQ(f.prompts.asked().size(), 1);
    EXPECT_EQ(f.m().List1(), QStringList({ QStringLiteral("[甲]"), QStringLiteral("[乙]") }));
    EXPECT_FALSE(f.m().edited());
}

TEST(DiyMakerHelpTest, ShowsTheHelpFileInTheAboutWindowOrSaysItIsMissing)
{
    MakerFixture f;
    ASSERT_TRUE(f.start());
    f.m().showHelp();
    EXPECT_EQ(f.prompts.messages().last(), QStringLiteral("未找到说明文件!"));
    EXPECT_FALSE(f.m().aboutBox());
    LineFile::write(
        f.path(QStringLiteral("VKA_DIY卡片功能使用说明.TXT")), { QStringLiteral("第一行"), QStringLiteral("第二行") });
    f.m().showHelp();
    ASSERT_TRUE(f.m().aboutBox());
    EXPECT_TRUE(f.m().aboutBox()->helpVisible);
    EXPECT_EQ(f.m().aboutBox()->helpText, QStringLiteral("第一行\r\n第二行\r\n"));
}

} // namespace
