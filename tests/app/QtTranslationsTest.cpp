#include "app/QtTranslations.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// The standard buttons of Qt's own dialogs speak the program's language.
TEST(QtTranslationsTest, StandardButtonsReadChinese)
{
    QTranslator *translator = installQtTranslations(*QCoreApplication::instance());
    ASSERT_NE(translator, nullptr) << "qtbase_zh_CN.qm is not installed (package qt6-translations-l10n)";
    const struct
    {
        QMessageBox::StandardButton button;
        QString text;
    } cases[] = {
        { QMessageBox::Ok, QStringLiteral("确定") },
        { QMessageBox::Cancel, QStringLiteral("取消") },
        { QMessageBox::Yes, QStringLiteral("是(&Y)") },
        { QMessageBox::No, QStringLiteral("否(&N)") },
    };
    for (const auto &c : cases) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Varkona"), QStringLiteral("文字"), c.button);
        ASSERT_NE(box.button(c.button), nullptr);
        EXPECT_EQ(box.button(c.button)->text(), c.text);
    }
    // Other tests of this program see Qt's texts as they were.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

} // namespace
