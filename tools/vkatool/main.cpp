// vkatool: maintenance and inspection of an installation's data files, for maintainers and
// for checks from outside. Prints UTF-8; exits non-zero on failure.

#include "DeckCommand.h"
#include "DuelCommand.h"
#include "ReplayCommand.h"
#include "SaveCommand.h"
#include "SearchCommand.h"
#include "common/ProgramFolder.h"
#include "core/CardDatabase.h"
#include "core/CardPictures.h"
#include "core/DataSecrets.h"
#include "core/DigestList.h"
#include "core/ForbidFile.h"
#include "core/Md5.h"
#include "core/StartupData.h"
#include "core/TextCipher.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <functional>
#include <map>

namespace {

const QString DefaultDataVersion = QStringLiteral("VKA-20261213");

QTextStream &out()
{
    static QTextStream stream(stdout);
    stream.setEncoding(QStringConverter::Utf8);
    return stream;
}

int fail(const QString &message)
{
    out() << message << Qt::endl;
    return 1;
}

int usage()
{
    return fail(QStringLiteral("usage:\n"
                               "  vkatool seal FOLDER [--data-version TEXT]\n"
                               "  vkatool forbid encode PLAINFILE FOLDER\n"
                               "  vkatool forbid decode FOLDER\n"
                               "  vkatool cipher encode KEY TEXT\n"
                               "  vkatool cipher decode KEY HEX\n"
                               "  vkatool md5 text TEXT\n"
                               "  vkatool md5 file PATH\n"
                               "  vkatool verify FOLDER\n"
                               "  vkatool card FOLDER TEXT\n"
                               "  vkatool deck FOLDER DECKFILE\n"
                               "  vkatool duel [--keep DIR] FOLDER SCRIPT\n"
                               "  vkatool replay REPORT [--at N] [--folder FOLDER]\n"
                               "  vkatool save decode FILE\n"
                               "  vkatool save encode TEXTFILE FILE\n"
                               "  vkatool search FOLDER [OPTION VALUE]..."));
}

const DataSecrets &secrets()
{
    return DataSecrets::defaults();
}

int seal(const QStringList &args)
{
    if (args.size() != 1 && !(args.size() == 3 && args.at(1) == QLatin1String("--data-version")))
        return usage();
    const ProgramFolder folder(args.at(0));
    QString version = args.size() == 3 ? args.at(2) : DigestList::storedDataVersion(folder);
    if (version.isEmpty())
        version = DefaultDataVersion;
    const QString error = DigestList::seal(folder, secrets(), version);
    if (!error.isEmpty())
        return fail(QStringLiteral("cannot write the digest list: ") + error);
    out() << "sealed " << folder.path(QStringLiteral("/data/sysdata.dll")) << Qt::endl;
    return 0;
}

int forbid(const QStringList &args)
{
    if (args.size() == 3 && args.at(0) == QLatin1String("encode")) {
        QFile plainFile(args.at(1));
        if (!plainFile.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read ") + args.at(1));
        QString plain = QString::fromUtf8(plainFile.readAll());
        if (plain.startsWith(QChar(0xFEFF)))
            plain.remove(0, 1);
        plain = plain.section(QLatin1Char('\n'), 0, 0);
        if (plain.endsWith(QLatin1Char('\r')))
            plain.chop(1);
        const QString error = ForbidFile::write(ProgramFolder(args.at(2)), secrets(), plain);
        if (!error.isEmpty())
            return fail(error);
        return 0;
    }
    if (args.size() == 2 && args.at(0) == QLatin1String("decode")) {
        const QString plain = ForbidFile::read(ProgramFolder(args.at(1)), secrets());
        if (plain.isEmpty())
            return fail(QStringLiteral("cannot read or decipher the forbidden list"));
        out() << plain << Qt::endl;
        return 0;
    }
    return usage();
}

int cipher(const QStringList &args)
{
    if (args.size() != 3 || (args.at(0) != QLatin1String("encode") && args.at(0) != QLatin1String("decode")))
        return usage();
    const QString result = TextCipher(args.at(2), args.at(0) == QLatin1String("encode") ? 1 : 0, args.at(1));
    out() << result << Qt::endl;
    return result.isEmpty() ? 1 : 0;
}

int md5(const QStringList &args)
{
    if (args.size() != 2)
        return usage();
    if (args.at(0) == QLatin1String("text")) {
        out() << TextMd5(args.at(1)) << Qt::endl;
        return 0;
    }
    if (args.at(0) == QLatin1String("file")) {
        const QString digest = FileMd5(args.at(1));
        out() << digest << Qt::endl;
        return digest.startsWith(QLatin1Char('*')) ? 1 : 0;
    }
    return usage();
}

int verify(const QStringList &args)
{
    if (args.size() != 1)
        return usage();
    StartupData data;
    const QString failure = data.loadCheckedData(ProgramFolder(args.at(0)), secrets());
    if (!failure.isEmpty())
        return fail(failure);
    out() << "ok" << Qt::endl;
    return 0;
}

int card(const QStringList &args)
{
    if (args.size() != 2)
        return usage();
    const ProgramFolder folder(args.at(0));
    CardDatabase cards;
    const QString failure = cards.load(folder);
    if (!failure.isEmpty())
        return fail(failure);
    const QString &text = args.at(1);
    const int number = cards.FindCard(text);
    const QJsonObject result {
        { QStringLiteral("number"), number },
        { QStringLiteral("entry"), cards.MakeCardEntry(text) },
        { QStringLiteral("record"), cards.CardRecordText(text) },
        { QStringLiteral("alias"), cards.ResolveAlias(text) },
        { QStringLiteral("picture"), CardPicturePath(cards, folder, QString(), number) },
    };
    out() << QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact)) << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const std::map<QString, std::function<int(const QStringList &)>> commands {
        { QStringLiteral("seal"), seal },
        { QStringLiteral("forbid"), forbid },
        { QStringLiteral("cipher"), cipher },
        { QStringLiteral("md5"), md5 },
        { QStringLiteral("verify"), verify },
        { QStringLiteral("card"), card },
        { QStringLiteral("deck"), runDeckCommand },
        { QStringLiteral("duel"), runDuelCommand },
        { QStringLiteral("replay"), runReplayCommand },
        { QStringLiteral("save"), runSaveCommand },
        { QStringLiteral("search"), runSearchCommand },
    };
    const auto command = commands.find(args.takeFirst());
    if (command == commands.end())
        return usage();
    return command->second(args);
}
