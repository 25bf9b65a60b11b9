/*
 * Drives the shown table window over the command fixture and checks that its widgets follow the
 * model: controls sit at their twips positions, presses and clicks reach the model's selection,
 * and menus, hints, counters and card faces track the table state. Tests either call the fixture's
 * ops or change the table directly and then call notify() so the window redraws from it. The mouse
 * helpers send synthetic events straight to one widget, so no real pointer is needed. Expected
 * positions go through pixels(), the plain-scale twips conversion, so they hold only for an
 * unscaled window.
 */
#include "table/ui/frmmain.h"
#include "common/Twips.h"
#include "core/ui/CardFaces.h"
#include "table/FloatingCardInfo.h"
#include "table/RecentDecks.h"
#include "table/TableGeometry.h"
#include "table/ui/CardInfoPanel.h"
#include "table/ui/Card_Box.h"
#include "table/ui/QtTableDialogs.h"
#include "table/ui/TableStatusBar.h"

#include "CommandFixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Converts a twips box to pixels at the plain, unscaled size, giving the geometry a control should
// have when the window is not resized.
QRect pixels(int left, int top, int width, int height)
{
    return Twips::rect(left, top, width, height);
}

// Takes a twips QRect, such as the ones TableGeometry returns.
QRect pixels(const QRect &twips)
{
    return pixels(twips.left(), twips.top(), twips.width(), twips.height());
}

// The table window over the fixture's services and its registered commands.
class TableFrame : public CommandFixture
{
public:
    // The window is shown so that isVisible() on its children can be true; children of a hidden
    // window never report visible.
    TableFrame() { window.show(); }

    // A legal 40-card deck, loaded and accepted.
    void loadDeck()
    {
        // Writes a 40-card deck named by the string and loads it; the assertion stops the helper
        // if the loader rejects the deck.
        writeDeck(QStringLiteral("测试"), 40);
        loader.reload(QStringLiteral("测试"));
        ASSERT_TRUE(loader.DeckAccepted());
    }

    // Looks an action up by object name anywhere under the window and returns nullptr when no
    // action has that name.
    QAction *action(const QString &name) const { return window.findChild<QAction *>(name); }

    RecentDecks recent;
    // recent is declared before window, so it is built first and outlives the window that takes it
    // by reference.
    frmmain window { services(), ops, commandTable, recent, QStringLiteral("TST-20090622") };
};

void mouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers keys = {},
    QPointF at = { -1, -1 })
{
    // Any negative x means no point was given, so the event lands at the widget's centre; for an
    // 810 by 1215 twips card that is half its pixel width and height.
    if (at.x() < 0)
        at = QPointF(widget->width() / 2, widget->height() / 2);
    // On release no button is held, on press the pressed button is; a MouseMove with Qt::NoButton
    // therefore holds none, as a plain hover does.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, keys);
    // The event goes to this widget alone, skipping hit testing, so the widget under the point
    // does not matter.
    QApplication::sendEvent(widget, &event);
}

void press(QWidget *widget, Qt::MouseButton button)
{
    mouse(widget, QEvent::MouseButtonPress, button);
}

// A click is a left press and release, both at the widget's centre.
void click(QWidget *widget)
{
    mouse(widget, QEvent::MouseButtonPress, Qt::LeftButton);
    mouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton);
}

