#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

// Window geometry is given in twips; 15 twips make one device-independent pixel at 96 DPI
// (Qt scales device-independent pixels to the screen).
namespace Twips {

constexpr int TwipsPerPixel = 15;

constexpr int toPixels(int twips)
{
    return (twips + (twips >= 0 ? TwipsPerPixel / 2 : -TwipsPerPixel / 2)) / TwipsPerPixel;
}
constexpr int toTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}
inline QSize size(int width, int height)
{
    return { toPixels(width), toPixels(height) };
}
inline QPoint point(int left, int top)
{
    return { toPixels(left), toPixels(top) };
}
inline QRect rect(int left, int top, int width, int height)
{
    return { point(left, top), size(width, height) };
}

// Twips shown at a zoom: `factor` times the plain size, the twips origin at `origin`
// (pixels). At factor 1 and origin 0 it maps as the functions above. Everything a view shows
// and everything it hit-tests goes through the same scale, so a click lands on what is drawn.
struct Scale
{
    double factor = 1.0;
    QPoint origin;

    int toPixels(int twips) const { return qRound(twips * factor / TwipsPerPixel); }
    int toTwips(int pixels) const { return qRound(pixels * TwipsPerPixel / factor); }
    QSize size(const QSize &twips) const { return { toPixels(twips.width()), toPixels(twips.height()) }; }
    // A rectangle of the view's own area (origin applied).
    QRect rect(const QRect &twips) const
    {
        return { origin + QPoint(toPixels(twips.left()), toPixels(twips.top())), size(twips.size()) };
    }
    // A rectangle inside something already placed (no origin).
    QRect inner(const QRect &twips) const
    {
        return { QPoint(toPixels(twips.left()), toPixels(twips.top())), size(twips.size()) };
    }
    QPoint point(const QPoint &twips) const { return origin + QPoint(toPixels(twips.x()), toPixels(twips.y())); }
    QPoint twipsAt(const QPoint &pixels) const
    {
        return { toTwips(pixels.x() - origin.x()), toTwips(pixels.y() - origin.y()) };
    }

    // The largest scale at which an area of `twips` fits into `pixels` keeping its
    // proportions, centred.
    static Scale fit(const QSize &pixels, const QSize &twips)
    {
        Scale scale;
        if (pixels.isEmpty() || twips.isEmpty())
            return scale;
        scale.factor = qMin(double(pixels.width()) * TwipsPerPixel / twips.width(),
            double(pixels.height()) * TwipsPerPixel / twips.height());
        const QSize used = scale.size(twips);
        scale.origin = QPoint((pixels.width() - used.width()) / 2, (pixels.height() - used.height()) / 2);
        return scale;
    }
};

} // namespace Twips
