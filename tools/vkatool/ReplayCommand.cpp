#include "ReplayCommand.h"

#include "core/DataSecrets.h"
#include "core/StartupData.h"
#include "link/DuelState.h"
#include "records/Replay.h"
#include "table/TableModel.h"

#include <QJsonDocument>
#include <QTextStream>

int runReplayCommand(const QStringList &args)
{
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    QTextStream err(stderr);
    err.setEncoding(QStringConverter::Utf8);
    const auto usage = [&err] {
        err << "usage: vkatool replay REPORT [--at N] [--folder FOLDER]" << Qt::endl;
        return 1;
    };
    if (args.isEmpty() || args.size() % 2 != 1)
        return usage();
    int at = -1;
    QString folder;
    for (qsizetype i = 1; i < args.size(); i += 2) {
        bool ok = true;
        if (args.at(i) == QLatin1String("--at"))
            at = args.at(i + 1).toInt(&ok);
        else if (args.at(i) == QLatin1String("--folder"))
            folder = args.at(i + 1);
        else
            ok = false;
        if (!ok || (args.at(i) == QLatin1String("--at") && at < 0))
            return usage();
    }

    StartupData data;
    if (!folder.isEmpty()) {
        const QString failure = data.loadCheckedData(ProgramFolder(folder), DataSecrets::defaults());
        if (!failure.isEmpty()) {
            err << folder << ": " << failure << Qt::endl;
            return 1;
        }
    }
    Replay replay(data.cards, data.forbidden, ProgramFolder(folder));
    QString error;
    if (!replay.loadFile(args.at(0), &error)) {
        err << "cannot read " << args.at(0) << ": " << error << Qt::endl;
        return 1;
    }
    replay.seek(at < 0 ? replay.count() : at);
    out << QString::fromUtf8(QJsonDocument(DuelStateJson(*replay.table(), {})).toJson(QJsonDocument::Compact))
        << Qt::endl;
    return 0;
}
