// The side-deck window's widget, shown by the window host over the table.
#include "CommandFixture.h"

#include "decks/SideDeckExchange.h"
#include "decks/ui/FormDeckError.h"
#include "decks/ui/frmsidedeck.h"
#include "table/ui/QtTableDialogs.h"
#include "table/ui/TableWindowHost.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class frmsidedeckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // On the side a plain monster and a forbidden trap.
        f.writeDeck(
            QStringLiteral("测试"), 40, { QStringLiteral("####"), QStringLiteral("[戊]"), QStringLiteral("[丙]") });
        f.loader.reload(QStringLiteral("测试"));
        ASSERT_TRUE(f.loader.DeckAccepted());
        table.show();
        new TableWindowHost(f.windows, &table);
        dialogs.setParentWindow(&table);
        dialogs.setDeck(&f.deck);
        window = &f.windows.open(std::make_unique<SideDeckExchange>(
            f.deck, f.table.piles, f.prompts, [this](const QString &report) { dialogs.showDeckError(report); }));
        view = table.findChild<frmsidedeck *>();
        ASSERT_NE(view, nullptr);
    }

    QPushButton *button(const char *name) const { return view->findChild<QPushButton *>(QString::fromLatin1(name)); }

    CommandFixture f;
    QWidget table;
    QtTableDialogs dialogs;
    TableWindow *window = nullptr;
    frmsidedeck *view = nullptr;
};

TEST_F(frmsidedeckTest, ShowsTheListsAndTheButtonsWithoutACloseBox)
{
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(view->isModal());
    EXPECT_EQ(view->windowTitle(), QStringLiteral("副卡组替换"));
    EXPECT_FALSE(view->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(view->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(view->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(view->List1()->count(), 42);
    EXPECT_EQ(view->List2()->count(), 2);
    EXPECT_EQ(view->Text1()->text(), QStringLiteral("0"));
    const std::pair<const char *, const char *> buttons[] = { { "Command1", "↑↑↑" }, { "Command2", "↓↓↓" },
        { "Command3", "确定" }, { "Command4", "还原" }, { "Command5", "刷新" } };
    for (const auto &[name, caption] : buttons) {
        QPushButton *b = button(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->text(), QString::fromUtf8(caption));
    }
}

TEST_F(frmsidedeckTest, CloseRequestsAreIgnored)
{
    view->List1()->setCurrentRow(0);
    button("Command2")->click();
    ASSERT_EQ(view->Text1()->text(), QStringLiteral("-1"));

    EXPECT_FALSE(view->close());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(view, &escape);
    QTest::qWait(0);
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(window->isOpen());
    EXPECT_EQ(view->Text1()->text(), QStringLiteral("-1"));
}

TEST_F(frmsidedeckTest, ClicksMoveCardsAndConfirmCloses)
{
    // A click in the deck list enables only "↓↓↓"; one in the side list only "↑↑↑".
    view->List1()->setCurrentRow(39);
    EXPECT_FALSE(button("Command1")->isEnabled());
    EXPECT_TRUE(button("Command2")->isEnabled());
    button("Command2")->click();
    EXPECT_EQ(view->List2()->count(), 3);
    EXPECT_EQ(view->List1()->currentRow(), 39);

    view->List2()->setCurrentRow(0);
    EXPECT_TRUE(button("Command1")->isEnabled());
    EXPECT_FALSE(button("Command2")->isEnabled());
    EXPECT_TRUE(view->List1()->selectedItems().isEmpty());
    button("Command1")->click();
    EXPECT_EQ(view->List1()->item(41)->text(), TableFixture::Normal);
    EXPECT_EQ(view->Text1()->text(), QStringLiteral("0"));

    QPointer<frmsidedeck> guard(view);
    button("Command3")->click();
    EXPECT_FALSE(window->isOpen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, 2000));
}

TEST_F(frmsidedeckTest, AFailedCheckShowsTheReportOverTheWindow)
{
    view->List1()->setCurrentRow(0);
    button("Command2")->click();
    view->List2()->setCurrentRow(1);
    button("Command1")->click();
    ASSERT_EQ(view->Text1()->text(), QStringLiteral("0"));
    button("Command3")->click();

    auto *report = view->findChild<FormDeckError *>();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isVisible());
    EXPECT_TRUE(report->text1()->toPlainText().startsWith(QStringLiteral("放了禁卡[丙]\n")));
    EXPECT_TRUE(window->isOpen());
    EXPECT_TRUE(view->isVisible());
}

} // namespace