// Lets events run until the condition holds or a generous limit passes.
bool eventually(const std::function<bool()> &condition)
{
    QElapsedTimer limit;
    limit.start();
    // Polls in 20 ms slices for at most 5000 ms, then checks the condition once more so the result
    // reflects the final state.
    while (!condition() && limit.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

TEST(frmmainTest, ControlsSitAtTheirTwipsPositions)
{
    TableFrame f;
    f.ops.FieldCardAdd(TableFixture::Monster, 8, 0); // face down, so sideways
    f.ops.FieldCardAdd(TableFixture::Spell, 2, 10);
    const struct
    {
        const char *name;
        QWidget *widget;
        QRect twips;
    } cases[] = {
        { "CardO 8 sideways", f.window.CardO(8), { 4785, 5175, 1215, 810 } },
        { "CardO 2", f.window.CardO(2), { 3615, 6195, 810, 1215 } },
        { "CardO 0", f.window.CardO(0), { 945, 4935, 810, 1215 } },
        { "CardR 1", f.window.CardR(1), { 7845, 1575, 810, 1215 } },
        { "CardR 6", f.window.CardR(6), { 7845, 2835, 810, 1215 } },
        { "deck", f.window.imgStack(0), { 9075, 6195, 810, 1215 } },
        { "opponent banished", f.window.imgStack(7), { 105, 2835, 810, 1215 } },
        { "opponent extra", f.window.imgStack(8), { 9075, 1575, 810, 1215 } },
        { "TXT_info below the fixed panel", f.window.TXT_info(), { 10920, 120, 4275, 7215 - 3100 - 100 } },
        { "info panel below the log", f.window.infoPanel(), { 10920, 120 + 7215 - 3100, 4335, 3100 } },
        { "txtLPControl", f.window.txtLPControl(), { 10890, 7755, 4365, 1095 } },
        { "txtLPO", f.window.txtLPO(), { 14340, 7425, 915, 315 } },
        { "cmdlp +", f.window.cmdlp(1), { 13725, 7425, 315, 315 } },
        { "TXT_Rinfo", f.window.TXT_Rinfo(), { 105, 2415, 750, 270 } },
        { "imgsec", f.window.imgsec(), { 9960, 7455, 735, 435 } },
        { "Image1", f.window.Image1(), { 1965, 1575, 6855, 5835 } },
    };
    // SCOPED_TRACE names the failing control, and a missing widget stops the test before it is
    // dereferenced.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.widget, nullptr);
        EXPECT_EQ(c.widget->geometry(), pixels(c.twips));
    }
    EXPECT_TRUE(f.window.CardO(8)->isVisible());
    EXPECT_FALSE(f.window.CardO(7)->isVisible());
    // Pile 4 has no image widget on the table.
    EXPECT_EQ(f.window.imgStack(4), nullptr);
    EXPECT_EQ(f.window.imgStack(0)->toolTip(), QStringLiteral("双击抽卡"));
    EXPECT_EQ(f.window.imgStack(6)->toolTip(), QStringLiteral("双击查看"));
    // The table area is a fixed 15390 by 9525 twips at the plain size.
    EXPECT_EQ(f.window.centralWidget()->size(), Twips::size(15390, 9525));

    // Turned to attack position, the monster stands upright in its zone again.
    f.table.own(8).Statue = 0;
    f.table.notify();
    // Upright, the card's box is 810 wide and 1215 high instead of the sideways 1215 by 810, so
    // its origin moves as well.
    EXPECT_EQ(f.window.CardO(8)->geometry(), pixels(5025, 4935, 810, 1215));
}

TEST(frmmainTest, PileImagePressSelectsThePile)
{
    TableFrame f;
    // Pressing a pile image selects that pile as the current area, and the selection frame takes
    // the image's geometry.
    press(f.window.imgStack(1), Qt::LeftButton);
    EXPECT_EQ(f.table.CurrentArea, 1);
    EXPECT_EQ(f.window.TXT_TP()->panel(1)->text(), QStringLiteral("己方墓地(0):双击查看"));
    EXPECT_EQ(f.window.LB_help()->text(), QStringLiteral("......"));
    EXPECT_TRUE(f.window.shpOChosen()->isVisible());
    EXPECT_EQ(f.window.shpOChosen()->geometry(), f.window.imgStack(1)->geometry());

    // A right press selects a pile just as a left one does.
    press(f.window.imgStack(6), Qt::RightButton);
    EXPECT_EQ(f.table.CurrentArea, 6);
    EXPECT_EQ(f.window.shpOChosen()->geometry(), f.window.imgStack(6)->geometry());
}

TEST(frmmainTest, SlotClicksSelectTheCard)
{
    TableFrame f;
    f.ops.FieldCardAdd(TableFixture::Monster, 9, 10);
    click(f.window.CardO(9));
    EXPECT_EQ(f.table.CurrentArea, TableModel::OwnSlotArea);
    EXPECT_EQ(f.table.SelectedSlot, 9);
    EXPECT_EQ(f.window.TXT_TP()->panel(1)->text(), QStringLiteral("当前卡片： ") + TableFixture::Monster);
    EXPECT_EQ(f.window.shpOChosen()->geometry(), f.window.CardO(9)->geometry());
    EXPECT_TRUE(f.window.infoPanel()->TXT_cardeffect()->toPlainText().startsWith(QStringLiteral("[甲]")));

    // The opponent's slot is given a visible card and redrawn before it is pressed.
    CardSlot &theirs = f.table.opponent(3);
    theirs.storedName = TableFixture::Spell;
    theirs.visible = true;
    f.table.notify();
    press(f.window.CardR(3), Qt::RightButton);
    EXPECT_EQ(f.table.CurrentArea, TableModel::OpponentSlotArea);
    EXPECT_EQ(f.table.SelectedSlot, 3);
    EXPECT_EQ(f.window.shpOChosen()->geometry(), f.window.CardR(3)->geometry());
}

TEST(frmmainTest, GoingFirstDealsFiveHandCardWidgets)
{
    TableFrame f;
    f.loadDeck();
    EXPECT_TRUE(f.window.imgfir()->isEnabled());
    // Going first deals five cards from the 40-card deck, leaving 35, into hand widgets 11 to 15.
    click(f.window.imgfir());

    ASSERT_EQ(f.table.HandCount(), 5);
    EXPECT_EQ(f.table.piles[TablePiles::OwnDeck].Count(), 35);
    for (int k = 1; k <= 5; ++k) {
        Card_Box *card = f.window.CardO(10 + k);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->isVisible());
        // Each hand card is placed by the hand slot rule with an offset of 50.
        EXPECT_EQ(card->geometry(), pixels(TableGeometry::handSlot(k, 50)));
        EXPECT_EQ(card->state().CardName(), f.table.own(10 + k).CardName());
    }
    EXPECT_EQ(f.window.CardO(16), nullptr);
    EXPECT_FALSE(f.window.imgfir()->isEnabled());
    EXPECT_FALSE(f.window.imgsec()->isEnabled());
    // The once-only deal entries are refused from now on: their menu shows them disabled.
    QMenu *game = f.window.findChild<QMenu *>(QStringLiteral("mnu_game"));
    ASSERT_NE(game, nullptr);
    // The enabled state is read while the game menu is open, and then the menu is hidden again.
    game->popup(QPoint(0, 0));
    EXPECT_FALSE(f.action(QStringLiteral("whoXG(0)"))->isEnabled());
    game->hide();
    // press() returns false when the command table refuses the entry.
    EXPECT_FALSE(f.press(QStringLiteral("whoXG(0)")));
    EXPECT_FALSE(f.action(QStringLiteral("mnu_sidedeck"))->isEnabled());
    EXPECT_FALSE(f.window.TXT_TP()->phasePanel(3)->isEnabled());

    // The card removed from the hand takes its widget with it.
    f.ops.CardDel(12);
    // Of hand slots 11 to 15, removing slot 12 leaves four cards, so widget 15 goes and widget 14
    // shows whatever slot 14 holds after the removal.
    EXPECT_EQ(f.window.CardO(15), nullptr);
    EXPECT_EQ(f.window.CardO(14)->state().CardName(), f.table.own(14).CardName());
}

