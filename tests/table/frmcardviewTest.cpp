// The card text viewer's widget, shown by the window host over the table.
#include "CommandFixture.h"

#include "common/Twips.h"
#include "table/ui/TableWindowHost.h"
#include "table/ui/frmcardview.h"
#include "table/windows/CardTextViewer.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(frmcardviewTest, HostShowsItModalAndEnterSendsTheText)
{
    CommandFixture f;
    QWidget table;
    table.show();
    new TableWindowHost(f.windows, &table);
    const QString text = QStringLiteral("[火焰龙]\r\n效果：一回合一次");
    TableWindow &window = f.windows.open(std::make_unique<CardTextViewer>(f.history, text));

    auto *view = table.findChild<frmcardview *>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(view->isModal());
    EXPECT_EQ(view->windowTitle(), QStringLiteral("按回车发送文本信息"));
    EXPECT_TRUE(view->Text1()->isReadOnly());
    EXPECT_EQ(view->Text1()->toPlainText(), QStringLiteral("[火焰龙]\n效果：一回合一次"));

    // The text box keeps 200 twips of the width and 600 of the height free on every resize.
    view->resize(500, 400);
    EXPECT_EQ(view->Text1()->width(), 500 - Twips::toPixels(200));
    EXPECT_EQ(view->Text1()->height(), 400 - Twips::toPixels(600));

    QTest::keyClick(view->Text1(), Qt::Key_Return);
    EXPECT_EQ(f.sent, QStringList { QStringLiteral("[1] ※") + text });

    // The close box closes the window, and with it the widget.
    QPointer<frmcardview> guard(view);
    view->close();
    EXPECT_FALSE(window.isOpen());
    EXPECT_FALSE(f.windows.anyOpen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, 2000));
}

TEST(frmcardviewTest, UnloadingTheWindowsClosesTheWidget)
{
    CommandFixture f;
    QWidget table;
    new TableWindowHost(f.windows, &table);
    f.windows.open(std::make_unique<CardTextViewer>(f.history, QStringLiteral("甲")));
    QPointer<frmcardview> view = table.findChild<frmcardview *>();
    ASSERT_FALSE(view.isNull());
    f.windows.closeAll();
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.isNull(); }, 2000));
}

} // namespace
