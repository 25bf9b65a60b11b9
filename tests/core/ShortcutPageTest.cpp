// The settings window's shortcut page: a key typed into the key box binds the chosen command,
// a key held elsewhere is refused with a message, "清除" and "恢复默认" work on the list, and
// closing the window hands the changes to the settings and the table.
#include "core/ui/ShortcutPage.h"
#include "core/Settings.h"
#include "core/ShortcutBindings.h"
#include "core/ui/frmset.h"

#include "RecordingSettingsView.h"
#include "ScriptedPrompts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ShortcutPageTest : public ::testing::Test
{
protected:
    ShortcutPageTest()
    {
        bindings.reserve(QKeySequence(Qt::CTRL | Qt::Key_F1), QStringLiteral("历史卡组"));
        bindings.add(QStringLiteral("mnuDraw"), QStringLiteral("抽一张卡"), QKeySequence(Qt::CTRL | Qt::Key_D));
        bindings.add(QStringLiteral("mnuShuffle"), QStringLiteral("洗切卡组"), QKeySequence());
        bindings.add(QStringLiteral("imgfir"), QString(), QKeySequence(Qt::Key_F5));
        window.addShortcutPage(bindings);
        window.show();
        window.shortcutPageAction()->trigger();
    }

    ShortcutPage *page() const { return window.shortcutPage(); }
    QString shown(int row) const { return page()->list()->item(row, 2)->text(); }
    // Chooses the row and types the key into the key box, as the player does.
    void type(int row, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        page()->list()->selectRow(row);
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(page()->keyEdit(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(page()->keyEdit(), &release);
        QCoreApplication::processEvents();
    }

    QTemporaryDir dir;
    Settings settings;
    ScriptedPrompts prompts;
    RecordingSettingsView view;
    ShortcutBindings bindings;
    frmset window { settings, ProgramFolder(dir.path()), prompts, &view };
};

TEST_F(ShortcutPageTest, ListsEveryCommandWithItsKey)
{
    EXPECT_EQ(window.shortcutPageAction()->text(), QStringLiteral("快捷键"));
    EXPECT_EQ(window.pages()->currentWidget(), page());
    QTableWidget *list = page()->list();
    ASSERT_EQ(list->rowCount(), 3);
    EXPECT_EQ(list->item(0, 0)->text(), QStringLiteral("抽一张卡"));
    EXPECT_EQ(list->item(0, 1)->text(), QStringLiteral("mnuDraw"));
    EXPECT_EQ(shown(0), QKeySequence(Qt::CTRL | Qt::Key_D).toString(QKeySequence::NativeText));
    EXPECT_EQ(shown(1), QString());
    EXPECT_EQ(list->item(2, 1)->text(), QStringLiteral("imgfir"));
    // Nothing chosen: nothing to bind.
    EXPECT_FALSE(page()->keyEdit()->isEnabled());
    EXPECT_FALSE(page()->clearButton()->isEnabled());
}

TEST_F(ShortcutPageTest, TypedKeyBindsAndAHeldKeyIsRefusedWithAMessage)
{
    type(1, Qt::Key_F7);
    EXPECT_EQ(page()->bindings().key(QStringLiteral("mnuShuffle")), QKeySequence(Qt::Key_F7));
    EXPECT_EQ(shown(1), QKeySequence(Qt::Key_F7).toString(QKeySequence::NativeText));
    EXPECT_EQ(page()->keyEdit()->keySequence(), QKeySequence(Qt::Key_F7));
    EXPECT_TRUE(prompts.messages.isEmpty());

    type(1, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains(QStringLiteral("抽一张卡"))) << prompts.messages[0].toStdString();
    EXPECT_EQ(page()->bindings().key(QStringLiteral("mnuShuffle")), QKeySequence(Qt::Key_F7));
    EXPECT_EQ(page()->keyEdit()->keySequence(), QKeySequence(Qt::Key_F7));

    type(2, Qt::Key_F1, Qt::ControlModifier);
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_TRUE(prompts.messages[1].contains(QStringLiteral("历史卡组")));
    EXPECT_EQ(page()->bindings().key(QStringLiteral("imgfir")), QKeySequence(Qt::Key_F5));
}

TEST_F(ShortcutPageTest, ClearFreesAKeyAndDefaultsPutEveryKeyBack)
{
    page()->list()->selectRow(0);
    page()->clearButton()->click();
    EXPECT_EQ(shown(0), QString());
    EXPECT_TRUE(page()->keyEdit()->keySequence().isEmpty());
    // The freed key can go to another command now.
    type(1, Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(page()->bindings().key(QStringLiteral("mnuShuffle")), QKeySequence(Qt::CTRL | Qt::Key_D));

    EXPECT_EQ(page()->defaultsButton()->text(), QStringLiteral("恢复默认"));
    page()->defaultsButton()->click();
    EXPECT_EQ(shown(0), QKeySequence(Qt::CTRL | Qt::Key_D).toString(QKeySequence::NativeText));
    EXPECT_EQ(shown(1), QString());
    EXPECT_TRUE(page()->bindings().stored().isEmpty());
}

TEST_F(ShortcutPageTest, ClosingHandsTheChangesToTheSettingsAndTheTable)
{
    type(2, Qt::Key_F8);
    window.close();
    const QMap<QString, QString> expected { { QStringLiteral("imgfir"), QStringLiteral("F8") } };
    EXPECT_EQ(settings.shortcuts, expected);
    EXPECT_EQ(view.shortcuts, expected);
}

} // namespace
