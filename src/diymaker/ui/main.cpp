// The card maker: its windows, or "--script FOLDER SCRIPT" to run it from a script without them.

#include "diymaker/MakerScript.h"
#include "diymaker/ui/MakerApp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

int runScript(const QString &folder, const QString &scriptPath)
{
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    QFile file;
    const bool opened = scriptPath == QLatin1String("-")
        ? file.open(stdin, QIODevice::ReadOnly)
        : (file.setFileName(scriptPath), file.open(QIODevice::ReadOnly));
    if (!opened) {
        out << "cannot read " << scriptPath << Qt::endl;
        return 1;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    MakerScript script(ProgramFolder(folder), std::make_unique<MakerSettings>());
    script.print = [&out](const QString &line) { out << line << Qt::endl; };
    if (!script.start() || !script.run(lines)) {
        out << script.error() << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--script") {
            QCoreApplication app(argc, argv);
            const QStringList args = QCoreApplication::arguments();
            const qsizetype at = args.indexOf(QStringLiteral("--script"));
            if (args.size() != at + 3) {
                QTextStream(stdout) << "usage: VKA_DIY卡片制作工具 --script FOLDER SCRIPT" << Qt::endl;
                return 1;
            }
            return runScript(args.at(at + 1), args.at(at + 2));
        }
    }
    QApplication app(argc, argv);
    return runMaker(app);
}
