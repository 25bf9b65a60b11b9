#include "table/ui/LogBox.h"

#include "table/LogDelta.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <utility>

LogBox::LogBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setMaximumBlockCount(MaxLines);
}

void LogBox::rebuild(const QString &log)
{
    if (log.size() <= MaxChars) {
        setPlainText(log);
        m_exact = blockCount() < MaxLines;
    } else {
        const qsizetype feed = log.indexOf(QLatin1Char('\n'), log.size() - MaxChars);
        setPlainText(feed < 0 ? log.right(MaxChars) : log.mid(feed + 1));
        m_exact = false;
    }
}

namespace {

// The box keeps a "\r\n" as one line break, where the model has two characters.
qsizetype boxLength(QStringView text)
{
    // (Counting in an empty view is left out: some Qt versions read through its null data.)
    return text.isEmpty() ? 0 : text.size() - text.count(u"\r\n");
}

// Whether a "\r\n" spans the end of one piece and the start of the next.
bool joins(QStringView first, QStringView second)
{
    return first.endsWith(u'\r') && second.startsWith(u'\n');
}

} // namespace

void LogBox::follow(const QString &log)
{
    const LogDelta delta = LogDelta::between(m_shown, log);
    const QString before = std::exchange(m_shown, log);
    const bool changesFront = delta.removedFront > 0 || !delta.insertedFront.isEmpty();
    // A cut box cannot drop the model's front exactly; it takes the whole text again then,
    // which only happens when the model itself lost lines at its front.
    if (delta.rebuild || (!m_exact && changesFront) || delta.appended.size() > MaxChars) {
        rebuild(log);
    } else {
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        const QStringView removed = QStringView(before).left(delta.removedFront);
        const QStringView kept = QStringView(before).mid(delta.removedFront);
        const QString &front = delta.insertedFront;
        if (changesFront) {
            qsizetype cut = boxLength(removed);
            QString inserted = front;
            if (joins(removed, kept)) {
                // The line break that went with the front stood for the kept "\n" too.
                if (!joins(front, kept))
                    inserted += QLatin1Char('\n');
            } else if (joins(front, kept)) {
                cut += 1; // the kept "\n" joins the new front's "\r" into one line break
            }
            cursor.setPosition(int(qMin<qsizetype>(cut, document()->characterCount() - 1)), QTextCursor::KeepAnchor);
            cursor.insertText(inserted);
        }
        const bool endsInReturn = kept.isEmpty() ? front.endsWith(QLatin1Char('\r')) : kept.endsWith(u'\r');
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(
            endsInReturn && delta.appended.startsWith(QLatin1Char('\n')) ? delta.appended.mid(1) : delta.appended);
        cursor.endEditBlock();
        if (document()->characterCount() > MaxChars)
            rebuild(log); // keeps the newest MaxChars characters
        else if (blockCount() >= MaxLines)
            m_exact = false;
    }
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(bar->maximum());
}
