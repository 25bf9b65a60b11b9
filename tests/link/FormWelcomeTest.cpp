/*
 * Checks the welcome window's fixed caption, icon and size, and what each picture label does when
 * clicked, hovered or left. Four labels must each emit only their own signal on a left click. The
 * forum label must instead hand one URL to QDesktopServices and emit nothing. The fixture builds
 * the form with a callback that returns its own deckName member, so a test changes the current
 * deck just by assigning that member. The label is then refreshed either by calling tick directly
 * or by waiting on Timer1. ButtonCase tables tie each label's object name to its picture's base
 * name and its signal.
 */
#include "link/ui/FormWelcome.h"

#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Receives what the forum button hands to the desktop instead of a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Every URL in the order it arrives; the forum test expects exactly one.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by the slot name given to setUrlHandler, so the name must stay
    // "open" and take a single QUrl.
    void open(const QUrl &url) { urls.append(url); }
};

// A label's object name, the base name of its picture under :/link/images, and the form signal it
// should emit; the signal is null for the forum label.
struct ButtonCase
{
    const char *name;
    const char *picture;
    void (FormWelcome::*signal)();
};

// The four buttons that hand over to the application; Image6 opens the forum itself.
const ButtonCase SignalButtons[] = {
    { "Image1", "chat", &FormWelcome::chatBattleClicked },
    { "Image3", "direct", &FormWelcome::directLinkClicked },
    { "Image5", "decks", &FormWelcome::deckManagerClicked },
    { "Image12", "trial", &FormWelcome::trialClicked },
};
// Used only where pictures matter; the forum entry's null signal must never reach a QSignalSpy.
const ButtonCase AllButtons[] = {
    SignalButtons[0],
    SignalButtons[1],
    SignalButtons[2],
    SignalButtons[3],
    { "Image6", "forum", nullptr },
};

// "chat" loads :/link/images/chat.png. Converting to ARGB32 makes a later == compare pixels rather
// than fail on differing storage formats. A missing resource yields a null image.
QImage resourceImage(const QString &name)
{
    return QImage(QStringLiteral(":/link/images/%1.png").arg(name)).convertToFormat(QImage::Format_ARGB32);
}

class FormWelcomeTest : public ::testing::Test
{
protected:
    // Returns null when no QLabel has that name; shows and the click tests dereference the result.
    QLabel *child(const char *name) { return form.findChild<QLabel *>(QString::fromLatin1(name)); }
    bool shows(const char *name, const QString &picture)
    {
        // QImage equality also compares format, so the label's pixmap gets the same conversion as
        // the resource picture.
        return child(name)->pixmap().toImage().convertToFormat(QImage::Format_ARGB32) == resourceImage(picture);
    }
    // Mouse events need a mapped window. ASSERT_TRUE here only leaves this helper, not the calling
    // test.
    void showForm()
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    QString deckName;
    // Declared after deckName, so deckName exists when the form is built. The lambda reads the
    // member each time it is called, not a copy.
    FormWelcome form { [this] { return deckName; } };
};

TEST_F(FormWelcomeTest, CaptionIconAndFixedSize)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("欢迎使用Varkona  2.7.2 Build 2"));
    ASSERT_FALSE(FormWelcome::icon().isNull());
    EXPECT_EQ(form.windowIcon().pixmap(32).toImage(), FormWelcome::icon().pixmap(32).toImage());
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

TEST_F(FormWelcomeTest, EachButtonEmitsOnlyItsOwnSignalOnClick)
{
    showForm();
    // New spies for every clicked label, so each count starts at zero. Index i of spies matches
    // index i of SignalButtons.
    for (const ButtonCase &clicked : SignalButtons) {
        SCOPED_TRACE(clicked.name);
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const ButtonCase &button : SignalButtons)
            spies.push_back(std::make_unique<QSignalSpy>(&form, button.signal));
        ASSERT_NE(child(clicked.name), nullptr);
        QTest::mouseClick(child(clicked.name), Qt::LeftButton);
        for (size_t i = 0; i < spies.size(); ++i)
            EXPECT_EQ(spies[i]->count(), SignalButtons[i].signal == clicked.signal ? 1 : 0) << SignalButtons[i].name;
    }
}

