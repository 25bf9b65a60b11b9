// vkadata: writes an installation's data files in the program's own form (GBK, CR LF).
//   vkadata install SRCDIR FOLDER   the sample data kept in SRCDIR (UTF-8, LF)
//   vkadata generate FOLDER COUNT   a full-size card set of COUNT invented cards, the one
//                                   DIY card among them
// The forbidden list and the digest list are sealed afterwards by vkatool.

#include "CardGenerator.h"

#include "common/GbkCodec.h"
#include "common/LineFile.h"
#include "common/NumberReader.h"
#include "common/ProgramFolder.h"
#include "core/CardDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cstdio>
#include <optional>

namespace {

void say(FILE *stream, const QString &text)
{
    std::fputs((text + QLatin1Char('\n')).toUtf8().constData(), stream);
}

// Thrown by a step that cannot go on; main reports it and fails.
struct Failure
{
    QString message;
};

QStringList readSource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure { QStringLiteral("%1: cannot open (%2)").arg(path, file.errorString()) };
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(file.readAll());
    if (utf8.hasError())
        throw Failure { QStringLiteral("%1: not valid UTF-8").arg(path) };
    return LineFile::splitLines(text);
}

// The first character GBK cannot hold, or nothing when the line converts without loss.
std::optional<QString> firstUnencodable(const QString &line)
{
    if (gbk::decode(gbk::encode(line)) == line)
        return std::nullopt;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const qsizetype len = line.at(i).isHighSurrogate() && i + 1 < line.size() ? 2 : 1;
        const QString piece = line.mid(i, len);
        if (gbk::decode(gbk::encode(piece)) != piece)
            return piece;
        i += len - 1;
    }
    return line;
}

// source names where the lines came from, for the message about a line GBK cannot hold.
void writeGbk(const QString &path, const QStringList &lines, const QString &source)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto bad = firstUnencodable(lines.at(i)))
            throw Failure { QStringLiteral("%1 line %2: \"%3\" (U+%4) cannot be written in GBK")
                                .arg(source)
                                .arg(i + 1)
                                .arg(*bad)
                                .arg(bad->toUcs4().value(0), 4, 16, QLatin1Char('0')) };
    }
    QString error;
    if (!LineFile::write(path, lines, &error))
        throw Failure { QStringLiteral("%1: cannot write (%2)").arg(path, error) };
}

void convert(const QString &sourcePath, const QString &targetPath)
{
    writeGbk(targetPath, readSource(sourcePath), sourcePath);
}

// The folders every installation has; the program would create some itself, the build needs all.
void makeFolders(const ProgramFolder &folder)
{
    for (const char *suffix : { "/data/deck/", "/data/diyimg/", "/data/image/" }) {
        const QString path = folder.path(QString::fromLatin1(suffix));
        if (!QDir().mkpath(path))
            throw Failure { QStringLiteral("%1: cannot create the folder").arg(path) };
    }
}

// The sample skins: definitions written in GBK like every text file, pictures copied as they are.
void installSkins(const QDir &source, const ProgramFolder &folder)
{
    const QDir skins(source.filePath(QStringLiteral("frm")));
    if (!skins.exists())
        return;
    const QString target = folder.path(QStringLiteral("/data/frm/"));
    if (!QDir().mkpath(target))
        throw Failure { QStringLiteral("%1: cannot create the folder").arg(target) };
    for (const QString &name : skins.entryList({ QStringLiteral("*.ini") }, QDir::Files, QDir::Name))
        convert(skins.filePath(name), target + name);
    for (const QString &sub : skins.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir pictures(skins.filePath(sub));
        if (!QDir().mkpath(target + sub))
            throw Failure { QStringLiteral("%1: cannot create the folder").arg(target + sub) };
        for (const QString &name : pictures.entryList(QDir::Files, QDir::Name)) {
            const QString to = target + sub + QLatin1Char('/') + name;
            QFile::remove(to);
            if (!QFile::copy(pictures.filePath(name), to))
                throw Failure { QStringLiteral("%1: cannot write").arg(to) };
        }
    }
}

