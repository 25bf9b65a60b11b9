// The note editor: Enter or "确定" keeps the text, Shift+Enter breaks the line, Escape or
// closing keeps the old note.

#include "table/ui/frmTag.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Runs the editor modally while `act` types into it.
int runEditor(frmTag &editor, const std::function<void(QPlainTextEdit *)> &act)
{
    QTimer::singleShot(0, &editor, [&] { act(editor.findChild<QPlainTextEdit *>(QStringLiteral("Text1"))); });
    return editor.exec();
}

TEST(frmTagTest, EnterKeepsTheTextShiftEnterBreaksTheLineEscapeCancels)
{
    frmTag editor(QStringLiteral("旧"));
    EXPECT_EQ(editor.note(), QStringLiteral("旧"));
    EXPECT_TRUE(editor.findChild<QPushButton *>(QStringLiteral("Command1"))->isDefault());

    const int kept = runEditor(editor, [](QPlainTextEdit *box) {
        box->moveCursor(QTextCursor::End);
        QTest::keyClick(box, Qt::Key_A);
        QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_B);
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(kept, QDialog::Accepted);
    EXPECT_EQ(editor.note(), QStringLiteral("旧a\nb"));

    frmTag other(QStringLiteral("旧"));
    EXPECT_EQ(runEditor(other, [](QPlainTextEdit *box) { QTest::keyClick(box, Qt::Key_Escape); }), QDialog::Rejected);
}

} // namespace
