#pragma once

#include "common/ProgramFolder.h"
#include "core/Settings.h"

#include <QDialog>

#include <array>

class Prompts;
class QAction;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class SettingsView;
class ShortcutBindings;
class ShortcutPage;

// "设置": the duel phrases and the custom phrase list on one page, the option switches on
// the other. Closing hands everything back to the settings and applies them; saving the
// file is left to the next regular save.
class frmset : public QDialog
{
    Q_OBJECT
public:
    frmset(Settings &settings, ProgramFolder folder, Prompts &prompts, SettingsView *view = nullptr,
        QWidget *parent = nullptr);

    // Phrases 4 to 10.
    QLineEdit *phraseBox(int index) const;
    QCheckBox *setcheck(int index) const;
    QListWidget *phraseList() const { return m_phraseList; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *deleteButton() const { return m_delete; }
    QPushButton *resetButton() const { return m_reset; }
    QPushButton *upButton() const { return m_up; }
    QPushButton *downButton() const { return m_down; }
    QAction *phrasesPageAction() const { return m_phrasesPage; }
    QAction *optionsPageAction() const { return m_optionsPage; }
    QStackedWidget *pages() const { return m_pages; }

    // The page of the table's shortcut keys ("快捷键"), for a window opened at the table; the
    // keys it ends with go back to the settings when the window closes.
    void addShortcutPage(const ShortcutBindings &bindings);
    ShortcutPage *shortcutPage() const { return m_shortcutPage; }
    QAction *shortcutPageAction() const { return m_shortcutsPage; }

    void done(int result) override;

private:
    QWidget *createPhrasesPage();
    QWidget *createOptionsPage();
    void load();
    void writeBack();
    void addPhrase();
    void deletePhrase();
    void resetPhrases();
    void movePhrase(int step);

    Settings &m_settings;
    ProgramFolder m_folder;
    Prompts &m_prompts;
    SettingsView *m_view;
    std::array<QLineEdit *, Settings::PhraseCount - Settings::FirstDuelPhrase> m_phraseBoxes {};
    std::array<QCheckBox *, Settings::SwitchCount> m_setcheck {};
    QListWidget *m_phraseList = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_reset = nullptr;
    QPushButton *m_up = nullptr;
    QPushButton *m_down = nullptr;
    QAction *m_phrasesPage = nullptr;
    QAction *m_optionsPage = nullptr;
    QStackedWidget *m_pages = nullptr;
    ShortcutPage *m_shortcutPage = nullptr;
    QAction *m_shortcutsPage = nullptr;
};
