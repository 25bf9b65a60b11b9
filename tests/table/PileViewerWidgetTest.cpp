// The widgets of the three pile windows: they draw the window's state and their buttons,
// menus, lists and check boxes drive the window. VARKONA_GRAB_DIR keeps a picture of each.

#include "table/ui/TableWindowHost.h"
#include "table/ui/frmSpecialOut.h"
#include "table/ui/frmSpecialStack.h"
#include "table/ui/frmstack.h"
#include "table/windows/FaceDownViewer.h"
#include "table/windows/PileViewer.h"
#include "table/windows/TopViewer.h"

#include "CommandFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Installs the openers and fills the own graveyard with six cards, alternating fusion and monster
// with a fusion first. Fills the own deck with 兵0 to 兵4, with 兵4 on top.
class WidgetFixture : public CommandFixture
{
public:
    WidgetFixture()
    {
        PileViewer::installOpeners(CommandServices { services(), ops, dialogs, windows, random, scheduler });
        for (int i = 0; i < 6; ++i)
            table.piles[TablePiles::OwnGraveyard].PushData(i % 2 ? Monster : Fusion, 0);
        for (int i = 0; i < 5; ++i)
            table.piles[TablePiles::OwnDeck].PushData(QStringLiteral("[普通怪兽][兵%1] 500 500").arg(i), 0);
    }

    // Lays the widget out, keeps a picture when asked to, and checks that no two of its
    // visible buttons or check boxes overlap and none is narrower than its text.
    static void look(QWidget &w, const QString &name)
    {
        w.show();
        // Waiting for exposure lets the layout settle before the geometry checks.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        const QString dir = qEnvironmentVariable("VARKONA_GRAB_DIR");
        // Without the variable no picture is written and only the checks run.
        if (!dir.isEmpty())
            w.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
        QList<QWidget *> controls;
        // Push buttons and check boxes both derive from QAbstractButton; hidden ones are left out
        // of the checks.
        for (QAbstractButton *b : w.findChildren<QAbstractButton *>())
            if (b->isVisible())
                controls << b;
        for (int i = 0; i < controls.size(); ++i) {
            const QRect a = controls[i]->geometry();
            // Allows eight pixels less than the size hint before a button counts as too narrow.
            EXPECT_GE(a.width(), controls[i]->sizeHint().width() - 8) << controls[i]->objectName().toStdString();
            // Only the top-left corner of each control is checked to lie inside the window.
            EXPECT_TRUE(w.rect().contains(controls[i]->mapTo(&w, QPoint(0, 0)))) << name.toStdString();
            for (int j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(a.intersects(controls[j]->geometry()))
                    << controls[i]->objectName().toStdString() << " / " << controls[j]->objectName().toStdString();
        }
    }
};

QAction *findAction(QWidget &w, const QString &name)
{
    // Menu actions are found by object name, which takes the same path form as the strings the
    // viewer's press accepts.
    return w.findChild<QAction *>(name);
}

// The frmstack dialog mirrors the viewer: its title is the caption and lstCard holds the rows.
// Clicking its buttons or triggering its menu actions runs the viewer's actions.
TEST(PileViewerWidgetTest, frmstackDrawsThePileAndDrivesTheViewer)
{
    WidgetFixture f;
    f.table.CurrentArea = TablePiles::OwnGraveyard;
    f.windows.openers.pileViewer(TablePiles::OwnGraveyard);
    auto &viewer = *qobject_cast<PileViewer *>(f.windows.top());
    QDialog *dialog = TableWindowHost::widgetFor(viewer, nullptr);
    ASSERT_NE(qobject_cast<frmstack *>(dialog), nullptr);
    WidgetFixture::look(*dialog, QStringLiteral("frmstack"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("己方墓地|,,,,,|*:6张:*"));
    auto *list = dialog->findChild<QListWidget *>(QStringLiteral("lstCard"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 6);
    // Disabled because its destination is the graveyard being viewed.
    EXPECT_FALSE(dialog->findChild<QPushButton *>(QStringLiteral("送入墓地"))->isEnabled());
    EXPECT_TRUE(dialog->findChild<QCheckBox *>(QStringLiteral("chkName"))->isChecked());
    EXPECT_EQ(viewer.selectedRow(), -1); // showing the list chooses no row

    // Fusions were pushed at even indexes, so the type filter leaves three rows.
    findAction(*dialog, QStringLiteral("怪兽/类型/融合"))->trigger();
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("己方墓地|融合怪兽,,,,,|*:3张:*"));
    // Setting the list row selects the same viewer row.
    list->setCurrentRow(1);
    EXPECT_EQ(viewer.selectedRow(), 1);
    dialog->findChild<QPushButton *>(QStringLiteral("除外"))->click();
    EXPECT_EQ(f.table.piles[TablePiles::OwnBanished].Count(), 1);
    EXPECT_EQ(list->count(), 2);
    // Sends the two remaining fusions, so three are banished in all.
    findAction(*dialog, QStringLiteral("mnu_Sendallstack(2)"))->trigger();
    EXPECT_EQ(f.table.piles[TablePiles::OwnBanished].Count(), 3);
    EXPECT_EQ(list->count(), 3); // reset afterwards

    // The dialog is deleted later, so a QPointer watches for it to go.
    QPointer<QDialog> alive(dialog);
    dialog->findChild<QPushButton *>(QStringLiteral("退出"))->click();
    EXPECT_FALSE(f.windows.anyOpen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }));
}