void install(const QString &sourceDir, const QString &folderPath)
{
    const ProgramFolder folder(folderPath);
    makeFolders(folder);
    const QDir source(sourceDir);
    const QString officialPath = source.filePath(QStringLiteral("allcards.txt"));
    const QStringList official = readSource(officialPath);
    if (official.size() % 2 != 0)
        throw Failure { QStringLiteral("%1: the official card file needs two lines per card").arg(officialPath) };
    writeGbk(folder.path(QStringLiteral("/data/allcards.dll")), official, officialPath);
    convert(source.filePath(QStringLiteral("diycards.txt")), folder.path(QStringLiteral("/data/diycards.dll")));
    convert(source.filePath(QStringLiteral("config.txt")), folder.path(QStringLiteral("/data/config.dll")));
    convert(source.filePath(QStringLiteral("攻击自定语.txt")), folder.path(QStringLiteral("/攻击自定语.txt")));
    convert(source.filePath(QStringLiteral("VKA_DIY卡片功能使用说明.txt")),
        folder.path(QStringLiteral("/VKA_DIY卡片功能使用说明.TXT")));

    const QDir decks(source.filePath(QStringLiteral("deck")));
    const QStringList deckFiles = decks.entryList({ QStringLiteral("*.deck") }, QDir::Files, QDir::Name);
    for (const QString &name : deckFiles)
        convert(decks.filePath(name), folder.path(QStringLiteral("/data/deck/")) + name);
    installSkins(source, folder);
    // The chat-window picker's detection patterns (our own simulated messenger's layout).
    convert(source.filePath(QStringLiteral("QQexplore.txt")), folder.path(QStringLiteral("/data/QQexplore.txt")));

    // First settings: a default deck, so a new installation is ready to play. The player's own
    // settings are never overwritten.
    const QString settings = folder.path(QStringLiteral("/data/vkaconfig.ini"));
    if (!QFileInfo::exists(settings))
        convert(source.filePath(QStringLiteral("vkaconfig.ini")), settings);
}

// The bracketed name at the start of an official name line.
QString bracketedName(const QString &nameLine)
{
    return nameLine.left(nameLine.indexOf(QLatin1Char(']')) + 1);
}

void generate(const QString &folderPath, int count)
{
    const ProgramFolder folder(folderPath);
    makeFolders(folder);
    // The DIY card counts towards the database's limit like any other.
    const QStringList official = CardGenerator::officialLines(count - 1);
    const QString generated = QStringLiteral("generated cards");
    writeGbk(folder.path(QStringLiteral("/data/allcards.dll")), official, generated);
    // Old names that decks may still use, mapped onto the first and the last card.
    writeGbk(folder.path(QStringLiteral("/data/config.dll")),
        { QStringLiteral("[旧卡名甲]<%1>").arg(bracketedName(official.first())),
            QStringLiteral("[旧卡名乙]<%1>").arg(bracketedName(official.at(official.size() - 2))) },
        generated);
    writeGbk(folder.path(QStringLiteral("/data/diycards.dll")),
        { QStringLiteral("[自制测试卡]"),
            QStringLiteral("效果怪兽,种族：?,属性：?,星级：12,攻击：9999,防御：9999,效果：生成的自制卡片。") },
        generated);
}

int usage()
{
    say(stderr,
        QStringLiteral("usage: vkadata install SRCDIR FOLDER\n"
                       "       vkadata generate FOLDER COUNT   (COUNT from 2 to %1, one DIY card included)")
            .arg(CardDatabase::MaxCards));
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return usage();
    const QString &command = args.at(1);
    try {
        if (command == QLatin1String("install")) {
            install(args.at(2), args.at(3));
            say(stdout, QStringLiteral("vkadata: installed %1 into %2").arg(args.at(2), args.at(3)));
        } else if (command == QLatin1String("generate")) {
            const auto count = NumberReader::strict(args.at(3), 2, CardDatabase::MaxCards);
            if (!count)
                return usage();
            generate(args.at(2), int(*count));
            say(stdout, QStringLiteral("vkadata: generated %1 cards in %2").arg(*count).arg(args.at(2)));
        } else {
            return usage();
        }
    } catch (const Failure &failure) {
        say(stderr, QStringLiteral("vkadata: ") + failure.message);
        return 1;
    }
    return 0;
}