TEST(frmmainTest, F5RestartsTheDuel)
{
    TableFrame f;
    f.loadDeck();
    // The duel is started before the log is cleared, so the single message checked below comes
    // from the restart alone.
    f.ops.StartDuel(false);
    f.sent.clear();
    QAction *restart = f.action(QStringLiteral("mnu_restart"));
    ASSERT_NE(restart, nullptr);
    EXPECT_EQ(restart->shortcut(), QKeySequence(Qt::Key_F5));
    restart->trigger();

    ASSERT_EQ(f.sent.size(), 1);
    EXPECT_TRUE(f.sent.first().endsWith(QStringLiteral(" Duel!!")));
    EXPECT_EQ(f.window.CardO(11), nullptr);
    EXPECT_TRUE(f.window.imgfir()->isEnabled());
    EXPECT_TRUE(f.commandTable.find(QStringLiteral("whoXG(1)"))->isEnabled());
    // After the restart the deck pile is the current area again.
    EXPECT_EQ(f.table.CurrentArea, TablePiles::OwnDeck);
}

TEST(frmmainTest, CountersShowWhileNotZero)
{
    TableFrame f;
    f.ops.FieldCardAdd(TableFixture::Monster, 8, 0);
    // No counter box shows at the start, not even for the occupied slot 8.
    for (int box = 0; box < TableModel::CounterBoxes; ++box)
        EXPECT_FALSE(f.window.TXT_counter(box)->isVisible()) << box;

    f.table.counters[8] = QStringLiteral("3");
    f.table.counterShown[8] = true;
    // Box 17 is 11 + 6, the box drawn over the opponent's slot 6 (CardR 6 at 7845, 2835).
    f.table.counters[11 + 6] = QStringLiteral("12");
    f.table.notify();
    // A value alone does not show a box; its shown flag has to be set as well.
    EXPECT_FALSE(f.window.TXT_counter(17)->isVisible()); // not shown yet
    f.table.counterShown[17] = true;
    f.table.notify();
    QLineEdit *own = f.window.TXT_counter(8);
    EXPECT_TRUE(own->isVisible());
    EXPECT_EQ(own->text(), QStringLiteral("3"));
    // The own sideways card's box sits at its top-left corner, 255 by 270 twips.
    EXPECT_EQ(own->geometry(), pixels(4785, 5175, 255, 270)); // the sideways card's corner
    QLineEdit *theirs = f.window.TXT_counter(17);
    EXPECT_TRUE(theirs->isVisible());
    // The opponent's box sits at its card's bottom-right corner: 810 − 255 = 555 and 1215 − 270 =
    // 945.
    EXPECT_EQ(theirs->geometry(), pixels(7845 + 555, 2835 + 945, 255, 270));

    f.ops.CardDel(8); // resets the counter to "0"
    EXPECT_FALSE(own->isVisible());
}

