/*
 * Paints one table slot from a copied CardSlot and an optional picture path, and turns mouse input
 * into click, double-click, right-press and drag signals. setState keeps the last valid kind
 * colour, loads the picture through the pixmap cache, and repaints only when the look changed.
 * paintEvent draws the face (a picture, a database-drawn face or a grey art box) or the card back,
 * rotated for sideways slots, then the hidden-face corner and the name label in widget
 * coordinates.
 */
#include "table/ui/Card_Box.h"

#include "core/CardDatabase.h"
#include "core/ui/CardFaces.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

namespace {

const QColor ArtBoxBorder(128, 128, 128);
const QColor ArtBoxFill(172, 172, 172);
const QColor CardEdge(40, 30, 10);

// The cache is keyed by path. A failed load returns a null pixmap and is not cached, so it is
// tried again on the next call.
QPixmap loadPicture(const QString &path)
{
    if (path.isEmpty())
        return {};
    QPixmap picture;
    if (!QPixmapCache::find(path, &picture) && picture.load(path))
        QPixmapCache::insert(path, picture);
    return picture;
}

bool isDark(const QColor &colour)
{
    // Rec. 601 luma weights, with the threshold at mid-scale.
    return 0.299 * colour.red() + 0.587 * colour.green() + 0.114 * colour.blue() < 128;
}

// The look of a slot: what a repaint depends on.
bool sameLook(const CardSlot &a, const CardSlot &b)
{
    return a.labelText() == b.labelText() && a.Denote == b.Denote && a.Statue == b.Statue && a.Kind == b.Kind
        && a.CardOwner == b.CardOwner && a.id == b.id;
}

} // namespace

Card_Box::Card_Box(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
}

void Card_Box::setState(const CardSlot &slot, const QString &picture)
{
    // Computed before m_state is overwritten, since it compares the old look with the new one.
    const bool repaint = !sameLook(slot, m_state) || picture != m_picturePath;
    m_state = slot;
    const QColor colour = CardSlot::kindColour(slot.Kind);
    // An invalid colour leaves the previous face colour in place.
    if (colour.isValid())
        m_faceColour = colour;
    if (picture != m_picturePath) {
        m_picturePath = picture;
        m_picture = loadPicture(picture);
    }
    if (toolTip() != slot.note)
        setToolTip(slot.note);
    if (repaint)
        update();
}

void Card_Box::setCardBack(const QPixmap &back)
{
    m_back = back;
    update();
}

void Card_Box::setCards(const CardDatabase *cards)
{
    m_cards = cards;
    update();
}

bool Card_Box::showsDrawnFace() const
{
    // A drawn face needs a face-up slot with no picture, a database, and an id from 1 to
    // cardCount.
    return !m_state.faceDown() && m_picture.isNull() && m_cards && m_state.id >= 1
        && m_state.id <= m_cards->cardCount();
}

bool Card_Box::showsHiddenFace() const
{
    return m_state.faceDown() && m_state.CardOwner == CardSlot::Own && !m_picture.isNull();
}

void Card_Box::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    // Card content is drawn upright and turned with the slot; the name label is not turned.
    QRect card = rect();
    painter.save();
    // Translating and then rotating by 90 degrees maps the swapped rectangle onto the widget: a
    // widget 60 wide and 40 tall gets an upright 40 by 60 card.
    if (m_state.sideways()) {
        painter.translate(width(), 0);
        painter.rotate(90);
        card = QRect(0, 0, height(), width());
    }
    if (!m_state.faceDown() || showsHiddenFace())
        paintFace(painter, card);
    else
        painter.drawPixmap(card, m_back);
    painter.restore();

    if (showsHiddenFace())
        paintHiddenMark(painter);
    if (!showsDrawnFace())
        paintLabel(painter);
}

