#include "table/ui/TableScaling.h"

#include <QFontInfo>
#include <QWidget>

namespace {

const char *const TableMark = "varkonaTable";
const char *const FactorProperty = "varkonaScale";
const char *const OriginProperty = "varkonaOrigin";
const char *const TwipsProperty = "varkonaTwips";
const char *const FontProperty = "varkonaFontPixels";

const QWidget *tableOf(const QWidget *widget)
{
    while (widget && !widget->property(TableMark).toBool())
        widget = widget->parentWidget();
    return widget;
}

void applyGeometry(QWidget *widget, const Twips::Scale &scale, const QWidget *table)
{
    const QVariant twips = widget->property(TwipsProperty);
    if (!twips.isValid())
        return;
    const QRect rect = twips.toRect();
    widget->setGeometry(widget->parentWidget() == table ? scale.rect(rect) : scale.inner(rect));
}

void applyFont(QWidget *widget, const Twips::Scale &scale)
{
    const QVariant pixels = widget->property(FontProperty);
    if (!pixels.isValid())
        return;
    QFont font = widget->font();
    font.setPixelSize(qMax(1, qRound(pixels.toInt() * scale.factor)));
    widget->setFont(font);
}

} // namespace

namespace TableScaling {

void makeTable(QWidget *table)
{
    table->setProperty(TableMark, true);
    // The table's own font is what its widgets inherit; it scales like the rest.
    if (!table->property(FontProperty).isValid())
        setFontPixels(table, QFontInfo(table->font()).pixelSize());
}

Twips::Scale scaleOf(const QWidget *widget)
{
    Twips::Scale scale;
    if (const QWidget *table = tableOf(widget)) {
        const QVariant factor = table->property(FactorProperty);
        if (factor.isValid())
            scale.factor = factor.toDouble();
        scale.origin = table->property(OriginProperty).toPoint();
    }
    return scale;
}

void setScale(QWidget *table, const Twips::Scale &scale)
{
    table->setProperty(FactorProperty, scale.factor);
    table->setProperty(OriginProperty, scale.origin);
    applyFont(table, scale);
    for (QWidget *widget : table->findChildren<QWidget *>()) {
        // Another window on top of the table (a dialog) keeps its own size.
        if (widget->window() != table->window())
            continue;
        applyGeometry(widget, scale, table);
        applyFont(widget, scale);
    }
}

void place(QWidget *widget, const QRect &twips)
{
    widget->setProperty(TwipsProperty, twips);
    applyGeometry(widget, scaleOf(widget), tableOf(widget));
}

void setFontPixels(QWidget *widget, int pixels)
{
    widget->setProperty(FontProperty, pixels);
    applyFont(widget, scaleOf(widget));
}

} // namespace TableScaling
