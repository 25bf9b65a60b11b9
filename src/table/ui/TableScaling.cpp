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
    const double before = scaleOf(table).factor;
    // Not every widget takes the table's font (buttons keep the style's own): each one's
    // size at the plain scale is taken down before the first change, then scaled itself.
    for (QWidget *widget : table->findChildren<QWidget *>()) {
        if (widget->window() == table->window() && !widget->property(FontProperty).isValid())
            widget->setProperty(FontProperty, qRound(QFontInfo(widget->font()).pixelSize() / before));
    }
    table->setProperty(FactorProperty, scale.factor);
    table->setProperty(OriginProperty, scale.origin);
    applyFont(table, scale);
    // Fonts first: a widget that fits its contents when resized (a note label) fits them
    // in the new font.
    const QList<QWidget *> widgets = table->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // Another window on top of the table (a dialog) keeps its own size.
        if (widget->window() == table->window())
            applyFont(widget, scale);
    }
    for (QWidget *widget : widgets) {
        if (widget->window() == table->window())
            applyGeometry(widget, scale, table);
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
