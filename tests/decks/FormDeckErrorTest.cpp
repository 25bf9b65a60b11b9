#include "DeckFixture.h"

#include "decks/ui/FormDeckError.h"

#include <QPlainTextEdit>

namespace {

using FormDeckErrorTest = DeckFixture;

TEST_F(FormDeckErrorTest, GetInfoShowsTheReportInTheReadOnlyTextBox)
{
    FormDeckError form(deck);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("卡组中有错误"));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    auto *text1 = form.findChild<QPlainTextEdit *>(QStringLiteral("text1"));
    ASSERT_NE(text1, nullptr);
    EXPECT_TRUE(text1->isReadOnly());

    deck.readDeckLines({ QStringLiteral("坏行"), QStringLiteral("[丁]") });
    deck.CheckDeck();
    deck.MakeDeckReport();
    form.GetInfo();
    EXPECT_TRUE(text1->toPlainText().startsWith(QStringLiteral("坏行--导入失败!\n\n你主卡组有效卡片为：1\n")))
        << text1->toPlainText().toStdString();

    // The box fills the window as it is resized.
    form.resize(700, 500);
    form.show();
    EXPECT_EQ(text1->geometry(), form.rect());
}

} // namespace
