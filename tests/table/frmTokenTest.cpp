// The placement dialog's widget: its controls drive the window, and it shows what the window
// holds.

#include "table/ui/frmToken.h"
#include "table/ui/TableWindowHost.h"
#include "table/windows/PlacementDialog.h"

#include "CommandFixture.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Pressing a command opens the placement window; show() then builds that window's widget and keeps
// a guarded pointer to it so the tests can read its controls.
class WidgetFixture : public CommandFixture
{
public:
    // The openers are installed in the constructor, so any placement command pressed later in a
    // test finds an opener.
    WidgetFixture() { Placement::installOpeners(windows, services(), ops); }

    // Opens the window through its command and shows its widget.
    QDialog *show(const QString &command)
    {
        // A refused command opens nothing; show() then returns nullptr and leaves the previous
        // widget pointer as it was.
        if (!press(command))
            return nullptr;
        // The window just opened is the top one, and its widget is built here with no parent.
        widget = TableWindowHost::widgetFor(*windows.top(), nullptr);
        widget->show();
        return widget;
    }
    template <typename T> T *child(const QString &name) const { return widget->findChild<T *>(name); }
    // Zone buttons are found by object name, so zone 3 is the child called "opt_chose(3)"; a
    // missing name gives nullptr.
    QPushButton *zone(int n) const { return child<QPushButton>(QStringLiteral("opt_chose(%1)").arg(n)); }
    PlacementDialog *dialog() const
    {
        // Once the window has closed, find() no longer returns it and this gives nullptr, which
        // the tests use to check that the window closed.
        return qobject_cast<PlacementDialog *>(windows.find(QStringLiteral("frmToken")));
    }

    // A QPointer clears itself when the widget is deleted, which the wait at the end of the first
    // test relies on.
    QPointer<QDialog> widget;
};

TEST(frmTokenTest, ZonesLieLikeTheTableAndTheControlsPlaceTheCard)
{
    WidgetFixture f;
    f.ops.FieldCardAdd(TableFixture::Normal, 6, 10);
    f.table.piles[TablePiles::OwnGraveyard].PushData(TableFixture::Monster, 0);
    f.ops.clickPile(TablePiles::OwnGraveyard);
    ASSERT_NE(f.show(QStringLiteral("mnu_Deck_Summon")), nullptr);
    EXPECT_NE(qobject_cast<frmToken *>(f.widget.data()), nullptr);

    // Slot 6 already holds the card added above, so its zone is the only one disabled, and zone 7
    // starts out chosen.
    for (int n = 0; n < PlacementDialog::Zones; ++n) {
        ASSERT_NE(f.zone(n), nullptr) << n;
        EXPECT_EQ(f.zone(n)->text(), QString::number(n));
        EXPECT_EQ(f.zone(n)->isEnabled(), n != 6) << n;
        EXPECT_EQ(f.zone(n)->isChecked(), n == 7) << n;
    }
    // Monster zones above the spell/trap zones, left to right; the field zone at the left.
    for (int n = 1; n <= 5; ++n) {
        EXPECT_LT(f.zone(n + 5)->y(), f.zone(n)->y()) << n;
        EXPECT_EQ(f.zone(n + 5)->x(), f.zone(n)->x()) << n;
        EXPECT_LT(f.zone(0)->x(), f.zone(n)->x()) << n;
        if (n < 5)
            EXPECT_LT(f.zone(n)->x(), f.zone(n + 1)->x()) << n;
    }
    EXPECT_FALSE(f.child<QGroupBox>(QStringLiteral("fratoken"))->isVisible());
    auto *hand = f.child<QRadioButton>(QStringLiteral("optStatue(2)"));
    EXPECT_FALSE(hand->isVisible());
    EXPECT_TRUE(f.child<QRadioButton>(QStringLiteral("optStatue(0)"))->isChecked());
    EXPECT_TRUE(f.child<QPushButton>(QStringLiteral("cmdOK"))->isDefault());

    QTest::mouseClick(f.zone(9), Qt::LeftButton);
    EXPECT_TRUE(f.dialog()->zonePressed(9));
    EXPECT_FALSE(f.zone(7)->isChecked());
    EXPECT_TRUE(f.zone(9)->isChecked());
    // The second position button gives position code 2, and after confirming, the placed card's
    // Statue is 1.
    QTest::mouseClick(f.child<QRadioButton>(QStringLiteral("optStatue(1)")), Qt::LeftButton);
    EXPECT_EQ(f.dialog()->positionCode(), 2);
    EXPECT_FALSE(f.child<QRadioButton>(QStringLiteral("optStatue(0)"))->isChecked());

    // Confirming places the graveyard monster in the chosen slot 9 and closes the window; the
    // widget can outlive it, so its deletion is awaited below for up to two seconds.
    QTest::mouseClick(f.child<QPushButton>(QStringLiteral("cmdOK")), Qt::LeftButton);
    EXPECT_EQ(f.dialog(), nullptr);
    EXPECT_EQ(f.table.own(9).storedName, TableFixture::Monster);
    EXPECT_EQ(f.table.own(9).Statue, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.widget.isNull(); }, 2000));
}

TEST(frmTokenTest, TheTokenFrameTakesNameAndNumberAndEnterConfirmsEscapeCancels)
{
    WidgetFixture f;
    ASSERT_NE(f.show(QStringLiteral("mnuToken")), nullptr);
    auto *frame = f.child<QGroupBox>(QStringLiteral("fratoken"));
    auto *name = f.child<QLineEdit>(QStringLiteral("txtName"));
    auto *number = f.child<QLineEdit>(QStringLiteral("txtNumber"));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(name->text(), QStringLiteral(" 0/0"));
    EXPECT_EQ(number->text(), QStringLiteral("1"));
    EXPECT_FALSE(f.child<QRadioButton>(QStringLiteral("optStatue(3)"))->isVisible());

    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("2"));
    name->selectAll();
    // The character is sent as event text with no key code, replacing the selected default name.
    QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QStringLiteral("羊"), {});
    EXPECT_EQ(f.dialog()->numberText(), QStringLiteral("2"));
    EXPECT_EQ(f.dialog()->TokenName(), QStringLiteral("羊"));

    // Enter presses "确定": without a zone it asks for one and stays.
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(f.prompts.messages, QStringList { QStringLiteral("请先选择放置区域!") });
    ASSERT_NE(f.dialog(), nullptr);
    // With a zone chosen and a number of 2, Enter places two tokens, one in slot 6 and one in slot
    // 7, each named "Token " followed by the typed name.
    QTest::mouseClick(f.zone(3), Qt::LeftButton);
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(f.dialog(), nullptr);
    EXPECT_EQ(f.table.own(6).storedName, QStringLiteral("Token 羊"));
    EXPECT_EQ(f.table.own(7).storedName, QStringLiteral("Token 羊"));

    ASSERT_NE(f.show(QStringLiteral("mnuToken")), nullptr);
    // Escape closes the reopened window without sending anything.
    f.sent.clear();
    QTest::keyClick(f.widget, Qt::Key_Escape);
    EXPECT_EQ(f.dialog(), nullptr);
    EXPECT_TRUE(f.sent.isEmpty());
}

} // namespace
