#pragma once

class QCoreApplication;
class QTranslator;

// Qt's own texts (the buttons of standard dialogs, the context menus of text boxes) in
// Chinese like the rest of the program, from Qt's installed translations ("qtbase_zh_CN").
// Returns the installed translator, owned by app, or nullptr when the translations are not
// installed; Qt's English texts then stay.
QTranslator *installQtTranslations(QCoreApplication &app);
