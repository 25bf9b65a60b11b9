#include "SearchCommand.h"

#include "common/ProgramFolder.h"
#include "core/CardDatabase.h"
#include "core/CardSearch.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <map>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    stream.setEncoding(QStringConverter::Utf8);
    return stream;
}

int usage()
{
    out() << "usage: vkatool search FOLDER [--kind K] [--level L] [--attribute A] [--race R] [--subkind S]"
             " [--atk-min N] [--atk-max N] [--def-min N] [--def-max N] [--text1 T] [--text2 T]"
          << Qt::endl;
    return 1;
}

} // namespace

int runSearchCommand(const QStringList &args)
{
    if (args.isEmpty())
        return usage();
    CardSearch::Limits limits;
    const std::map<QString, QString *> boxes {
        { QStringLiteral("--kind"), &limits.kind },
        { QStringLiteral("--level"), &limits.level },
        { QStringLiteral("--attribute"), &limits.attribute },
        { QStringLiteral("--race"), &limits.race },
        { QStringLiteral("--subkind"), &limits.subKind },
        { QStringLiteral("--atk-min"), &limits.atkMin },
        { QStringLiteral("--atk-max"), &limits.atkMax },
        { QStringLiteral("--def-min"), &limits.defMin },
        { QStringLiteral("--def-max"), &limits.defMax },
        { QStringLiteral("--text1"), &limits.text1 },
        { QStringLiteral("--text2"), &limits.text2 },
    };
    for (qsizetype i = 1; i < args.size(); i += 2) {
        const auto box = boxes.find(args.at(i));
        if (box == boxes.end() || i + 1 >= args.size())
            return usage();
        *box->second = args.at(i + 1);
    }

    CardDatabase cards;
    const QString failure = cards.load(ProgramFolder(args.at(0)));
    if (!failure.isEmpty()) {
        out() << failure << Qt::endl;
        return 1;
    }
    const CardSearch search(cards);
    for (const int row : search.search(limits)) {
        const CardSearch::Row &r = search.row(row);
        const QJsonObject line {
            { QStringLiteral("number"), CardSearch::cardNumber(row) },
            { QStringLiteral("name"), r[CardSearch::Name] },
            { QStringLiteral("kind"), r[CardSearch::Kind] },
            { QStringLiteral("race"), r[CardSearch::Race] },
            { QStringLiteral("attribute"), r[CardSearch::Attribute] },
            { QStringLiteral("level"), r[CardSearch::Level].trimmed() },
            { QStringLiteral("atk"), r[CardSearch::Atk].trimmed() },
            { QStringLiteral("def"), r[CardSearch::Def].trimmed() },
        };
        out() << QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact)) << '\n';
    }
    out().flush();
    return 0;
}
