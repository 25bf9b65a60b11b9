#include "core/Settings.h"

#include "common/LineFile.h"
#include "common/NumberReader.h"
#include "common/ProfileIni.h"
#include "common/ProgramFolder.h"
#include "core/SettingsView.h"
#include "halvern/HalvernIntf.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace {

const QString SettingsFile = QStringLiteral("\\data\\vkaconfig.ini");
const QString OlderSettingsFile = QStringLiteral("\\VKQ.vkqset");
const QString DuelMsg = QStringLiteral("DuelMsg");
const QString CheckValue = QStringLiteral("CheckValue");
const QString Config = QStringLiteral("Config");
const QString Shortcuts = QStringLiteral("Shortcuts");

// The older file: lines 1 to 11 hold the phrases, lines 12 to 32 the switches.
constexpr int OlderPhraseLines = Settings::PhraseCount;
constexpr int OlderLines = OlderPhraseLines + Settings::SwitchStorage;

class HalvernLibrary : public PictureFolderLibrary
{
public:
    QString GetCardImgDir() override { return HalvernIntf::GetCardImgDir(); }
    void SetCardImgDir(const QString &folder) override { HalvernIntf::SetCardImgDir(folder); }
    QString GetDIYCardImgDir() override { return HalvernIntf::GetDIYCardImgDir(); }
};

int readNumber(const QString &text)
{
    const qint64 value = NumberReader::lenient(text);
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString key(const char *name, int n)
{
    return QLatin1String(name) + QString::number(n);
}

void migrateOlderFile(Settings &settings, const ProgramFolder &folder)
{
    const QString path = folder.path(OlderSettingsFile);
    if (!QFileInfo::exists(path))
        return;
    const std::optional<QStringList> lines = LineFile::read(path);
    if (!lines)
        return;
    // Only the first 32 lines have places; the deck and editor lines count wherever they
    // stand, so that nothing the file held is lost when it is deleted below.
    for (qsizetype i = 0; i < lines->size(); ++i) {
        const QString &line = lines->at(i);
        if (i < OlderPhraseLines)
            settings.phrases[i] = line;
        else if (i < OlderLines)
            settings.switches[i - OlderPhraseLines] = readNumber(line);
        if (line.contains(QLatin1String("default"), Qt::CaseInsensitive))
            settings.DefaultSetName = line.mid(8);
        if (line.contains(QLatin1String("cardedittool"), Qt::CaseInsensitive))
            settings.CardEditTool = line.mid(13);
    }
    QFile::remove(path);
}

void addCustomPhrase(Settings &settings, const QString &text)
{
    if (settings.customPhrases.size() < Settings::MaxCustomPhrases)
        settings.customPhrases.append(text);
}

// Both separators occur in the file and from the library; every later use (the folder check
// here, the picture look-up at the table) joins paths with "/", so the folder is normalised
// once, as it is read.
QString normalFolder(QString folder)
{
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return folder;
}

// A folder counts as a card picture folder when it holds the picture of card 1.
bool holdsCardPictures(const QString &folder)
{
    return !folder.isEmpty() && QFileInfo(folder + QLatin1String("/1.jpg")).isFile();
}

void resolveCardImagePath(Settings &settings, PictureFolderLibrary &library)
{
    settings.CardImagePath = normalFolder(settings.CardImagePath);
    const QString libraryFolder = normalFolder(library.GetCardImgDir());
    if (!settings.CardImagePath.isEmpty()) {
        if (holdsCardPictures(settings.CardImagePath))
            library.SetCardImgDir(settings.CardImagePath);
        else if (holdsCardPictures(libraryFolder))
            settings.CardImagePath = libraryFolder;
    } else if (!libraryFolder.isEmpty()) {
        settings.CardImagePath = libraryFolder;
    }
}

void readSettingsFile(Settings &settings, const ProfileIni &ini, PictureFolderLibrary &library)
{
    for (int n = 0; n < Settings::PhraseCount; ++n)
        settings.phrases[n] = ini.read(DuelMsg, key("Msg", n));
    for (int n = 0; n < Settings::FirstDuelPhrase; ++n) {
        if (!settings.phrases[n].isEmpty()) {
            addCustomPhrase(settings, settings.phrases[n]);
            settings.phrases[n].clear();
        }
    }
    for (int n = 0; settings.customPhrases.size() < Settings::MaxCustomPhrases; ++n) {
        const QString phrase = ini.read(DuelMsg, key("DIYMsg", n));
        if (phrase.isEmpty())
            break;
        addCustomPhrase(settings, phrase);
    }
    for (int n = 0; n < Settings::SwitchCount; ++n)
        settings.switches[n] = readNumber(ini.read(CheckValue, key("Value", n), QStringLiteral("0")));

    settings.DefaultSetName = ini.read(Config, QStringLiteral("DefaultSetName"));
    settings.CardEditTool = ini.read(Config, QStringLiteral("CardEditTool"));
    settings.DefaultSkin = ini.read(Config, QStringLiteral("DefaultSkin"));
    const int tipTime = readNumber(ini.read(Config, QStringLiteral("CardTipTime"), QStringLiteral("50")));
    settings.CardTipTime = (tipTime < Settings::MinCardTipTime || tipTime == 800) ? Settings::MinCardTipTime : tipTime;

    settings.CardImagePath = ini.read(Config, QStringLiteral("CardImagePath"));
    resolveCardImagePath(settings, library);
    library.GetDIYCardImgDir();
    settings.DeckSavePath = ini.read(Config, QStringLiteral("DeckSavePath"));
    settings.shortcuts.clear();
    for (const QString &name : ini.keys(Shortcuts))
        settings.shortcuts.insert(name, ini.read(Shortcuts, name));
}

} // namespace

