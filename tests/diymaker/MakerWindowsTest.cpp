/*
 * Drives the real Qt windows over a maker loaded with TwoCards. Controls are found by object name
 * and clicked or typed into with QTest, and each test checks that the widgets and the maker's own
 * state agree. Form1 is the main window; the entry, settings, pack and about windows open through
 * its actions. They are reached as its children or through its accessors. Setting DIYMAKER_SHOTS
 * saves a picture of each window.
 */
#include "MakerFixture.h"

#include "diymaker/ui/Form1.h"
#include "diymaker/ui/Form2.h"
#include "diymaker/ui/Form3.h"
#include "diymaker/ui/Form4.h"
#include "diymaker/ui/frmAbout.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Looking at the windows: DIYMAKER_SHOTS=FOLDER saves each window's picture there.
void shoot(QWidget *window, const char *name)
{
    // With the variable unset, nothing is written.
    const QString folder = qEnvironmentVariable("DIYMAKER_SHOTS");
    if (!folder.isEmpty())
        window->grab().save(folder + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png"));
}

void clickRow(QListWidget *list, int row, Qt::KeyboardModifiers modifiers = {})
{
    // Clicking the row's centre in the viewport sends selection through the list's normal mouse
    // handling.
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rect.center());
}

void trigger(QWidget *window, const char *action)
{
    QAction *found = window->findChild<QAction *>(QString::fromUtf8(action));
    // In a void helper this assertion only returns from the helper; the calling test carries on.
    ASSERT_TRUE(found) << action;
    found->trigger();
}

struct WindowFixture : MakerFixture
{
    std::unique_ptr<Form1> window;
    WindowFixture()
    {
        writeDiy(TwoCards);
        start();
        window = std::make_unique<Form1>(m());
        window->show();
    }
};

TEST(MakerWindowsTest, TheMainWindowHasItsControlsAndDrawsTheCard)
{
    WindowFixture f;
    // Each widget and action is looked up by object name, and any missing one is reported by name.
    for (const char *name : { "List1", "Text1", "Text2", "Text3", "Image1", "Image2" })
        EXPECT_TRUE(f.window->findChild<QWidget *>(QString::fromUtf8(name))) << name;
    for (const char *name : { "command2", "command4", "kbbj", "command1", "command3", "command10", "jrkb_2", "htp3",
             "command5", "command9", "command14", "szcommand", "command11", "说明", "command2_2", "command4_2",
             "kbbj_2", "command1_2", "command3_2", "command10_2", "htp2", "command5_2", "command9_2", "command14_2",
             "command1_3", "command3_3", "command10_3", "jrkb", "htp" })
        EXPECT_TRUE(f.window->findChild<QAction *>(QString::fromUtf8(name))) << name;
    EXPECT_EQ(f.window->windowTitle(), QStringLiteral("自定义卡管理器"));
    QListWidget *list = f.window->List1();
    ASSERT_EQ(list->count(), 2);
    // A click on row 0, then a control-click on row 1, leaves row 1 (0-based) current with both
    // rows selected.
    clickRow(list, 0);
    clickRow(list, 1, Qt::ControlModifier);
    EXPECT_EQ(f.m().currentRow(), 1);
    EXPECT_EQ(f.m().selection().count(), 2);
    EXPECT_TRUE(list->item(0)->isSelected());
    auto *text1 = f.window->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    // The text box shows LF-separated display text, and Text3 shows the current card's name.
    EXPECT_TRUE(text1->toPlainText().startsWith(QStringLiteral("卡名：[乙]\n卡片种类：速攻魔法")));
    EXPECT_EQ(f.window->findChild<QLineEdit *>(QStringLiteral("Text3"))->text(), QStringLiteral("[乙]"));
    auto *mark = f.window->findChild<QLabel *>(QStringLiteral("Image1"));
    // Image1 stays hidden while the text parses and appears once the kind is unknown.
    EXPECT_FALSE(mark->isVisible());
    text1->setPlainText(QStringLiteral("卡名：[乙]\n卡片种类：不存在"));
    EXPECT_TRUE(mark->isVisible());
    shoot(f.window.get(), "Form1");
}

