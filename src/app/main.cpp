#include "app/CommandLine.h"
#include "app/QtTranslations.h"
#include "app/VarkonaApp.h"
#include "core/SilentPrompts.h"
#include "core/ui/QtPrompts.h"
#include "link/ui/FormWelcome.h"

#include <QApplication>

#include <cstdio>

namespace {

// For runs nobody watches: a message box would wait forever, so its text goes to standard
// error instead.
class PrintedPrompts : public SilentPrompts
{
public:
    using Prompts::message;
    void message(const QString &text, const QString &) override { std::fprintf(stderr, "%s\n", qUtf8Printable(text)); }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varkona"));
    installQtTranslations(app);
    QApplication::setWindowIcon(FormWelcome::icon());
    // Closing the table only hides it; the program ends when the welcome screen closes.
    QApplication::setQuitOnLastWindowClosed(false);

    const bool quitAtWelcome = CommandLine::parse(QApplication::arguments()).quitAtWelcome;
    QtPrompts shown;
    PrintedPrompts printed;
    Prompts &prompts = quitAtWelcome ? static_cast<Prompts &>(printed) : shown;
    VarkonaApp varkona(ProgramFolder::ofApplication(), prompts, QApplication::arguments());
    QObject::connect(&varkona, &VarkonaApp::finished, &app, &QApplication::quit);
    if (!varkona.start())
        return 1;
    if (quitAtWelcome) {
        const bool shown = varkona.welcome().isVisible();
        std::printf("%s\n", shown ? "welcome screen shown" : "welcome screen not shown");
        return shown ? 0 : 1;
    }
    return QApplication::exec();
}