TEST(frmmainTest, LeavingTheTableOnlyAsks)
{
    TableFrame f;
    f.loadDeck();
    f.ops.StartDuel(true);
    int leave = 0;
    // Each request to leave is counted; closing is refused, so the window and the dealt hand stay.
    QObject::connect(&f.window, &frmmain::leaveRequested, [&leave] { ++leave; });
    EXPECT_FALSE(f.window.close());
    EXPECT_EQ(leave, 1);
    EXPECT_TRUE(f.window.isVisible());
    EXPECT_EQ(f.table.HandCount(), 5);

    f.sent.clear();
    // The welcome entry asks to leave as well, and it also clears the table without sending a
    // message.
    f.action(QStringLiteral("mnu_welcome"))->trigger();
    EXPECT_EQ(leave, 2);
    EXPECT_TRUE(f.window.isVisible());
    EXPECT_EQ(f.table.HandCount(), 0); // cleared as a restart does...
    EXPECT_TRUE(f.sent.isEmpty()); // ...without its sentence
}

TEST(frmmainTest, MenuBarProgramEntriesFollowTheInstalledPrograms)
{
    TableFrame f;
    // Program entries are found by their text as the object name and stay disabled while their
    // program file is absent.
    QAction *browser = f.action(QStringLiteral("内置卡查"));
    QAction *notepad = f.action(QStringLiteral("记事本"));
    ASSERT_NE(browser, nullptr);
    ASSERT_NE(notepad, nullptr);
    EXPECT_TRUE(f.window.menuBar()->actions().contains(browser));
    EXPECT_FALSE(browser->isEnabled());
    EXPECT_FALSE(notepad->isEnabled());

    // An empty file at data/notepad.exe under the fixture folder is enough, once notify() runs, to
    // enable the notepad entry; the browser entry stays disabled.
    QDir().mkpath(f.folder.path(QStringLiteral("/data")));
    QFile file(f.folder.path(QStringLiteral("/data/notepad.exe")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    f.table.notify();
    EXPECT_TRUE(notepad->isEnabled());
    EXPECT_FALSE(browser->isEnabled());
}

TEST(frmmainTest, PointerOverTheCardTextSaysEnterSendsIt)
{
    TableFrame f;
    QPlainTextEdit *text = f.window.infoPanel()->TXT_cardeffect();
    // The Enter event goes to the viewport, the part of a QPlainTextEdit that receives the
    // pointer.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(text->viewport(), &enter);
    EXPECT_EQ(f.window.LB_help()->text(), QStringLiteral("按回车发送卡片说明"));

    // Enter sends the whole text once, its lines broken by CR LF as everywhere else.
    text->setPlainText(QStringLiteral("[甲]\r\n效果\r\n注释"));
    // The key press carries "\r" as its text, as a real Return key would.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(text, &key);
    EXPECT_EQ(f.sent, QStringList { QStringLiteral("[1] ※[甲]\r\n效果\r\n注释") });
}

TEST(frmmainTest, PointerOverAControlShowsItsHint)
{
    TableFrame f;
    const struct
    {
        QWidget *control;
        QString hint;
    } cases[] = {
        { f.window.cmdlp(1), QStringLiteral("右键快捷LP操作菜单") },
        { f.window.cmdlp(2), QStringLiteral("右键快捷LP操作菜单") },
        { f.window.findChild<QLineEdit *>(QStringLiteral("TXT_LP")), QStringLiteral("调整LP输入此处，回车默认为减LP") },
        { f.window.txtLPControl()->viewport(), QStringLiteral("聊天请输入这里，完后按回车") },
        { f.window.imgturnend(), QStringLiteral("右点是阶段宣言") },
        { f.window.findChild<QPushButton *>(QStringLiteral("imgview")), QStringLiteral("右点是自定语") },
    };
    for (const auto &c : cases) {
        ASSERT_NE(c.control, nullptr) << c.hint.toStdString();
        // The hint is reset before each control, so each case shows the text that its own Enter
        // event set.
        f.table.hintText = QStringLiteral("......");
        f.table.notify();
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(c.control, &enter);
        EXPECT_EQ(f.window.LB_help()->text(), c.hint);
    }
    // "=" has no menu, so no hint.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(f.window.cmdlp(0), &enter);
    EXPECT_EQ(f.window.LB_help()->text(), QStringLiteral("右点是自定语"));
}

TEST(frmmainTest, NoteEditorOpensBelowTheSelectedCard)
{
    TableFrame f;
    f.ops.FieldCardAdd(TableFixture::Monster, 7, 10);
    f.ops.clickOwnSlot(7);
    const QWidget *frame = f.window.findChild<QWidget *>(QStringLiteral("shpOChosen"));
    ASSERT_TRUE(frame && frame->isVisible());
    QtTableDialogs dialogs;
    dialogs.setParentWindow(&f.window);
    QPoint at;
    // A zero-delay timer runs once the modal editor's loop has started; it records where the
    // editor opened and rejects it, so editNote() returns no value.
    QTimer::singleShot(0, &f.window, [&] {
        if (auto *editor = f.window.findChild<QDialog *>(QStringLiteral("frmTag"))) {
            at = editor->pos();
            editor->reject();
        }
    });
    EXPECT_FALSE(dialogs.editNote(QStringLiteral("旧")).has_value());
    // The editor's top-left corner is the selection frame's bottom-left corner, in global
    // coordinates.
    EXPECT_EQ(at, frame->mapToGlobal(QPoint(0, frame->height())));
}

TEST(frmmainTest, CardBoxPaintsFaceBackAndHiddenFace)
{
    QWidget host;
    host.resize(200, 200);
    Card_Box box(&host);
    // A standalone card box, 810 by 1215 twips, whose back is a solid colour so the painted pixels
    // are easy to tell apart.
    box.setGeometry(pixels(0, 0, 810, 1215));
    QPixmap back(10, 10);
    back.fill(QColor(0, 0, 200));
    box.setCardBack(back);

    CardSlot fusion;
    fusion.storedName = TableFixture::Fusion;
    fusion.Kind = CardSlot::kindFor(fusion.storedName);
    fusion.Denote = 1;
    box.setState(fusion, {});
    const QPoint edge(box.width() / 2, 4); // above the art box
    // Face up, the fusion card paints its face colour along the top edge.
    EXPECT_EQ(box.grab().toImage().pixelColor(edge), QColor(129, 0, 127));

    fusion.Denote = 0;
    box.setState(fusion, {});
    // Face down, the back is painted, but the face colour is kept.
    EXPECT_EQ(box.grab().toImage().pixelColor(edge), QColor(0, 0, 200));
    EXPECT_EQ(box.faceColour(), QColor(129, 0, 127)); // kept for the next face-up
    EXPECT_FALSE(box.showsHiddenFace());

    // The owner still sees his face-down card's picture; the opponent never does.
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("1.png"));
    QPixmap face(10, 10);
    face.fill(QColor(0, 200, 0));
    ASSERT_TRUE(face.save(picture));
    // Given a picture, the owner's face-down card shows it, so a pixel at the left edge, halfway
    // down, is the picture's colour.
    box.setState(fusion, picture);
    EXPECT_TRUE(box.showsHiddenFace());
    EXPECT_EQ(box.grab().toImage().pixelColor(QPoint(4, box.height() / 2)), QColor(0, 200, 0));
    fusion.CardOwner = CardSlot::Opponent;
    // For an opponent's card, the same picture is not shown and the card has no label text.
    box.setState(fusion, picture);
    EXPECT_FALSE(box.showsHiddenFace());
    EXPECT_EQ(box.state().labelText(), QString());
}

// Cards without a picture show the face drawn from their record, wherever cards show; the
// face goes with the face-up side only, and a picture still wins.
TEST(frmmainTest, CardsWithoutAPictureShowTheirDrawnFace)
{
    TableFrame f;
    f.table.piles[TablePiles::OwnGraveyard].PushData(TableFixture::Spell);
    f.ops.FieldCardAdd(TableFixture::Monster, 7, 10); // face up, attack
    f.ops.StackImg(TablePiles::OwnGraveyard);
    f.ops.clickOwnSlot(7);
    // Queued events run before the images are compared.
    QApplication::processEvents();

    Card_Box *box = f.window.CardO(7);
    ASSERT_TRUE(box->showsDrawnFace());
    const int monster = f.cards.FindCard(TableFixture::Monster);
    // The box's pixel is compared with a face drawn for the same card, size and device pixel
    // ratio.
    const QImage drawn = CardFaces::face(f.cards, monster, box->size(), box->devicePixelRatioF()).toImage();
    const QPoint inside(box->width() / 2, box->height() / 3);
    EXPECT_EQ(box->grab().toImage().pixelColor(inside), drawn.pixelColor(inside));

    const int spell = f.cards.FindCard(TableFixture::Spell);
    QLabel *graveyard = f.window.imgStack(TablePiles::OwnGraveyard);
    // Equal cache keys mean the graveyard image holds the very pixmap that CardFaces::face returns
    // for that card and size.
    EXPECT_EQ(graveyard->pixmap().cacheKey(),
        CardFaces::face(f.cards, spell, graveyard->size(), graveyard->devicePixelRatioF()).cacheKey());
    QLabel *info = f.window.infoPanel()->cardpicture();
    EXPECT_EQ(info->pixmap().cacheKey(),
        CardFaces::face(f.cards, monster, info->size(), info->devicePixelRatioF()).cacheKey());

    CardSlot slot = box->state();
    slot.Denote = 0;
    box->setState(slot, {});
    EXPECT_FALSE(box->showsDrawnFace()) << "face down keeps the back";
    slot.Denote = 1;
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("1.png"));
    QPixmap face(10, 10);
    face.fill(QColor(0, 200, 0));
    ASSERT_TRUE(face.save(picture));
    box->setState(slot, picture);
    EXPECT_FALSE(box->showsDrawnFace()) << "a picture wins";
    // An id of 0 is a card the database does not know.
    slot.id = 0;
    box->setState(slot, {});
    EXPECT_FALSE(box->showsDrawnFace()) << "a card the database does not know keeps the art box";
}

