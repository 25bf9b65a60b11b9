#pragma once

#include "table/CardSlot.h"

#include <QPixmap>
#include <QWidget>

class CardDatabase;

// One card slot on the table. It paints a CardSlot's state - the card's picture, the face
// drawn from its record when it has none (or an art box when the database does not know it),
// or the card back - with the name label on top where the face does not show the name, and
// reports the mouse; the table decides what a click means.
class Card_Box : public QWidget
{
    Q_OBJECT
public:
    explicit Card_Box(QWidget *parent = nullptr);

    // The state to paint and the card's picture file ("" when it has none). Repaints only
    // when something visible changed.
    void setState(const CardSlot &slot, const QString &picture);
    void setCardBack(const QPixmap &back);
    // The database that faces without a picture are drawn from (none: the art box).
    void setCards(const CardDatabase *cards);

    const CardSlot &state() const { return m_state; }
    const QString &picture() const { return m_picturePath; }
    // The colour the face shows: the last kind colour set, yellow before any.
    QColor faceColour() const { return m_faceColour; }
    // Whether the owner sees the face of a face-down card (it has a picture).
    bool showsHiddenFace() const;
    // Whether the face is drawn from the card's record (face up, no picture, a known card).
    bool showsDrawnFace() const;

signals:
    void pressed(Qt::MouseButton button);
    void released();
    void clicked();
    void doubleClicked();
    void rightPressed();
    // Every mouse move over the slot, with the keys held.
    void hovered(Qt::KeyboardModifiers modifiers);
    // The left button was pressed on the slot and the mouse moved far enough away with it
    // held: the card is being dragged. Once per press; the press point is in slot coordinates.
    void dragStarted(const QPoint &pressedAt);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void paintFace(QPainter &painter, const QRect &card);
    void paintLabel(QPainter &painter);
    void paintHiddenMark(QPainter &painter);

    CardSlot m_state;
    QString m_picturePath;
    QPixmap m_picture;
    QPixmap m_back;
    const CardDatabase *m_cards = nullptr;
    QColor m_faceColour { 255, 255, 0 };
    QPoint m_pressedAt;
    bool m_dragArmed = false;
};
