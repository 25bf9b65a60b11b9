#include "core/ui/frmCardSearch.h"

#include "core/CardDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

const QStringList Official = {
    QStringLiteral("[赤龙]效果怪兽,种族：龙,属性：炎,星级：4,攻击：1800,防御：1500"),
    QStringLiteral("攻击时抽1张"),
    QStringLiteral("[小兵]普通怪兽,种族：战士,属性：光,星级：1,攻击：500,防御：0"),
    QString(),
    QStringLiteral("[疾风]魔法种类：速攻"),
    QStringLiteral("抽2张卡"),
};

class frmCardSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(db.load(Official, {}, {}), QString());
        window = new frmCardSearch(db, ProgramFolder(QStringLiteral("/nonexistent")), QString(), QString());
        window->show();
    }
    void TearDown() override { delete window; }

    void releaseOnList()
    {
        QWidget *viewport = window->LV_AllCards()->viewport();
        const QPointF at(5, 5);
        QMouseEvent release(
            QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
    }

    CardDatabase db;
    frmCardSearch *window = nullptr;
};

TEST_F(frmCardSearchTest, ControlsAndTheFullList)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("VKA内置微型查卡器"));
    EXPECT_EQ(window->LV_AllCards()->toolTip(), QStringLiteral("点击表头排序"));
    EXPECT_EQ(window->LV_AllCards()->model()->rowCount(), 3);
    EXPECT_EQ(window->LV_AllCards()->model()->columnCount(), 8);
    EXPECT_EQ(window->C(0)->currentText(), QStringLiteral("无限制"));
    EXPECT_EQ(window->C(3)->count(), 23);
    EXPECT_EQ(window->Card_ATK(1)->text(), QStringLiteral("5000"));
    EXPECT_TRUE(window->CMD_Search()->isDefault());
    EXPECT_EQ(window->Command1()->text(), QStringLiteral("禁限卡表"));
    const QModelIndex kind = window->LV_AllCards()->model()->index(2, 1);
    EXPECT_EQ(kind.data().toString(), QStringLiteral("速攻魔法"));
    EXPECT_EQ(kind.data(Qt::ForegroundRole).value<QColor>(), QColor(89, 198, 57));
}

// A release over the list with nothing selected once read an item that was not there.
TEST_F(frmCardSearchTest, ReleasingOverTheListShowsTheSelectedCardOnly)
{
    releaseOnList();
    EXPECT_EQ(window->TXT_CardInfo()->toPlainText(), QString());

    window->LV_AllCards()->setCurrentIndex(window->LV_AllCards()->model()->index(2, 0));
    releaseOnList();
    EXPECT_EQ(window->TXT_CardInfo()->toPlainText(), QStringLiteral("卡名:[疾风]\n卡片种类:速攻魔法\n效果:抽2张卡"));
    EXPECT_FALSE(window->IMG_Card()->pixmap().isNull()) << "the card's drawn face";

    window->search(); // a new list selects nothing
    window->LV_AllCards()->clearSelection();
    releaseOnList();
    EXPECT_TRUE(window->TXT_CardInfo()->toPlainText().contains(QStringLiteral("疾风")));
}

TEST_F(frmCardSearchTest, SearchSortAndReset)
{
    window->C(0)->setEditText(QStringLiteral("普通&效果"));
    window->Card_Str(0)->setText(QStringLiteral("龙"));
    window->CMD_Search()->click();
    EXPECT_EQ(window->shownRows(), std::vector<int> { 0 });

    window->CMD_Rest()->click();
    EXPECT_EQ(window->shownRows(), (std::vector<int> { 0, 1, 2 }));
    EXPECT_EQ(window->C(0)->currentText(), QStringLiteral("无限制"));
    EXPECT_EQ(window->Card_Str(0)->text(), QString());

    QHeaderView *header = window->LV_AllCards()->header();
    header->sectionClicked(5); // ATK, first click descending
    EXPECT_EQ(window->shownRows(), (std::vector<int> { 0, 1, 2 }));
    header->sectionClicked(5);
    EXPECT_EQ(window->shownRows(), (std::vector<int> { 2, 1, 0 })) << "blank ATK, then 500, then 1800";
}

TEST(frmCardSearchForbidden, TheViewTextComesFromTheInstalledList)
{
    CardDatabase db;
    frmCardSearch window(db, ProgramFolder(QStringLiteral("/nonexistent")), QString(), QString());
    QString shown;
    window.showText = [&shown](const QString &text) { shown = text; };
    window.Command1()->click();
    EXPECT_EQ(shown, QStringLiteral("\r\n----禁止卡----\r\n----限制卡----\r\n----准限制卡----\r\n"))
        << "an unreadable list shows the headings only";
}

} // namespace
