#include "app/QtTranslations.h"
#include "app/VarkonaApp.h"
#include "core/ui/QtPrompts.h"
#include "link/ui/FormWelcome.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varkona"));
    installQtTranslations(app);
    QApplication::setWindowIcon(FormWelcome::icon());
    // Closing the table only hides it; the program ends when the welcome screen closes.
    QApplication::setQuitOnLastWindowClosed(false);

    QtPrompts prompts;
    VarkonaApp varkona(ProgramFolder::ofApplication(), prompts, QApplication::arguments());
    QObject::connect(&varkona, &VarkonaApp::finished, &app, &QApplication::quit);
    if (!varkona.start())
        return 1;
    return QApplication::exec();
}
