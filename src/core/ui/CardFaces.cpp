#include "core/ui/CardFaces.h"

#include "common/NumberReader.h"
#include "core/CardDatabase.h"
#include "core/CardRecord.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <algorithm>
#include <cmath>

namespace {

const QColor Parchment(246, 241, 226);
const QColor Ink(20, 16, 10);
const QColor StarFill(255, 196, 0);
const QColor StarEdge(150, 60, 0);
constexpr qreal SmallestText = 3.0;

QColor mix(const QColor &a, const QColor &b, qreal towardB)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * towardB,
        a.greenF() + (b.greenF() - a.greenF()) * towardB, a.blueF() + (b.blueF() - a.blueF()) * towardB);
}

QColor attributeColour(const QString &attribute)
{
    static const struct
    {
        const char16_t *name;
        QColor colour;
    } colours[] = {
        { u"光", QColor(228, 196, 40) },
        { u"暗", QColor(110, 30, 110) },
        { u"风", QColor(40, 160, 70) },
        { u"炎", QColor(210, 40, 30) },
        { u"地", QColor(150, 95, 40) },
        { u"水", QColor(30, 90, 200) },
        { u"神", QColor(190, 150, 40) },
    };
    for (const auto &c : colours) {
        if (attribute == QString::fromUtf16(c.name))
            return c.colour;
    }
    return QColor(120, 120, 120);
}

QFont sizedFont(qreal pixels, bool bold = false)
{
    QFont font;
    font.setPixelSize(qMax(1, int(std::floor(pixels))));
    font.setBold(bold);
    return font;
}

// The largest font from start down to the smallest text size at which text fits rect with
// flags; when none does, the smallest.
QFont fittedFont(const QString &text, const QRectF &rect, int flags, qreal start, bool bold = false)
{
    QFont font = sizedFont(start, bold);
    for (qreal size = std::floor(start); size >= SmallestText; size -= 1) {
        font = sizedFont(size, bold);
        const QRectF needed = QFontMetricsF(font).boundingRect(rect, flags, text);
        if (needed.height() <= rect.height() + 0.5 && needed.width() <= rect.width() + 0.5)
            return font;
    }
    return font;
}

// The longest start of text that, with an ellipsis, fits rect at font.
QString fittedText(const QString &text, const QRectF &rect, int flags, const QFont &font)
{
    const QFontMetricsF metrics(font);
    const auto fits = [&](const QString &candidate) {
        const QRectF needed = metrics.boundingRect(rect, flags, candidate);
        return needed.height() <= rect.height() + 0.5 && needed.width() <= rect.width() + 0.5;
    };
    if (fits(text))
        return text;
    qsizetype low = 0, high = text.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (fits(text.left(middle) + QChar(0x2026)))
            low = middle;
        else
            high = middle - 1;
    }
    return low == 0 ? QString() : text.left(low) + QChar(0x2026);
}

void drawFitted(QPainter &p, const QRectF &rect, int flags, const QString &text, qreal start, bool bold = false)
{
    if (text.isEmpty() || rect.width() < 2 || rect.height() < 2)
        return;
    const QFont font = fittedFont(text, rect, flags, start, bold);
    p.setFont(font);
    p.drawText(rect, flags, fittedText(text, rect, flags, font));
}

QPainterPath starPath(const QPointF &centre, qreal radius)
{
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 == 0 ? radius : radius * 0.45;
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    return star;
}

void drawStars(QPainter &p, const QRectF &row, int level)
{
    if (level <= 0)
        return;
    const qreal size = row.height();
    if (size * level <= row.width()) {
        p.setPen(QPen(StarEdge, qMax(0.5, size / 14)));
        p.setBrush(StarFill);
        for (int i = 0; i < level; ++i) {
            const QPointF centre(row.right() - size * (i + 0.5), row.center().y());
            p.drawPath(starPath(centre, size * 0.5));
        }
        return;
    }
    // Too many stars for the width: one star and the count.
    p.setPen(QPen(StarEdge, qMax(0.5, size / 14)));
    p.setBrush(StarFill);
    p.drawPath(starPath(QPointF(row.right() - size * 0.5, row.center().y()), size * 0.5));
    p.setPen(Ink);
    drawFitted(p, QRectF(row.left(), row.top(), row.width() - size * 1.1, row.height()),
        Qt::AlignRight | Qt::AlignVCenter, QString::number(level), size);
}

