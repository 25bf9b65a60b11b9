// The table view's side of drag and drop: a press and a move start a drag, a plain press and
// release stays a click, and drag events over the view reach the drop logic with the place
// under the pointer and the Ctrl key of the event.
#include "common/Twips.h"
#include "table/RecentDecks.h"
#include "table/TableGeometry.h"
#include "table/ui/Card_Box.h"
#include "table/ui/frmmain.h"

#include "CommandFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

class DropView : public CommandFixture
{
public:
    DropView()
    {
        window.view()->setDropActions(&commands.drops());
        window.show();
        table.TurnNumber = 1;
        ops.FieldCardAdd(TableFixture::Monster, 7, 29);
        ops.HandCardAdd(TableFixture::Monster);
        ops.HandCardAdd(TableFixture::Spell);
        table.piles[TablePiles::OwnDeck].PushData(TableFixture::Normal);
    }

    TableView *view() const { return window.view(); }
    static QPoint at(const QPoint &twips) { return Twips::point(twips.x(), twips.y()); }

    // A drag move, then the drop, of what this table's drag of `source` carries.
    bool dragOver(const DragSource &source, const QPoint &pixel, Qt::KeyboardModifiers keys = {})
    {
        std::unique_ptr<QMimeData> data(view()->dragData(source));
        QDragEnterEvent enter(pixel, Qt::MoveAction | Qt::CopyAction, data.get(), Qt::LeftButton, keys);
        QApplication::sendEvent(view(), &enter);
        QDragMoveEvent move(pixel, Qt::MoveAction | Qt::CopyAction, data.get(), Qt::LeftButton, keys);
        QApplication::sendEvent(view(), &move);
        return enter.isAccepted() && move.isAccepted();
    }
    // A drop always follows the moves that brought the drag there.
    bool dropAt(const DragSource &source, const QPoint &pixel, Qt::KeyboardModifiers keys = {})
    {
        dragOver(source, pixel, keys);
        std::unique_ptr<QMimeData> data(view()->dragData(source));
        QDropEvent drop(pixel, Qt::MoveAction | Qt::CopyAction, data.get(), Qt::LeftButton, keys);
        QApplication::sendEvent(view(), &drop);
        return drop.isAccepted();
    }

    RecentDecks recent;
    frmmain window { services(), ops, commandTable, recent, QStringLiteral("TST-20090622") };
};

