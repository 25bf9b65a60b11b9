// Finding chat windows: the listing rules over titles and class names, the detection patterns
// and their paths, and the picker window frmQQhwnd over a simulated desktop.

#include "ChatFixture.h"

#include "common/LineFile.h"
#include "link/ChatPicker.h"

#include <gtest/gtest.h>

namespace {

// Each chat-looking window yields zero, one or two list texts, chosen from its title together with
// its class.
TEST(ChatListing, TitlesAndClassesGiveTheListedTexts)
{
    // The expected texts come from the outputs. The TXGuiFoundation class gives the full title
    // plus the name or group. Other chat classes give only the name, which keeps the leading space
    // from the title. Titles from the messenger itself, a listed name, a window without a chat
    // class, or a title without a name give nothing.
    const struct
    {
        const char *title;
        const char *className;
        QStringList listed;
    } cases[] = {
        { "与 小明 交谈中", "TXGuiFoundation", { QStringLiteral("与 小明 交谈中"), QStringLiteral(" 小明") } },
        { "与 小明 聊天中", "#32770", { QStringLiteral(" 小明") } },
        { "决斗群 － 群", "TXGuiFoundation", { QStringLiteral("决斗群 － 群"), QStringLiteral("决斗群") } },
        { "决斗群 － 高级群", "ChatFrame", { QStringLiteral("决斗群") } },
        { "多人聊天 －甲乙丙", "BaiduHi", { QStringLiteral("甲乙丙") } },
        { "QQ2009", "TXGuiFoundation", {} }, // the messenger's own window
        { "与 作弊者 交谈中", "TXGuiFoundation", {} },
        { "与 小明 交谈中", "Notepad", {} }, // no chat class
        { "文档", "#32770", {} }, // a chat class, but no chat title
        { "", "TXGuiFoundation", {} },
        { "与交谈中", "Chat", {} },
    };
    // The title and class go into the failure message, so a failing row can be told apart from the
    // others.
    for (const auto &c : cases)
        EXPECT_EQ(ChatDetection::listedTexts(QString::fromUtf8(c.title), QString::fromUtf8(c.className)), c.listed)
            << c.title << " / " << c.className;
}

TEST(ChatPatterns, PathsAreReadAndWalked)
{
    // The text in square brackets becomes the input path, the text in parentheses the send path
    // and the text in angle brackets the display path. The leading word belongs to none of them.
    const ChatPattern p = ChatPattern::parse(QStringLiteral("Chat2008 [CCN] (CCNN) <CN>"));
    EXPECT_EQ(p.inputPath, QStringLiteral("CCN"));
    EXPECT_EQ(p.sendPath, QStringLiteral("CCNN"));
    EXPECT_EQ(p.displayPath, QStringLiteral("CN"));

    // A tree in which top has the children frame and side, and frame has the children first and
    // second.
    SimulatedDesktop desktop;
    const ForeignHandle top = desktop.addWindow(QStringLiteral("窗"), QStringLiteral("Chat"), 1);
    const ForeignHandle frame = desktop.addWindow({}, QStringLiteral("Frame"), 1, top);
    const ForeignHandle side = desktop.addWindow({}, QStringLiteral("Side"), 1, top);
    const ForeignHandle first = desktop.addWindow({}, QStringLiteral("A"), 1, frame);
    const ForeignHandle second = desktop.addWindow({}, QStringLiteral("B"), 1, frame);
    // In a path, C steps to the first child and N to the next sibling, and other characters are
    // skipped, so "C x C-N" walks like "CCN". An empty path stays on top. Paths that run past the
    // tree, such as a third child of frame, a third child of top, or a sibling of top, give 0.
    const struct
    {
        const char *path;
        ForeignHandle found;
    } walks[] = { { "", top }, { "C", frame }, { "CN", side }, { "CC", first }, { "CCN", second },
        { "C x C-N", second }, { "CCNN", 0 }, { "CNNC", 0 }, { "N", 0 } };
    for (const auto &w : walks)
        EXPECT_EQ(ChatDetection::walk(desktop, top, QString::fromLatin1(w.path)), w.found) << w.path;
}

class ChatPickerTest : public ::testing::Test, public ChatFixture
{
protected:
    void writePatterns(const QStringList &lines)
    {
        // load reads the patterns from data/QQexplore.txt in the fixture's folder.
        ASSERT_TRUE(LineFile::write(a.t.folder.path(QStringLiteral("/data/QQexplore.txt")), lines));
    }
    // The picker shares copy A's chat link, folder and prompts, so a link-up through it shows on
    // a.chat.
    ChatPicker picker { a.chat, a.t.folder, a.t.prompts };
};

TEST_F(ChatPickerTest, AListedWindowFillsTheHandlesAndOkLinksUp)
{
    // The blank first line is skipped. The window titled QQ2009 gives no row, so the two rows come
    // from the two chat windows of the fixture.
    writePatterns({ QString(), SimulatedDesktop::Pattern, QStringLiteral("其他 [C] (C) <C>") });
    desktop.addWindow(QStringLiteral("QQ2009"), QStringLiteral("TXGuiFoundation"), 7);
    picker.load();
    ASSERT_EQ(picker.patterns().size(), 2); // the empty line is no pattern
    EXPECT_EQ(picker.patternIndex(), 0);
    ASSERT_EQ(picker.rows().size(), 2);
    EXPECT_EQ(picker.rows().at(0).text, QStringLiteral(" 乙"));

    // Selecting a row walks the chosen pattern's three paths from that window and fills the three
    // handle fields.
    ASSERT_TRUE(picker.select(0));
    EXPECT_EQ(picker.chosenWindow(), chatA.window);
    EXPECT_EQ(picker.handleText(0), QString::number(chatA.input));
    EXPECT_EQ(picker.handleText(1), QString::number(chatA.send));
    EXPECT_EQ(picker.handleText(2), QString::number(chatA.display));

    int linked = 0;
    QObject::connect(&picker, &ChatPicker::linked, [&linked] { ++linked; });
    // The button is found by its caption; a successful link-up emits linked exactly once.
    EXPECT_TRUE(picker.press(QStringLiteral("确定")));
    EXPECT_EQ(linked, 1);
    EXPECT_EQ(a.chat.handles(), handles(chatA));
    EXPECT_EQ(a.chat.TXT_QinfoHwnd(), QString::number(chatA.display));
}

TEST_F(ChatPickerTest, HandTypedHandlesTheCrossHairAndTheCursorCaption)
{
    writePatterns({ SimulatedDesktop::Pattern });
    picker.load();
    desktop.setCursorWindow(chatB.window);
    // tick puts the handle of the window under the cursor into the caption.
    picker.tick();
    EXPECT_EQ(picker.caption(), QString::number(chatB.window));
    // Pressing and moving the cross hair fills field 0 with the cursor window. Releasing it runs
    // detection from there, which fills the display field too.
    picker.crossHairPressed();
    picker.crossHairMoved();
    EXPECT_EQ(picker.handleText(0), QString::number(chatB.window));
    picker.crossHairReleased();
    EXPECT_EQ(picker.handleText(2), QString::number(chatB.display));

    // Any text is accepted into an existing field, but only fields 0 to 2 exist. The bad text in
    // field 1 then makes link-up fail at cmdok, with the usual message and the controls still
    // enabled.
    EXPECT_TRUE(picker.type(QStringLiteral("txtQQhwnd(1)"), QStringLiteral("not a number")));
    EXPECT_FALSE(picker.type(QStringLiteral("txtQQhwnd(3)"), QStringLiteral("1")));
    EXPECT_TRUE(picker.press(QStringLiteral("cmdok")));
    EXPECT_EQ(a.t.prompts.messages.last(), QStringLiteral("请先选择聊天窗口。"));
    EXPECT_TRUE(controlsEnabled(chatB));
}

TEST_F(ChatPickerTest, WithoutAPatternFileTheListStillShowsAndNothingIsFilled)
{
    // Without the pattern file a message is shown and there are no patterns; rows can still be
    // selected, but nothing fills the handles.
    picker.load();
    EXPECT_EQ(a.t.prompts.messages, QStringList { QStringLiteral("未检测到自动探测程式文件，自动探测不能使用。") });
    EXPECT_TRUE(picker.patterns().isEmpty());
    ASSERT_TRUE(picker.select(1));
    EXPECT_TRUE(picker.handleText(0).isEmpty());
}

TEST_F(ChatPickerTest, WithoutADesktopOnlyBackWorks)
{
    // Without a desktop, load shows no message and every button except 返回 is refused.
    a.chat.setWindows(nullptr);
    picker.load();
    EXPECT_FALSE(picker.available());
    EXPECT_TRUE(a.t.prompts.messages.isEmpty());
    EXPECT_FALSE(picker.press(QStringLiteral("确定")));
    EXPECT_FALSE(picker.press(QStringLiteral("刷新列表")));
    EXPECT_FALSE(picker.type(QStringLiteral("txtQQhwnd(0)"), QStringLiteral("1")));
    int back = 0;
    QObject::connect(&picker, &ChatPicker::back, [&back] { ++back; });
    EXPECT_TRUE(picker.press(QStringLiteral("返回")));
    EXPECT_EQ(back, 1);
}

} // namespace