PictureFolderLibrary &PictureFolderLibrary::halvern()
{
    static HalvernLibrary library;
    return library;
}

void LoadSettings(Settings &settings, const ProgramFolder &folder, PictureFolderLibrary &library)
{
    migrateOlderFile(settings, folder);
    const QString path = folder.path(SettingsFile);
    if (QFileInfo::exists(path))
        readSettingsFile(settings, ProfileIni(path), library);
}

bool SaveSettings(const Settings &settings, const ProgramFolder &folder, QString *error)
{
    ProfileIni ini(folder.path(SettingsFile));
    for (int n = 0; n < Settings::PhraseCount; ++n)
        ini.set(DuelMsg, key("Msg", n), settings.phrases[n]);
    // The empty key after the last phrase ends the list when it is read back; an emptied
    // list therefore starts with it.
    const int count = int(settings.customPhrases.size());
    for (int n = 0; n < count; ++n)
        ini.set(DuelMsg, key("DIYMsg", n), settings.customPhrases.at(n));
    ini.set(DuelMsg, key("DIYMsg", count), QString());
    for (int n = 0; n < Settings::SwitchCount; ++n)
        ini.set(CheckValue, key("Value", n), QString::number(settings.switches[n]));
    ini.set(Config, QStringLiteral("DefaultSetName"), settings.DefaultSetName);
    ini.set(Config, QStringLiteral("CardEditTool"), settings.CardEditTool);
    ini.set(Config, QStringLiteral("DefaultSkin"), settings.DefaultSkin);
    ini.set(Config, QStringLiteral("CardImagePath"), settings.CardImagePath);
    ini.set(Config, QStringLiteral("DeckSavePath"), settings.DeckSavePath);
    ini.set(Config, QStringLiteral("CardTipTime"), QString::number(settings.CardTipTime));
    // Only the changes are kept: a key put back to its default leaves the file.
    for (const QString &name : ini.keys(Shortcuts)) {
        if (!settings.shortcuts.contains(name))
            ini.remove(Shortcuts, name);
    }
    for (auto it = settings.shortcuts.begin(); it != settings.shortcuts.end(); ++it)
        ini.set(Shortcuts, it.key(), it.value());
    return ini.save(error);
}

QString CleanPhrase(const QString &phrase)
{
    QString clean = phrase;
    clean.remove(QStringLiteral("~"));
    clean.remove(QStringLiteral("┊"));
    clean.replace(QStringLiteral("→"), QStringLiteral("[X]"));
    return clean;
}

QString DeckFolder(const ProgramFolder &folder)
{
    return folder.path(QStringLiteral("\\data\\deck\\"));
}

void ApplySettings(Settings &settings, const ProgramFolder &folder, SettingsView *view)
{
    if (view)
        view->UpMenu(settings.customPhrases);
    settings.DeckSavePath = DeckFolder(folder);
    for (int n = Settings::FirstDuelPhrase; n < Settings::PhraseCount; ++n)
        settings.phrases[n] = CleanPhrase(settings.phrases[n]);
    if (view) {
        view->setInfoPanelFloating(settings.switchOn(Settings::FloatingInfoPanel));
        view->setShortcuts(settings.shortcuts);
    }
}