void mouse(QWidget *widget, QEvent::Type type, const QPoint &at, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
        held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

TEST(TableDropViewTest, APressSelectsAndAMoveStartsTheDrag)
{
    DropView f;
    Card_Box *card = f.window.CardO(12);
    ASSERT_NE(card, nullptr);
    QSignalSpy drags(card, &Card_Box::dragStarted);
    const QPoint start(20, 30);
    mouse(card, QEvent::MouseButtonPress, start, Qt::LeftButton);
    EXPECT_EQ(f.table.SelectedSlot, 12) << "the press selects the card before any drag";
    EXPECT_EQ(f.table.CurrentArea, int(TableModel::OwnSlotArea));
    EXPECT_EQ(f.window.LB_help()->text(), QStringLiteral("可以拖动卡片哦!"));
    mouse(card, QEvent::MouseMove, start + QPoint(1, 0), Qt::LeftButton);
    EXPECT_EQ(drags.count(), 0) << "a small move is still a click";
    mouse(card, QEvent::MouseMove, start + QPoint(QApplication::startDragDistance() + 2, 0), Qt::LeftButton);
    ASSERT_EQ(drags.count(), 1);
    EXPECT_EQ(drags.at(0).at(0).toPoint(), start);
    mouse(card, QEvent::MouseMove, start + QPoint(40, 0), Qt::LeftButton);
    EXPECT_EQ(drags.count(), 1) << "once per press";

    // A press and release without moving is a click, and starts no drag.
    Card_Box *other = f.window.CardO(11);
    QSignalSpy otherDrags(other, &Card_Box::dragStarted);
    mouse(other, QEvent::MouseButtonPress, start, Qt::LeftButton);
    mouse(other, QEvent::MouseButtonRelease, start, Qt::NoButton);
    mouse(other, QEvent::MouseMove, start + QPoint(30, 0), Qt::NoButton);
    EXPECT_EQ(otherDrags.count(), 0);
    EXPECT_EQ(f.table.SelectedSlot, 11);
}

TEST(TableDropViewTest, DragEventsReachTheDrops)
{
    DropView f;
    const DragSource hand = f.commands.drops().pressOwnCard(11);
    const QPoint zone8 = f.at(TableGeometry::ownSlot(8, 0).center());
    EXPECT_TRUE(f.dragOver(hand, zone8));
    EXPECT_EQ(f.window.LB_help()->text(), QStringLiteral("召唤"));
    EXPECT_TRUE(f.view()->dropOutline()->isVisible());
    EXPECT_TRUE(f.view()->dropOutline()->geometry().contains(f.window.CardO(8)->geometry()));
    EXPECT_TRUE(f.sent.isEmpty()) << "a drag changes nothing until the drop";

    // Ctrl comes from the event: held, the card is set face down.
    EXPECT_TRUE(f.dragOver(hand, zone8, Qt::ControlModifier));
    EXPECT_EQ(f.window.LB_help()->text(), QStringLiteral("放置"));
    EXPECT_TRUE(f.dropAt(hand, zone8, Qt::ControlModifier));
    EXPECT_FALSE(f.view()->dropOutline()->isVisible());
    EXPECT_TRUE(f.table.own(8).faceDown());
    EXPECT_EQ(f.sent.size(), 1);

    // Over an occupied zone the drop would do nothing: not accepted, nothing outlined.
    const DragSource spell = f.commands.drops().pressOwnCard(11);
    const QPoint zone7 = f.at(TableGeometry::ownSlot(7, 0).center());
    EXPECT_FALSE(f.dragOver(spell, zone7));
    EXPECT_FALSE(f.view()->dropOutline()->isVisible());
    EXPECT_FALSE(f.dropAt(spell, zone7));
    EXPECT_EQ(f.sent.size(), 1);

    // The life-point box of the opponent takes the card as the table does.
    const DragSource monster = f.commands.drops().pressOwnCard(7);
    EXPECT_FALSE(f.window.TXT_Rinfo()->acceptDrops());
    EXPECT_TRUE(f.dropAt(monster, f.at(TableGeometry::opponentInfo().center())));
    EXPECT_TRUE(f.sent.last().endsWith(QStringLiteral("直接攻击!")));

    // The deck's image dragged onto the hand row draws.
    const DragSource deck = f.commands.drops().pressPile(TablePiles::OwnDeck);
    EXPECT_TRUE(f.dragOver(deck, f.at({ 5000, 8600 })));
    EXPECT_EQ(f.window.LB_help()->text(), QStringLiteral("抽卡，按住Ctrl则显示名称。"));
    EXPECT_TRUE(f.dropAt(deck, f.at({ 5000, 8600 })));
    EXPECT_EQ(f.table.HandCount(), 2);
}

TEST(TableDropViewTest, OnlyThisTablesDragsAreTaken)
{
    DropView f;
    const QPoint zone8 = f.at(TableGeometry::ownSlot(8, 0).center());
    QMimeData foreign;
    foreign.setData(QStringLiteral("application/x-varkona-table-drag"), QByteArray("1 1 11\n[效果怪兽][甲] 1800 1500"));
    EXPECT_TRUE(f.view()->draggedBy(&foreign).isNothing()) << "another copy's drag";
    QMimeData text;
    text.setText(QStringLiteral("甲"));
    QDropEvent drop(zone8, Qt::MoveAction, &text, Qt::LeftButton, {});
    QApplication::sendEvent(f.view(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_TRUE(f.table.own(8).isEmpty());

    // The duel log takes no card.
    f.commands.drops().pressOwnCard(7);
    const QPoint log = f.window.TXT_info()->mapTo(f.view(), QPoint(10, 10));
    EXPECT_EQ(f.view()->dropTargetAt(log).kind, DropTarget::Nothing);
    EXPECT_EQ(f.view()->dropTargetAt(zone8).kind, DropTarget::Table);
    EXPECT_EQ(f.view()->dropTargetAt(f.at(TableGeometry::opponentInfo().center())).kind, DropTarget::OpponentInfo);
}

} // namespace
