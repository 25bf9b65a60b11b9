#include "DuelCommand.h"

#include "link/DuelScript.h"
#include "records/DuelRecords.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

// The script as UTF-8 lines from a file, or from standard input for "-".
bool readScript(const QString &path, QStringList *lines)
{
    QFile file;
    const bool opened = path == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                   : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened)
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    *lines = text.split(QLatin1Char('\n'));
    for (QString &line : *lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    if (!lines->isEmpty() && lines->last().isEmpty())
        lines->removeLast();
    return true;
}

} // namespace

int runDuelCommand(const QStringList &args)
{
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    QTextStream err(stderr);
    err.setEncoding(QStringConverter::Utf8);
    QStringList rest = args;
    QString keep;
    if (rest.size() == 4 && rest.at(0) == QLatin1String("--keep")) {
        keep = rest.at(1);
        rest = rest.mid(2);
    }
    if (rest.size() != 2) {
        err << "usage: vkatool duel [--keep DIR] FOLDER SCRIPT" << Qt::endl;
        return 1;
    }
    QStringList lines;
    if (!readScript(rest.at(1), &lines)) {
        err << "cannot read the script " << rest.at(1) << Qt::endl;
        return 1;
    }
    DuelScript script { ProgramFolder(rest.at(0)) };
    script.setKeepFolder(keep);
    script.prepare = [](DuelSession &session) { DuelRecords::attach(session); };
    script.print = [&out](const QString &line) { out << line << Qt::endl; };
    if (!script.start() || !script.run(lines)) {
        err << script.error() << Qt::endl;
        return 1;
    }
    return 0;
}
