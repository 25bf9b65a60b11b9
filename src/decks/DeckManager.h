#pragma once

#include "common/ProgramFolder.h"
#include "core/TableWindow.h"
#include "core/WindowControls.h"

#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

class DeckLoader;
class Prompts;
class WorkingDeck;
struct Settings;

// What the deck manager works with besides the deck folder: the deck and its loader, the
// settings it changes, and the person's dialogs.
struct DeckManagerServices
{
    WorkingDeck &deck;
    DeckLoader &loader;
    Settings &settings;
    ProgramFolder folder;
    Prompts &prompts;
    // A file to open or to save (Qt filters); "" when the person cancelled.
    std::function<QString(const QString &title, const QString &filter)> openFileName;
    std::function<QString(const QString &title, const QString &filter, const QString &suggested)> saveFileName;
    // The deck error window with the report, modal over the deck manager.
    std::function<void(const QString &report)> showDeckError;
};

// The deck manager SelectDeck: the deck folder's decks, the loaded deck's cards, and the
// commands that import, export, rename, delete and edit deck files and choose the default.
// Opened from the welcome screen and from the table; what closing leads to is the opener's.
class DeckManager : public TableWindow
{
    Q_OBJECT
public:
    static inline const QString Caption = QStringLiteral("卡组构成");
    static inline const QString Unchosen = QStringLiteral("选择的卡组：[未选择]");
    static inline const QString ImportFilter = QStringLiteral("文本文件 (*.txt);;卡组文件 (*.deck);;所有文件 (*.*)");
    static inline const QString ExportFilter = QStringLiteral("文本文件 (*.txt)");
    // Tries at a free name for an imported deck before giving up.
    static constexpr int MaxNameTries = 32;

    // An item of ListView1: the deck name and the file's full path (its tooltip).
    struct DeckItem
    {
        QString name;
        QString path;
    };
    // An item of ListView2: "主卡组", "副卡组" or "额外卡组", the card entry and the item key.
    struct CardItem
    {
        QString section;
        QString entry;
        QString key;
    };

    explicit DeckManager(DeckManagerServices services);

    QString caption() const override { return Caption; }
    bool press(const QString &control) override;
    // Chooses the deck of the row and loads it.
    bool select(int row) override;
    // "ListView1" takes a path as if that file were dropped on the list.
    bool type(const QString &box, const QString &text) override;
    QStringList controls() const override { return m_controls.usable(); }
    int rowCount() const override { return int(m_decks.size()); }
    // Ignored while a deck is read: the reading lets events run and must finish first.
    void closeBox() override;

    const std::vector<DeckItem> &decks() const { return m_decks; }
    const std::vector<CardItem> &cards() const { return m_cards; }
    int selectedRow() const { return m_selected; }
    // Frame3 with Label6 covers the card list while a deck is read.
    bool loading() const { return m_loading; }
    const QString &Label2() const { return m_label2; }
    const WindowControls &windowControls() const { return m_controls; }
    const WorkingDeck &deck() const { return m_s.deck; }

    // Files dropped on ListView1: each is offered for import in turn.
    void dropFiles(const QStringList &paths);
    // Refills the deck list and loads setname's deck (else the default deck).
    void reload(const QString &setname);
    void doimports(const QString &filepath, const QString &deckname);

    // How programs are started: detached, with an argument list, never through a shell.
    std::function<bool(const QString &program, const QStringList &arguments)> start;
    // Opens a file with the desktop's own program for it.
    std::function<bool(const QString &path)> openWithDesktop;
    // A whole number from 0 to bound - 1 (item keys, name prefixes).
    std::function<int(int bound)> random;
    // Where the deck error window shows; the widget puts it over itself.
    std::function<void(const QString &report)> showDeckError;

private:
    void addControls();
    bool busy() const { return m_loading || m_importing; }
    const DeckItem *chosen() const;
    void fillCards();
    void refreshLabel();
    bool saveSettings();
    QString freeName(const QString &name);

    void importByDialog();
    void exportDeck();
    void rename();
    void remove();
    void setDefault();
    void edit();
    void showErrors();

    DeckManagerServices m_s;
    std::vector<DeckItem> m_decks;
    std::vector<CardItem> m_cards;
    int m_selected = -1;
    bool m_loading = false;
    bool m_importing = false;
    bool m_errorsShown = false; // Command7
    QString m_label2 = Unchosen;
    QTimer m_Timer1;
    WindowControls m_controls;
};
