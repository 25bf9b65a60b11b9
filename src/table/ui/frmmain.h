#pragma once

#include "core/SettingsView.h"
#include "core/ShortcutBindings.h"
#include "table/TableModel.h"
#include "table/TableOperations.h"
#include "table/ui/TableView.h"

#include <QMainWindow>

#include <array>
#include <utility>
#include <vector>

class Card_Box;
class CardInfoPanel;
class CommandTable;
class FloatingCardInfo;
class FormDeckError;
class LogBox;
class MenuBuilder;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class RecentDecks;
class TableStatusBar;

// The duel table window: the frame around the table view, its menus, the duel log, the life
// point box, the buttons and the status bar. Menus, buttons, shortcuts and text boxes run the
// commands of the command table; right-clicks on the table pop up the menu of the zone. It
// never closes itself: the close box asks to leave the table.
class frmmain : public QMainWindow, public SettingsView
{
    Q_OBJECT
public:
    frmmain(TableServices services, TableOperations &ops, const CommandTable &commands, const RecentDecks &recentDecks,
        QString dataVersion, QWidget *parent = nullptr);
    ~frmmain() override;

    void UpMenu(const QStringList &customPhrases) override;
    void setInfoPanelFloating(bool floating) override;
    void setStatusBarHidden(bool hidden) override;
    void setShortcuts(const QMap<QString, QString> &stored) override;
    // Every command with its default key and the player's changes over it; the window's own
    // keys are taken.
    ShortcutBindings shortcutBindings(const QMap<QString, QString> &stored) const;

    TableView *view() const { return m_view; }
    MenuBuilder &menus() const { return *m_menus; }
    Card_Box *CardO(int index) const { return m_view->CardO(index); }
    Card_Box *CardR(int index) const { return m_view->CardR(index); }
    QLabel *imgStack(int pile) const { return m_view->imgStack(pile); }
    QLineEdit *TXT_counter(int box) const { return m_view->TXT_counter(box); }
    QLineEdit *TXT_Rinfo() const { return m_view->TXT_Rinfo(); }
    QLabel *LB_help() const { return m_view->LB_help(); }
    QLabel *Image1() const { return m_view->Image1(); }
    QLabel *LBstack() const { return m_view->LBstack(); }
    QWidget *shpOChosen() const { return m_view->shpOChosen(); }
    QPlainTextEdit *TXT_info() const;
    QPlainTextEdit *txtLPControl() const { return m_txtLPControl; }
    QLineEdit *txtLPO() const { return m_txtLPO; }
    QLineEdit *TXT_LP() const { return m_TXT_LP; }
    QPushButton *cmdlp(int index) const { return m_cmdlp.at(index); }
    QPushButton *imgview() const { return m_imgview; }
    QPushButton *imgturnend() const { return m_imgturnend; }
    QPushButton *imgfir() const { return m_imgfir; }
    QPushButton *imgsec() const { return m_imgsec; }
    QPushButton *Command5() const { return m_Command5; }
    QComboBox *C1() const { return m_C1; }
    TableStatusBar *TXT_TP() const { return m_TXT_TP; }
    QLabel *NetWrok() const { return m_NetWrok; }
    QPushButton *PhaseBu(int phase) const { return m_PhaseBu.at(phase); }
    CardInfoPanel *infoPanel() const { return m_infoPanel; }
    FloatingCardInfo &floatingInfo() const { return *m_floating; }
    // The phrase menu's entries, one per custom phrase.
    const QList<QAction *> &mnuwords() const { return m_mnuwords; }
    QAction *mnu_hd(int index) const { return m_mnu_hd.at(index); }
    QMenu *MnuMulit_CardControls() const { return m_MnuMulit_CardControls; }

    // Pops up the menu of a path at a screen position (the phrase menu under its own name);
    // false when there is no such menu.
    bool popUp(const QString &path, const QPoint &globalPos);

signals:
    // The close box or "返回欢迎界面": the player wants to leave the table.
    void leaveRequested();
    // "重新连接": the link decides what it means in the current mode.
    void reconnectRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectView();
    void createControls();
    QPushButton *commandButton(QPushButton *button, const QString &command);
    void createMenus();
    void createGameMenu();
    QAction *laterWindow(QMenu *menu, const QString &caption);

    void refresh();
    void refreshLog() const;
    void refreshControls();
    void placeInfoPanel();
    void backToWelcome();
    void showDeckError();
    // Runs a gesture command ("CardO(12):dblclick") when one is registered.
    void gesture(const QString &name);

    TableServices m_s;
    TableOperations &m_ops;
    const CommandTable &m_commands;
    const RecentDecks &m_recentDecks;
    QString m_dataVersion;
    FloatingCardInfo *m_floating;
    TableView *m_view;
    MenuBuilder *m_menus;
    FormDeckError *m_deckError = nullptr;
    bool m_infoFloating = false;
    mutable bool m_logPending = false;

    LogBox *m_TXT_info = nullptr;
    QPlainTextEdit *m_txtLPControl = nullptr;
    QLineEdit *m_txtLPO = nullptr;
    QLineEdit *m_TXT_LP = nullptr;
    std::array<QPushButton *, 3> m_cmdlp {};
    QPushButton *m_imgview = nullptr;
    QPushButton *m_imgturnend = nullptr;
    QPushButton *m_imgfir = nullptr;
    QPushButton *m_imgsec = nullptr;
    QPushButton *m_Command5 = nullptr;
    QComboBox *m_C1 = nullptr;
    QWidget *m_phaseButtons = nullptr;
    std::array<QPushButton *, 6> m_PhaseBu {};
    QLabel *m_NetWrok = nullptr;
    TableStatusBar *m_TXT_TP = nullptr;
    CardInfoPanel *m_infoPanel = nullptr;
    // Buttons that stand for a command, with its name.
    std::vector<std::pair<QPushButton *, QString>> m_commandButtons;
    std::vector<QAction *> m_barCommands;

    QMenu *m_mnu_words_Z = nullptr;
    QList<QAction *> m_mnuwords;
    std::array<QAction *, 8> m_mnu_hd {};
    QMenu *m_MnuMulit_CardControls = nullptr;
};