TEST(frmmainTest, PhraseMenuFollowsTheCustomPhrases)
{
    TableFrame f;
    // The phrase menu starts with one entry with no text.
    ASSERT_EQ(f.window.mnuwords().size(), 1);
    EXPECT_EQ(f.window.mnuwords().first()->text(), QString());

    // UpMenu replaces the phrase entries with exactly the given list: three phrases give three
    // entries, and one phrase gives one.
    f.window.UpMenu({ QStringLiteral("你好"), QStringLiteral("早"), QStringLiteral("再见") });
    ASSERT_EQ(f.window.mnuwords().size(), 3);
    EXPECT_EQ(f.window.mnuwords()[2]->text(), QStringLiteral("再见"));

    f.window.UpMenu({ QStringLiteral("早") });
    ASSERT_EQ(f.window.mnuwords().size(), 1);
    EXPECT_EQ(f.window.mnuwords().first()->text(), QStringLiteral("早"));
    EXPECT_EQ(f.window.findChild<QMenu *>(QStringLiteral("mnu_words_Z"))->actions().size(), 1);
}

TEST(frmmainTest, StatusBarSwitchShowsTheMultiCardMenu)
{
    TableFrame f;
    EXPECT_TRUE(f.window.TXT_TP()->isVisible());
    // The multi-card menu is shown only while the status bar is hidden.
    EXPECT_FALSE(f.window.MnuMulit_CardControls()->menuAction()->isVisible());
    f.window.setStatusBarHidden(true);
    EXPECT_FALSE(f.window.TXT_TP()->isVisible());
    EXPECT_TRUE(f.window.MnuMulit_CardControls()->menuAction()->isVisible());
}