QString statLine(const CardRecord &r)
{
    return QStringLiteral("ATK/%1 DEF/%2").arg(r.atk.trimmed(), r.def.trimmed());
}

} // namespace

QColor CardFaces::frameColour(const CardRecord &record)
{
    if (record.spellOrTrap)
        return record.cardClass() == QStringLiteral("魔法") ? QColor(32, 150, 122) : QColor(178, 66, 128);
    static const struct
    {
        const char16_t *kind;
        QColor colour;
    } colours[] = {
        { u"普通", QColor(222, 184, 96) },
        { u"效果", QColor(214, 122, 54) },
        { u"仪式", QColor(80, 126, 210) },
        { u"融合", QColor(146, 88, 188) },
        { u"同调", QColor(226, 226, 226) },
        { u"XYZ", QColor(48, 48, 52) },
    };
    for (const auto &c : colours) {
        if (record.kind.startsWith(QString::fromUtf16(c.kind)))
            return c.colour;
    }
    return QColor(170, 170, 170);
}

QImage CardFaces::paint(const CardRecord &r, QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (pixels.isEmpty())
        return image;
    const qreal w = pixels.width(), h = pixels.height();
    const QColor frame = frameColour(r);
    const bool darkFrame = frame.lightnessF() < 0.35;

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const qreal m = qMax(1.5, w * 0.045);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), m, m);
    QLinearGradient frameShade(0, 0, w, h);
    frameShade.setColorAt(0, mix(frame, Qt::white, 0.18));
    frameShade.setColorAt(1, mix(frame, Qt::black, 0.18));
    p.fillPath(outline, frameShade);

    // Name plate, with the attribute disc at its right end.
    const qreal nameH = qMax(5.0, h * 0.105);
    const QRectF plate(m, m, w - 2 * m, nameH);
    p.setPen(QPen(mix(frame, Qt::black, 0.45), qMax(0.5, w / 200)));
    p.setBrush(mix(frame, Qt::white, darkFrame ? 0.75 : 0.6));
    p.drawRect(plate);
    qreal nameRight = plate.right();
    if (r.isMonster() && !r.attribute.isEmpty()) {
        const qreal d = nameH * 0.8;
        const QRectF disc(plate.right() - d - nameH * 0.1, plate.top() + nameH * 0.1, d, d);
        p.setPen(QPen(Qt::white, qMax(0.5, d / 12)));
        p.setBrush(attributeColour(r.attribute));
        p.drawEllipse(disc);
        if (d >= 9) {
            p.setPen(Qt::white);
            p.setFont(sizedFont(d * 0.62, true));
            p.drawText(disc, Qt::AlignCenter, r.attribute.left(1));
        }
        nameRight = disc.left();
    }
    p.setPen(Ink);
    const qreal pad = qMax(1.0, nameH * 0.12);
    drawFitted(p, QRectF(plate.left() + pad, plate.top(), nameRight - plate.left() - 2 * pad, plate.height()),
        Qt::AlignLeft | Qt::AlignVCenter, r.plainName(), nameH * 0.72, true);

    // Level stars, or the spell/trap kind.
    const qreal rowH = qMax(3.0, h * 0.062);
    const QRectF row(m * 1.5, plate.bottom() + m * 0.4, w - 3 * m, rowH);
    if (r.isMonster()) {
        drawStars(p, row, int(std::clamp<qint64>(NumberReader::lenient(r.level), 0, 99)));
    } else {
        p.setPen(darkFrame ? Qt::white : Ink);
        drawFitted(p, row, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("【") + r.kind + QStringLiteral("】"),
            rowH * 1.05, true);
    }

    // The art box stands in for the picture: the kind's colour and the name's first character.
    const qreal artTop = row.bottom() + m * 0.4;
    const QRectF art(m * 1.8, artTop, w - 3.6 * m, h * 0.4);
    QLinearGradient artShade(art.topLeft(), art.bottomRight());
    artShade.setColorAt(0, mix(frame, Qt::white, 0.45));
    artShade.setColorAt(1, mix(frame, Qt::black, 0.35));
    p.setPen(QPen(mix(frame, Qt::black, 0.55), qMax(0.5, w / 120)));
    p.setBrush(artShade);
    p.drawRect(art);
    const QString initial = r.plainName().left(1);
    if (!initial.isEmpty()) {
        p.setPen(QColor(255, 255, 255, 170));
        p.setFont(sizedFont(qMin(art.height(), art.width()) * 0.62, true));
        p.drawText(art, Qt::AlignCenter, initial);
    }
    if (r.diy && art.height() >= 24) {
        p.setPen(QColor(255, 255, 255, 220));
        p.setFont(sizedFont(art.height() * 0.14, true));
        p.drawText(art.adjusted(2, 1, -2, -1), Qt::AlignRight | Qt::AlignTop, QStringLiteral("DIY"));
    }

    // The text box: race and kind, the effect fitted, ATK/DEF under a line.
    const QRectF box(m, art.bottom() + m * 0.5, w - 2 * m, h - m - art.bottom() - m * 0.5);
    p.setPen(QPen(mix(frame, Qt::black, 0.45), qMax(0.5, w / 200)));
    p.setBrush(Parchment);
    p.drawRect(box);
    const qreal inner = qMax(1.0, m * 0.45);
    QRectF text = box.adjusted(inner, inner * 0.6, -inner, -inner * 0.6);
    p.setPen(Ink);
    if (r.isMonster()) {
        const qreal lineH = qMax(3.0, box.height() * 0.15);
        const QRectF stats(text.left(), text.bottom() - lineH, text.width(), lineH);
        drawFitted(p, stats, Qt::AlignRight | Qt::AlignVCenter, statLine(r), lineH * 0.95, true);
        p.setPen(QPen(Ink, qMax(0.4, w / 300)));
        p.drawLine(QPointF(text.left(), stats.top()), QPointF(text.right(), stats.top()));
        const QString header = QStringLiteral("【") + (r.race.isEmpty() ? r.kind : r.race + QChar(0xFF0F) + r.kind)
            + QStringLiteral("】");
        const QRectF head(text.left(), text.top(), text.width(), lineH);
        drawFitted(p, head, Qt::AlignLeft | Qt::AlignVCenter, header, lineH * 0.9, true);
        text = QRectF(text.left(), head.bottom(), text.width(), stats.top() - head.bottom());
    }
    if (!r.effect.isEmpty() && text.height() >= SmallestText) {
        // Start from a size that would fill the box with the whole text, then shrink.
        const qreal area = text.width() * text.height();
        const qreal start = qBound(
            SmallestText, std::sqrt(area / qMax<qsizetype>(1, r.effect.size())) * 0.95, qMax(SmallestText, w * 0.085));
        drawFitted(p, text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere, r.effect, start);
    }

    p.setPen(QPen(QColor(30, 22, 10), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    return image;
}

QPixmap CardFaces::face(const CardDatabase &cards, int number, QSize size, qreal ratio)
{
    if (number < 1 || number > cards.cardCount() || size.isEmpty())
        return {};
    const QSize pixels = size * ratio;
    // The database lives for the run; its address and size tell one loaded set from another.
    const QString key = QStringLiteral("cardface/%1/%2/%3/%4x%5")
                            .arg(quintptr(&cards))
                            .arg(cards.cardCount())
                            .arg(number)
                            .arg(pixels.width())
                            .arg(pixels.height());
    QPixmap face;
    if (QPixmapCache::find(key, &face))
        return face;
    face = QPixmap::fromImage(paint(CardRecord::parse(cards.bracketedName(number), cards.kindLine(number)), pixels));
    face.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, face);
    return face;
}

QPixmap CardFaces::pictureOrFace(const CardDatabase &cards, int number, const QString &picture, QSize size, qreal ratio)
{
    if (!picture.isEmpty()) {
        QPixmap loaded;
        if (!QPixmapCache::find(picture, &loaded) && loaded.load(picture))
            QPixmapCache::insert(picture, loaded);
        if (!loaded.isNull())
            return loaded;
    }
    return face(cards, number, size, ratio);
}
