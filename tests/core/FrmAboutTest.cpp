#include "core/ui/FrmAbout.h"
#include "common/ProgramFolder.h"

#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

TEST(FrmAboutTest, NamesTheFolderInUseBelowItsThreeLines)
{
    const ProgramFolder perUser(QStringLiteral("/home/p/.local/share/varkona"), QStringLiteral("/opt/varkona"));
    FrmAbout about(QStringLiteral(" 2.7.2 Build 2"), QStringLiteral("VKA-20261213"), perUser.describe());
    ASSERT_EQ(about.list()->count(), 3);
    EXPECT_EQ(about.list()->item(2)->text(), QStringLiteral("资料版本：VKA-20261213"));
    EXPECT_EQ(about.folderLabel()->text(),
        QStringLiteral("个人文件夹：/home/p/.local/share/varkona（程序文件夹不可写：/opt/varkona）"));
    EXPECT_FALSE(about.folderLabel()->isHidden());
}

} // namespace
