#include "SaveCommand.h"

#include "common/LineFile.h"
#include "core/DataSecrets.h"
#include "records/SaveFile.h"

#include <QFile>
#include <QTextStream>

int runSaveCommand(const QStringList &args)
{
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    QTextStream err(stderr);
    err.setEncoding(QStringConverter::Utf8);
    const QString &key = DataSecrets::defaults().saveFileKey;

    if (args.size() == 2 && args.at(0) == QLatin1String("decode")) {
        const SaveFile::Decoding decoding = SaveFile::read(args.at(1), key);
        if (!decoding.ok()) {
            err << args.at(1) << ": " << decoding.error;
            if (decoding.line > 0)
                err << " (line " << decoding.line << ")";
            err << Qt::endl;
            return 1;
        }
        for (const QString &record : decoding.records)
            out << record << '\n';
        out.flush();
        return 0;
    }
    if (args.size() == 3 && args.at(0) == QLatin1String("encode")) {
        QFile plain(args.at(1));
        if (!plain.open(QIODevice::ReadOnly)) {
            err << "cannot read " << args.at(1) << Qt::endl;
            return 1;
        }
        const QStringList records = LineFile::splitLines(QString::fromUtf8(plain.readAll()));
        QString error;
        if (!LineFile::writeBytes(args.at(2), SaveFile::encode(records, key), &error)) {
            err << "cannot write " << args.at(2) << ": " << error << Qt::endl;
            return 1;
        }
        return 0;
    }
    err << "usage: vkatool save decode FILE | save encode TEXTFILE FILE" << Qt::endl;
    return 1;
}