TEST(frmmainTest, CardMenusHoldTheirEntriesInOrder)
{
    TableFrame f;
    QStringList entries;
    // Separators are skipped, so only the entries' texts and their order are compared.
    for (const QAction *entry : f.window.MnuMulit_CardControls()->actions()) {
        if (!entry->isSeparator())
            entries << entry->text();
    }
    EXPECT_EQ(entries,
        QStringList({ "全部处理怪兽", "全部处理魔陷", "全部处理手牌", "左动卡片", "右动卡片", "抽卡时给对手确认" }));

    QMenu *cards = nullptr;
    // The card menu is found by its title among the menu bar's top entries.
    for (QAction *top : f.window.menuBar()->actions()) {
        if (top->text() == QStringLiteral("卡片操作"))
            cards = top->menu();
    }
    ASSERT_NE(cards, nullptr);
    entries.clear();
    for (const QAction *entry : cards->actions()) {
        if (!entry->isSeparator())
            entries << entry->text();
    }
    EXPECT_EQ(entries,
        QStringList(
            { "放置到场上", "特殊召唤/发动", "放到..", "随机..", "放回手牌", "打开/盖伏", "攻击/防守", "修改备注" }));
}

TEST(frmmainTest, FloatingPanelFollowsCtrlHover)
{
    TableFrame f;
    // Floating mode is set both on the window and in the settings switch.
    f.window.setInfoPanelFloating(true);
    f.settings.switches[Settings::FloatingInfoPanel] = 1;
    EXPECT_FALSE(f.window.infoPanel()->isVisible());
    // With the panel floating, the log box takes the full 7215 twips height.
    EXPECT_EQ(f.window.TXT_info()->height(), Twips::toPixels(7215));

    f.ops.HandCardAdd(TableFixture::Monster);
    f.ops.HandCardAdd(TableFixture::Spell);
    f.table.own(12).note = QStringLiteral("留着");
    f.table.notify();
    // A move with Ctrl held over hand widget 12, the second hand card, brings the panel up once
    // events have run.
    mouse(f.window.CardO(12), QEvent::MouseMove, Qt::NoButton, Qt::ControlModifier);
    EXPECT_TRUE(eventually([&] { return f.window.infoPanel()->isVisible(); }));
    const QRect card = TableGeometry::handSlot(2, 50);
    // The panel opens 80 twips to the right of the 810 twips wide card and 2500 twips above its
    // top.
    EXPECT_EQ(f.window.infoPanel()->pos(), Twips::point(card.left() + 810 + 80, card.top() - 2500));
    // The card's note follows its effect text after a CR LF, and the text box shows the line
    // breaks as LF.
    const QString text = f.table.own(12).Cardeffect + QStringLiteral("\r\n注释留着");
    EXPECT_EQ(f.window.infoPanel()->TXT_cardeffect()->toPlainText(),
        QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_TRUE(f.window.infoPanel()->lb_cardtag()->isVisible());
    EXPECT_EQ(f.window.LB_help()->text(), QStringLiteral("按住Ctrl键后移到卡上 可查看该卡效果"));

    // Moving onto the bare table far from card and panel hides it again.
    mouse(f.window.centralWidget(), QEvent::MouseMove, Qt::NoButton, {}, Twips::point(5000, 600));
    EXPECT_FALSE(f.window.infoPanel()->isVisible());
    // Leaving the card also clears the hovered card.
    EXPECT_EQ(f.window.floatingInfo().hoveredCard(), FloatingCardInfo::NoCard);
}

TEST(frmmainTest, LogAndOpponentHandFollowTheModel)
{
    TableFrame f;
    f.table.appendLog(QStringLiteral("[1] ●→先攻\r\n"));
    f.table.appendLog(QStringLiteral("[2] ●→抽牌\r\n"));
    EXPECT_TRUE(f.window.TXT_info()->toPlainText().contains(QStringLiteral("●→抽牌")));
    // Command5 clears both the model's log and the log box.
    click(f.window.Command5());
    EXPECT_EQ(f.table.logText(), QString());
    EXPECT_EQ(f.window.TXT_info()->toPlainText(), QString());

    f.table.appendOpponentHandCard();
    f.table.appendOpponentHandCard();
    f.table.notify();
    ASSERT_NE(f.window.CardR(12), nullptr);
    // Opponent hand widget 12 sits at x = 2 × 930 = 1860 twips and y = 210, face down.
    EXPECT_EQ(f.window.CardR(12)->geometry(), pixels(2 * 930, 210, 810, 1215));
    EXPECT_TRUE(f.window.CardR(12)->state().faceDown());
    // Removing the last opponent hand card removes widget 12 once the window is redrawn.
    f.table.removeLastOpponentHandCard();
    f.table.notify();
    EXPECT_EQ(f.window.CardR(12), nullptr);
}

} // namespace
