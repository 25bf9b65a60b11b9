#pragma once

#include "common/Twips.h"

#include <QRect>

class QWidget;

// The table's widgets at the table's current scale. A widget placed here remembers its twips
// rectangle (and a font given here its size at the plain scale), so that a new scale puts
// every one of them where it belongs again. Widgets directly on the table get the table's
// origin; widgets inside another one are placed relative to it.
namespace TableScaling {

// Makes the widget the table (scale 1 until told otherwise).
void makeTable(QWidget *table);
// The scale of the table the widget lies on (itself included): plain when it lies on none.
Twips::Scale scaleOf(const QWidget *widget);
// Changes the table's scale and places everything on it again.
void setScale(QWidget *table, const Twips::Scale &scale);

void place(QWidget *widget, const QRect &twips);
// The font's pixel size at the plain scale.
void setFontPixels(QWidget *widget, int pixels);

} // namespace TableScaling