TEST_F(FormWelcomeTest, PressOutsideOrRightClickIsNoClick)
{
    showForm();
    QSignalSpy chat(&form, &FormWelcome::chatBattleClicked);
    QLabel *image1 = child("Image1");
    // The release at width + 5 lands outside the label. Neither the right click nor the
    // press-and-drag may emit the signal.
    QTest::mouseClick(image1, Qt::RightButton);
    // Pressed on the button but let go beside it.
    QTest::mousePress(image1, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(image1, Qt::LeftButton, {}, QPoint(image1->width() + 5, 5));
    EXPECT_EQ(chat.count(), 0);
}

TEST_F(FormWelcomeTest, ForumButtonOpensTheForumPageAndEmitsNothing)
{
    UrlCatcher catcher;
    // Clicks go to the catcher instead of a browser. The handler is removed before the catcher
    // goes out of scope.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    showForm();
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const ButtonCase &button : SignalButtons)
        spies.push_back(std::make_unique<QSignalSpy>(&form, button.signal));
    QTest::mouseClick(child("Image6"), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_TRUE(catcher.urls.front().isValid());
    for (const auto &spy : spies)
        EXPECT_EQ(spy->count(), 0);
}

TEST_F(FormWelcomeTest, HoverHighlightsOnlyTheButtonUnderTheMouseAndBackgroundRestoresAll)
{
    showForm();
    auto onlyHovered = [&](const char *hovered) {
        for (const ButtonCase &button : AllButtons) {
            const bool expectHover = hovered && QByteArray(button.name) == hovered;
            const QString picture = QString::fromLatin1(button.picture) + (expectHover ? "_hover" : "");
            EXPECT_TRUE(shows(button.name, picture))
                << button.name << (expectHover ? " should be lit" : " should be blank");
        }
    };
    onlyHovered(nullptr);
    // If a normal picture and its hover picture were equal, the hover checks below would pass
    // without anything changing.
    for (const ButtonCase &button : AllButtons)
        EXPECT_NE(resourceImage(button.picture), resourceImage(QString::fromLatin1(button.picture) + "_hover"));

    // Real mouse moves through the window, so enter events reach the buttons as they would on screen.
    QWindow *window = form.windowHandle();
    for (const ButtonCase &button : AllButtons) {
        SCOPED_TRACE(button.name);
        // geometry() is relative to the label's parent, so this point is a window position when
        // that parent is the form. processEvents then delivers the enter and leave events before
        // the pictures are checked.
        QTest::mouseMove(window, child(button.name)->geometry().center());
        QApplication::processEvents();
        onlyHovered(button.name);
    }
    // Over the title, then from a button straight onto the deck line: both are background.
    QTest::mouseMove(window, QPoint(20, 20));
    QApplication::processEvents();
    onlyHovered(nullptr);
    // Moving straight from a lit label onto the deck label must still clear the highlight.
    QTest::mouseMove(window, child("Image1")->geometry().center());
    QApplication::processEvents();
    QTest::mouseMove(window, child("Label4")->geometry().center());
    QApplication::processEvents();
    onlyHovered(nullptr);
}

TEST_F(FormWelcomeTest, ShowingAgainStartsWithAllButtonsBlank)
{
    showForm();
    QTest::mouseMove(form.windowHandle(), child("Image3")->geometry().center());
    QApplication::processEvents();
    ASSERT_TRUE(shows("Image3", QStringLiteral("direct_hover")));
    // The mouse never leaves Image3, yet after hiding and showing again the test expects its plain
    // picture.
    form.hide();
    showForm();
    EXPECT_TRUE(shows("Image3", QStringLiteral("direct")));
}

TEST_F(FormWelcomeTest, DeckLabelFollowsTheCurrentDeck)
{
    QLabel *label4 = child("Label4");
    ASSERT_NE(label4, nullptr);
    EXPECT_EQ(label4->text(), QStringLiteral("[未选择]"));

    struct Step
    {
        QString name;
        QString shown;
    };
    // Includes a switch to a deck whose name the previous one contains, and back to no deck.
    const Step steps[] = {
        { QStringLiteral("龙族2"), QStringLiteral("龙族2") },
        { QStringLiteral("龙族"), QStringLiteral("龙族") },
        { QStringLiteral("龙族"), QStringLiteral("龙族") },
        { QString(), QStringLiteral("[未选择]") },
        { QStringLiteral("[未选择]"), QStringLiteral("[未选择]") },
    };
    // The steps run in order, so each one checks that the label is replaced. Going from the longer
    // name to the one it contains must not leave the old text. An empty name and the literal
    // placeholder text both show the placeholder.
    for (const Step &step : steps) {
        deckName = step.name;
        form.tick();
        EXPECT_EQ(label4->text(), step.shown) << step.name.toStdString();
    }
}

TEST_F(FormWelcomeTest, Timer1UpdatesTheDeckLabelEverySecond)
{
    auto *timer1 = form.findChild<QTimer *>(QStringLiteral("Timer1"));
    ASSERT_NE(timer1, nullptr);
    EXPECT_EQ(timer1->interval(), 1000);
    EXPECT_TRUE(timer1->isActive());

    deckName = QStringLiteral("速攻卡组");
    QSignalSpy tick(timer1, &QTimer::timeout);
    // The spy connects after the form's own Timer1 connection. Qt calls slots in connection order,
    // so the label is already updated when the wait returns.
    ASSERT_TRUE(tick.wait(5000));
    EXPECT_EQ(child("Label4")->text(), deckName);
}

TEST_F(FormWelcomeTest, ClosingTellsTheApplicationAndCloses)
{
    showForm();
    QSignalSpy closing(&form, &FormWelcome::closing);
    // True means the close event was accepted; closing must also be emitted exactly once.
    EXPECT_TRUE(form.close());
    EXPECT_EQ(closing.count(), 1);
    EXPECT_FALSE(form.isVisible());
}

} // namespace

#include "FormWelcomeTest.moc"
