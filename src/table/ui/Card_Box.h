#pragma once

#include "table/CardSlot.h"

#include <QPixmap>
#include <QWidget>

// One card slot on the table. It paints a CardSlot's state - the card face in its kind's
// colour with the card's picture or an art box, or the card back - with the name label on
// top, and reports the mouse; the table decides what a click means.
class Card_Box : public QWidget
{
    Q_OBJECT
public:
    explicit Card_Box(QWidget *parent = nullptr);

    // The state to paint and the card's picture file ("" when it has none). Repaints only
    // when something visible changed.
    void setState(const CardSlot &slot, const QString &picture);
    void setCardBack(const QPixmap &back);

    const CardSlot &state() const { return m_state; }
    const QString &picture() const { return m_picturePath; }
    // The colour the face shows: the last kind colour set, yellow before any.
    QColor faceColour() const { return m_faceColour; }
    // Whether the owner sees the face of a face-down card (it has a picture).
    bool showsHiddenFace() const;

signals:
    void pressed(Qt::MouseButton button);
    void released();
    void clicked();
    void doubleClicked();
    void rightPressed();
    // Every mouse move over the slot, with the keys held.
    void hovered(Qt::KeyboardModifiers modifiers);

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
    QColor m_faceColour { 255, 255, 0 };
};
