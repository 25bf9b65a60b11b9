/*
 * A frameless tool dialog that edits a note. It holds a multi-line box filled with the given text
 * and an OK button that accepts. A filter on the box accepts on Return or Enter without Shift,
 * rejects on Escape, and lets every other key through. note() returns the box's current text
 * whichever way the dialog closed.
 */
#include "table/ui/frmTag.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

frmTag::frmTag(const QString &note, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_text(new QPlainTextEdit(note, this))
{
    setObjectName(QStringLiteral("frmTag"));
    m_text->setObjectName(QStringLiteral("Text1"));
    // QPlainTextEdit takes Enter as a newline itself, so without this filter the default button
    // would never see the key.
    m_text->installEventFilter(this);
    auto *ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_text, 1);
    layout->addWidget(ok, 0, Qt::AlignBottom);
    resize(300, 70);
    m_text->setFocus();
}

QString frmTag::note() const
{
    return m_text->toPlainText();
}

bool frmTag::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_text && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // With Shift held, the key falls through to the box, which inserts a line break.
        if (enter && !(key->modifiers() & Qt::ShiftModifier)) {
            accept();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    // Any other key or event goes on to QDialog's own filtering and then to the box.
    return QDialog::eventFilter(watched, event);
}
