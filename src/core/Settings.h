#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <array>

class ProgramFolder;
class SettingsView;

// The companion library's picture-folder calls, behind an interface so that tests can name
// folders the do-nothing library does not know.
class PictureFolderLibrary
{
public:
    virtual ~PictureFolderLibrary() = default;
    virtual QString GetCardImgDir() = 0;
    virtual void SetCardImgDir(const QString &folder) = 0;
    virtual QString GetDIYCardImgDir() = 0;

    // The real companion library.
    static PictureFolderLibrary &halvern();
};

// The program's options, duel phrases and the player's own phrases, as kept in
// data\vkaconfig.ini.
struct Settings
{
    static constexpr int PhraseCount = 11;
    // Phrases 0 to 3 are an older place for custom phrases; 4 to 10 are said by the table.
    static constexpr int FirstDuelPhrase = 4;
    static constexpr int SwitchStorage = 21;
    static constexpr int SwitchCount = 11;
    static constexpr int MaxCustomPhrases = 101;
    static constexpr int MinCardTipTime = 50;

    // The option switches, by their index in the file and in the settings window.
    enum Switch {
        NoFieldBackground,
        AskEffectTarget,
        ResetAtZeroLife,
        SaveAtTurnEnd,
        ImportedDeckIsDefault,
        AutoSummonZone,
        LastDeckIsDefault,
        NoSound,
        ShowEffectText,
        FloatingInfoPanel,
        HideStatusBar,
    };

    std::array<QString, PhraseCount> phrases;
    QStringList customPhrases;
    std::array<int, SwitchStorage> switches {};
    QString DefaultSetName;
    QString CardEditTool;
    QString DefaultSkin;
    QString CardImagePath; // with "/" separators, whatever the file held
    QString DeckSavePath;
    int CardTipTime = 0;
    // The player's changes to the table's shortcut keys (ShortcutBindings::stored), kept in a
    // section of their own that older copies never read.
    QMap<QString, QString> shortcuts;

    bool switchOn(int index) const { return index >= 0 && index < SwitchStorage && switches[index] == 1; }
};

// Migrates and deletes the older VKQ.vkqset, then reads the settings file (when it exists)
// and resolves the card picture folder through the library.
void LoadSettings(
    Settings &settings, const ProgramFolder &folder, PictureFolderLibrary &library = PictureFolderLibrary::halvern());

// Writes every key, in one atomic rewrite of the settings file. On failure returns false and
// sets *error.
bool SaveSettings(const Settings &settings, const ProgramFolder &folder, QString *error = nullptr);

// Makes the settings take effect: the table's phrase menu and info panel (when a view is
// given), the fixed deck folder, and phrases 4 to 10 cleaned of the sentence marks.
void ApplySettings(Settings &settings, const ProgramFolder &folder, SettingsView *view = nullptr);

// A duel phrase without "~" and "┊" and with "→" as "[X]", so that it cannot be taken for
// the marks of a sentence.
QString CleanPhrase(const QString &phrase);

// The deck folder: fixed below the program folder whatever DeckSavePath says.
QString DeckFolder(const ProgramFolder &folder);
