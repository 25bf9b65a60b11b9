#pragma once

#include <QString>

class ProgramFolder;
class QWidget;

// A window's skin picture as its background, stretched to the window; a window without one
// keeps its built-in look. Returns whether a picture was found.
bool applySkinBackground(QWidget *window, const ProgramFolder &folder, const QString &skin, const QString &name);
