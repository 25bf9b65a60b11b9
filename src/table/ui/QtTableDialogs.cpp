#include "table/ui/QtTableDialogs.h"

#include "decks/ui/FormDeckError.h"
#include "table/ui/frmTag.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QMessageBox>

void QtTableDialogs::showDeckError(const QString &report)
{
    if (!m_deck) {
        QMessageBox::information(m_parent, QString(), report);
        return;
    }
    // The deck error window reads the report from the deck itself. It opens over the window
    // that asked for it (the side-deck window), else over the table.
    QWidget *over = QApplication::activeModalWidget();
    if (!over || over == m_deckError)
        over = m_parent;
    if (m_deckError && m_deckError->parentWidget() != over) {
        m_deckError->deleteLater();
        m_deckError = nullptr;
    }
    if (!m_deckError)
        m_deckError = new FormDeckError(*m_deck, over);
    m_deckError->GetInfo();
    m_deckError->setWindowModality(Qt::WindowModal);
    m_deckError->open();
}

std::optional<QString> QtTableDialogs::editNote(const QString &note)
{
    // It opens just below the card it belongs to, at the card's left edge: the selection
    // frame lies over that card.
    frmTag editor(note, m_parent);
    const QWidget *frame = m_parent ? m_parent->findChild<QWidget *>(QStringLiteral("shpOChosen")) : nullptr;
    editor.move(
        frame && frame->isVisible() ? frame->mapToGlobal(frame->rect().bottomLeft() + QPoint(0, 1)) : QCursor::pos());
    if (editor.exec() != QDialog::Accepted)
        return std::nullopt;
    return editor.note();
}

QString QtTableDialogs::openFileName(const QString &title, const QString &filter)
{
    return QFileDialog::getOpenFileName(m_parent, title, QString(), filter);
}

QString QtTableDialogs::saveFileName(const QString &title, const QString &filter, const QString &suggested)
{
    return QFileDialog::getSaveFileName(m_parent, title, suggested, filter);
}
