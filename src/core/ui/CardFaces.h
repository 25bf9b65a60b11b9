#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

class CardDatabase;
struct CardRecord;

// Card faces drawn from the card's record, for cards that have no picture: a frame in the
// kind's colour, the name, level stars or the spell/trap kind, an art box, the effect text
// fitted to its box and ATK/DEF. Faces are cached per card and size, so a table full of
// cards draws each face once.
class CardFaces
{
public:
    // The face of card number at size (device-independent pixels) for a screen of the given
    // pixel ratio; a null pixmap when the database has no such card or the size is empty.
    static QPixmap face(const CardDatabase &cards, int number, QSize size, qreal ratio = 1.0);
    // The picture file when it loads, else the drawn face of the card.
    static QPixmap pictureOrFace(
        const CardDatabase &cards, int number, const QString &picture, QSize size, qreal ratio = 1.0);
    // Draws one face, uncached, at a size in device pixels.
    static QImage paint(const CardRecord &record, QSize pixels);
    // The frame colour of a record's kind.
    static QColor frameColour(const CardRecord &record);
};