// On an opponent pile the only visible push buttons are the effect lookup and exit. The send-all
// menus are hidden while the filters stay.
TEST(PileViewerWidgetTest, frmstackOnTheOpponentsPileShowsOnlyFiltersTextAndExit)
{
    WidgetFixture f;
    f.table.piles[TablePiles::OpponentGraveyard].PushData(TableFixture::Monster, 0);
    f.windows.openers.pileViewer(TablePiles::OpponentGraveyard);
    QDialog *dialog = TableWindowHost::widgetFor(*f.windows.top(), nullptr);
    WidgetFixture::look(*dialog, QStringLiteral("frmstack-opponent"));
    QStringList shown;
    for (QPushButton *b : dialog->findChildren<QPushButton *>())
        if (b->isVisible())
            shown << b->text();
    EXPECT_EQ(shown, (QStringList { "效果查询", "退出" }));
    EXPECT_FALSE(findAction(*dialog, QStringLiteral("mnu_Sendallstack(1)"))->isVisible());
    EXPECT_TRUE(findAction(*dialog, QStringLiteral("怪兽/所有"))->isVisible());
    f.windows.closeAll();
}

TEST(PileViewerWidgetTest, TopAndFaceDownViewersDriveTheirWindows)
{
    WidgetFixture f;
    // PendingChoice 3 opens the top three deck cards without a prompt.
    f.table.PendingChoice = 3;
    f.windows.openers.topViewer();
    QDialog *top = TableWindowHost::widgetFor(*f.windows.top(), nullptr);
    ASSERT_NE(qobject_cast<frmSpecialStack *>(top), nullptr);
    WidgetFixture::look(*top, QStringLiteral("frmSpecialStack"));
    EXPECT_EQ(top->windowTitle(), QStringLiteral("己方卡组上方3张卡"));
    auto *rows = top->findChild<QListWidget *>(QStringLiteral("lstCard"));
    rows->setCurrentRow(2);
    // As in the model test, 兵3 becomes the top and the selection follows the moved card up a row.
    top->findChild<QPushButton *>(QStringLiteral("CMD_up(0)"))->click();
    EXPECT_EQ(rows->currentRow(), 1);
    EXPECT_EQ(f.table.piles[TablePiles::OwnDeck].TopData(), QStringLiteral("[普通怪兽][兵3] 500 500"));
    top->findChild<QPushButton *>(QStringLiteral("加入手卡"))->click();
    EXPECT_EQ(rows->count(), 2);
    f.windows.closeAll();

    // Serial-prefixed entries appear in the list as [卡片]-serial labels.
    f.table.piles.FaceDownPile.PushData(QStringLiteral("1#") + TableFixture::Monster, 0);
    f.table.piles.FaceDownPile.PushData(QStringLiteral("2#") + TableFixture::Spell, 0);
    f.windows.openers.faceDownViewer();
    QDialog *out = TableWindowHost::widgetFor(*f.windows.top(), nullptr);
    ASSERT_NE(qobject_cast<frmSpecialOut *>(out), nullptr);
    WidgetFixture::look(*out, QStringLiteral("frmSpecialOut"));
    auto *cards = out->findChild<QListWidget *>(QStringLiteral("lstCard"));
    EXPECT_EQ(cards->item(1)->text(), QStringLiteral("[卡片]-2"));
    // The first check box, which controls disclosing the name, starts unchecked.
    EXPECT_FALSE(out->findChild<QCheckBox *>()->isChecked());
    cards->setCurrentRow(1);
    out->findChild<QPushButton *>(QStringLiteral("加入手牌"))->click();
    EXPECT_EQ(cards->count(), 1);
    EXPECT_EQ(f.table.HandCount(), 2); // one from the top-X viewer
    f.windows.closeAll();
}

} // namespace
