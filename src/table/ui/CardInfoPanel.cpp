/*
 * Builds the card panel from a picture label on the left, a read-only text area on the right, and
 * a note label over the picture's top-left corner, all placed in twips through TableScaling.
 * setCard updates each part only when its value changed. The picture comes from the file first,
 * then the face drawn from the database, then the default picture. Mouse movement over the panel,
 * or over the picture through the event filter, emits hovered.
 */
#include "table/ui/CardInfoPanel.h"

#include "common/Twips.h"
#include "core/ui/CardFaces.h"
#include "table/ui/TableScaling.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

CardInfoPanel::CardInfoPanel(QWidget *parent)
    : QWidget(parent)
    , m_cardpicture(new QLabel(this))
    , m_TXT_cardeffect(new QPlainTextEdit(this))
    , m_lb_cardtag(new QLabel(this))
    , m_search(new QLineEdit(this))
    , m_searchButton(new QPushButton(QStringLiteral("查"), this))
{
    setObjectName(QStringLiteral("CardInfoPanel"));
    setMouseTracking(true);
    // The size is in twips, like the child rectangles below.
    resize(Twips::size(4335, 3100));

    m_cardpicture->setObjectName(QStringLiteral("cardpicture"));
    TableScaling::place(m_cardpicture, QRect(0, 0, 2130, 3090));
    m_cardpicture->setScaledContents(true);
    m_cardpicture->setMouseTracking(true);
    m_cardpicture->installEventFilter(this);

    m_TXT_cardeffect->setObjectName(QStringLiteral("TXT_cardeffect"));
    TableScaling::place(m_TXT_cardeffect, QRect(2135, 0, 2220, 3090));
    m_TXT_cardeffect->setReadOnly(true);
    m_TXT_cardeffect->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_TXT_cardeffect->setStyleSheet(
        QStringLiteral("QPlainTextEdit { color: white; background: rgb(64, 64, 64); border: none; }"));

    m_lb_cardtag->setObjectName(QStringLiteral("lb_cardtag"));
    m_lb_cardtag->move(0, 0);
    m_lb_cardtag->setStyleSheet(QStringLiteral("QLabel { color: black; background: rgb(255, 255, 192); }"));
    // Set once here so that adjustSize keeps the note within the picture; resizeEvent renews the
    // limit.
    m_lb_cardtag->setMaximumWidth(m_cardpicture->width());
    m_lb_cardtag->hide();

    // The search box belongs to the panel but is never shown.
    TableScaling::place(m_search, QRect(0, 2790, 1700, 300));
    m_search->hide();
    TableScaling::place(m_searchButton, QRect(1700, 2790, 430, 300));
    m_searchButton->hide();
}

void CardInfoPanel::setDefaultPicture(const QPixmap &picture)
{
    m_default = picture;
    // The default is shown at once only while no card is set: an empty picture path and card
    // number 0.
    if (m_picture.isEmpty() && m_card == 0)
        m_cardpicture->setPixmap(m_default);
}

void CardInfoPanel::setCard(const QString &text, const QString &note, const QString &picture, int card)
{
    // Comparing first means a repeated call does not reload the same text and reset its view.
    if (m_TXT_cardeffect->toPlainText() != text)
        m_TXT_cardeffect->setPlainText(text);
    if (m_lb_cardtag->text() != note) {
        m_lb_cardtag->setText(note);
        m_lb_cardtag->adjustSize();
    }
    m_lb_cardtag->setVisible(!note.isEmpty());
    // The picture is rebuilt only when the path or the card number changes. Example: an empty path
    // with card 42 and a database set draws face 42 at the label's current size.
    if (picture != m_picture || card != m_card) {
        m_picture = picture;
        m_card = card;
        QPixmap shown(picture);
        if (shown.isNull() && m_cards)
            shown = CardFaces::face(*m_cards, card, m_cardpicture->size(), devicePixelRatioF());
        m_cardpicture->setPixmap(shown.isNull() ? m_default : shown);
    }
}

bool CardInfoPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Returns the base result, so the picture still receives its events.
    if (event->type() == QEvent::MouseMove)
        emit hovered();
    return QWidget::eventFilter(watched, event);
}

void CardInfoPanel::mouseMoveEvent(QMouseEvent *)
{
    emit hovered();
}

void CardInfoPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The note stays within the picture at any scale of the table.
    m_lb_cardtag->setMaximumWidth(m_cardpicture->width());
    m_lb_cardtag->adjustSize();
}