TEST(MakerWindowsTest, AnEntryWindowOpensFromTheMenuAndConfirmsIntoTheList)
{
    WindowFixture f;
    trigger(f.window.get(), "command2");
    Form2 *entry = f.window->findChild<Form2 *>();
    ASSERT_TRUE(entry);
    // The entry window has 14 tabs and opens on tab 1.
    EXPECT_EQ(entry->TabStrip1()->count(), 14);
    EXPECT_EQ(entry->TabStrip1()->currentIndex(), 1);
    auto *name = entry->findChild<QLineEdit *>(QStringLiteral("txtname"));
    QTest::keyClicks(name, QStringLiteral("NewCard"));
    // The caption follows the typed name with brackets added.
    EXPECT_EQ(entry->windowTitle(), QStringLiteral("卡片录入：[NewCard]"));
    entry->TabStrip1()->setCurrentIndex(0);
    auto *effect = entry->findChild<QPlainTextEdit *>(QStringLiteral("Text5"));
    // Tab 0 is reported as 普通怪兽, so typing into the effect is refused with a message.
    QTest::keyClick(effect, Qt::Key_A);
    EXPECT_EQ(f.prompts.takeMessages(), QStringList { QStringLiteral("普通怪兽不能输入效果!") });
    entry->TabStrip1()->setCurrentIndex(1);
    // Return is refused with a message on tab 1 too, and the effect box stays empty.
    QTest::keyClick(effect, Qt::Key_Return);
    EXPECT_EQ(f.prompts.takeMessages(), QStringList { QStringLiteral("请不要回车,会导致错误!") });
    EXPECT_TRUE(effect->toPlainText().isEmpty());
    shoot(entry, "Form2");
    // The QPointer goes null once the confirmed window is deleted; qWaitFor runs the event loop
    // for up to two seconds waiting for that.
    QPointer<Form2> watch(entry);
    entry->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    EXPECT_EQ(f.m().List1().last(), QStringLiteral("[NewCard]"));
    EXPECT_EQ(f.window->List1()->count(), 3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch.isNull(); }, 2000));
}

TEST(MakerWindowsTest, PackSettingsAndAboutWindowsDriveTheMaker)
{
    WindowFixture f;
    trigger(f.window.get(), "kbbj");
    Form4 *pack = f.window->packWindow();
    ASSERT_TRUE(pack);
    EXPECT_TRUE(pack->isVisible());
    // Command1 stays disabled until a left row is picked; pressing it then moves the card to the
    // right list.
    EXPECT_EQ(pack->list(PackEditor::Left)->count(), 2);
    EXPECT_FALSE(pack->findChild<QPushButton *>(QStringLiteral("Command1"))->isEnabled());
    clickRow(pack->list(PackEditor::Left), 1);
    EXPECT_TRUE(pack->findChild<QPushButton *>(QStringLiteral("Command1"))->isEnabled());
    pack->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    EXPECT_EQ(pack->list(PackEditor::Right)->count(), 1);
    EXPECT_EQ(pack->findChild<QLineEdit *>(QStringLiteral("Text2"))->text(), QStringLiteral("1"));
    shoot(pack, "Form4");
    // Closing the window also shows in the maker, whose pack editor is no longer visible.
    pack->close();
    EXPECT_FALSE(f.m().packEditor().isVisible());

    trigger(f.window.get(), "szcommand");
    Form3 *settings = f.window->findChild<Form3 *>();
    ASSERT_TRUE(settings);
    auto *check3 = settings->findChild<QCheckBox *>(QStringLiteral("Check3"));
    // Check3 starts checked; after it is unchecked and Command12 is pressed, noSave is set and the
    // maker no longer holds a settings form.
    EXPECT_TRUE(check3->isChecked());
    shoot(settings, "Form3");
    check3->setChecked(false);
    settings->findChild<QPushButton *>(QStringLiteral("Command12"))->click();
    EXPECT_TRUE(f.settings->noSave);
    EXPECT_FALSE(f.m().settingsForm());

    // The about window shows the help file from the program folder, which reads back with a
    // trailing newline.
    LineFile::write(f.path(QStringLiteral("VKA_DIY卡片功能使用说明.TXT")), { QStringLiteral("说明第一行") });
    trigger(f.window.get(), "说明");
    frmAbout *about = f.window->aboutWindow();
    ASSERT_TRUE(about);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("关于 VKA-DIY"));
    EXPECT_EQ(
        about->findChild<QPlainTextEdit *>(QStringLiteral("Text1"))->toPlainText(), QStringLiteral("说明第一行\n"));
    shoot(about, "frmAbout");
    about->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    // After OK, the maker no longer holds an about box.
    EXPECT_FALSE(f.m().aboutBox());
}

} // namespace
