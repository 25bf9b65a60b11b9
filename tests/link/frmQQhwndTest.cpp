// The chat-window picker's widget: without a messenger it says so and offers only "返回"; over a
// simulated desktop its list and boxes drive the picker.

#include "ChatFixture.h"

#include "common/LineFile.h"
#include "link/ChatPicker.h"
#include "link/ui/frmQQhwnd.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class frmQQhwndTest : public ::testing::Test, public ChatFixture
{
protected:
    ChatPicker picker { a.chat, a.t.folder, a.t.prompts };
};

TEST_F(frmQQhwndTest, WithoutAMessengerOnlyBackIsOffered)
{
    a.chat.setWindows(nullptr);
    frmQQhwnd window(picker);
    window.show();
    EXPECT_TRUE(window.notice()->isVisible());
    for (QWidget *control :
        std::initializer_list<QWidget *> { window.Cmb_LoadMeans(), window.lst_duelist(), window.txtQQhwnd(0),
            window.txtQQhwnd(1), window.txtQQhwnd(2), window.picCrossHair(), window.cmdok(), window.Command1() })
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_TRUE(window.Command3()->isEnabled());
    if (qEnvironmentVariableIsSet("VARKONA_GRAB"))
        window.grab().save(QStringLiteral("/tmp/frmQQhwnd-linux.png"));
    window.Command3()->click();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(frmQQhwndTest, TheListAndTheBoxesDriveThePicker)
{
    ASSERT_TRUE(LineFile::write(a.t.folder.path(QStringLiteral("/data/QQexplore.txt")), { SimulatedDesktop::Pattern }));
    frmQQhwnd window(picker);
    window.show();
    EXPECT_FALSE(window.notice()->isVisible());
    EXPECT_EQ(window.Cmb_LoadMeans()->currentText(), SimulatedDesktop::Pattern);
    ASSERT_EQ(window.lst_duelist()->count(), 2);
    window.lst_duelist()->setCurrentRow(1);
    EXPECT_EQ(window.txtQQhwnd(2)->text(), QString::number(chatB.display));
    if (qEnvironmentVariableIsSet("VARKONA_GRAB"))
        window.grab().save(QStringLiteral("/tmp/frmQQhwnd-desktop.png"));
    window.cmdok()->click();
    EXPECT_TRUE(a.chat.linked());
    EXPECT_EQ(a.chat.handles(), handles(chatB));
    EXPECT_FALSE(window.isVisible());
}

} // namespace