void Card_Box::paintFace(QPainter &painter, const QRect &card)
{
    QPainterPath outline;
    // The half-pixel inset keeps the one-pixel outline stroke inside the widget.
    outline.addRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter.fillPath(outline, m_faceColour);
    if (!m_picture.isNull()) {
        painter.save();
        painter.setClipPath(outline);
        painter.drawPixmap(card, m_picture);
        painter.restore();
    } else if (showsDrawnFace()) {
        painter.drawPixmap(card, CardFaces::face(*m_cards, m_state.id, card.size(), devicePixelRatioF()));
        // Returning here leaves the drawn face without the outline stroke.
        return;
    } else {
        // The art box stands in for a card the database does not know.
        const int w = card.width(), h = card.height();
        // Example: an 80 by 120 card gets an art box at (12, 24) sized 54 by 60, inset by 2 on
        // every side.
        const QRect art(int(0.16 * w), int(0.2 * h), int(0.68 * w), int(0.5 * h));
        painter.setPen(QPen(ArtBoxBorder, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(ArtBoxFill);
        painter.drawRect(art.adjusted(2, 2, -2, -2));
    }
    painter.setPen(QPen(CardEdge, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}

// The owner sees his own face-down card's picture; the corner tells him it lies face down.
void Card_Box::paintHiddenMark(QPainter &painter)
{
    // The corner's side is a quarter of the shorter side, at least 8: a 60 by 40 box gets 10.
    const int size = qMax(8, qMin(width(), height()) / 4);
    QPainterPath corner;
    corner.moveTo(width() - size, 0);
    corner.lineTo(width(), 0);
    corner.lineTo(width(), size);
    corner.closeSubpath();
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(QColor(30, 30, 110));
    painter.drawPath(corner);
}

void Card_Box::paintLabel(QPainter &painter)
{
    const QString text = m_state.labelText();
    if (text.isEmpty())
        return;
    // The label covers the bottom 30 percent of the widget, so it lies along the bottom even when
    // the card is drawn sideways.
    const int top = int(0.7 * height());
    const QRect label(1, top, width() - 2, height() - top);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    // Long names shrink until they fit the label.
    QFont font = painter.font();
    // Starts at a sixth of the shorter side, clamped to 8 through 14, and shrinks one pixel at a
    // time. If nothing fits, the text is drawn at 6 and may overflow.
    for (int size = qBound(8, qMin(width(), height()) / 6, 14); size >= 6; --size) {
        font.setPixelSize(size);
        // A name without a break opportunity runs wide instead of tall: check both.
        const QRect needed = QFontMetrics(font).boundingRect(label, flags, text);
        if (needed.height() <= label.height() && needed.width() <= label.width())
            break;
    }
    painter.setFont(font);

    // Plain text on a plain face; elsewhere a halo keeps it legible over any picture.
    const bool plainFace = !m_state.faceDown() && m_picture.isNull();
    // Black ink appears only on a plain light face; dark faces, pictures and card backs get white.
    const QColor ink = plainFace && !isDark(m_faceColour) ? Qt::black : Qt::white;
    if (!plainFace) {
        painter.setPen(QColor(0, 0, 0, 200));
        // Four one-pixel offsets in translucent black form the halo, drawn before the ink.
        for (const QPoint &offset : { QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1) })
            painter.drawText(label.translated(offset), flags, text);
    }
    painter.setPen(ink);
    painter.drawText(label, flags, text);
}

void Card_Box::mousePressEvent(QMouseEvent *event)
{
    // Every press emits pressed, but only a left press arms a drag.
    m_dragArmed = event->button() == Qt::LeftButton;
    m_pressedAt = event->position().toPoint();
    emit pressed(event->button());
    if (event->button() == Qt::RightButton)
        emit rightPressed();
}

void Card_Box::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragArmed = false;
    emit released();
    // A click needs a left release inside the widget, so releasing after the pointer has left is
    // not a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void Card_Box::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void Card_Box::mouseMoveEvent(QMouseEvent *event)
{
    emit hovered(event->modifiers());
    // A press that moves less than the drag distance stays a click.
    if (m_dragArmed && event->buttons().testFlag(Qt::LeftButton)
        && (event->position().toPoint() - m_pressedAt).manhattanLength() >= QApplication::startDragDistance()) {
        // Disarming here lets each press start at most one drag.
        m_dragArmed = false;
        emit dragStarted(m_pressedAt);
    }
}
