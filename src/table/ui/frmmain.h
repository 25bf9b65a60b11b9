#pragma once

#include "core/SettingsView.h"
#include "table/FieldBackground.h"
#include "table/TableModel.h"
#include "table/TableOperations.h"

#include <QMainWindow>
#include <QPixmap>

#include <array>
#include <vector>

class Card_Box;
class CardInfoPanel;
class FloatingCardInfo;
class FormDeckError;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class RecentDecks;
class TableStatusBar;

// The duel table window: both halves of the field, the piles, counters, life points, the
// duel log, the info panel and the menus. It draws the table model, hands clicks to the
// table operations, and never closes itself: the close box asks to leave the table.
class frmmain : public QMainWindow, public SettingsView
{
    Q_OBJECT
public:
    frmmain(TableServices services, TableOperations &ops, const RecentDecks &recentDecks, QString dataVersion,
        QWidget *parent = nullptr);
    ~frmmain() override;

    void UpMenu(const QStringList &customPhrases) override;
    void setInfoPanelFloating(bool floating) override;
    void setStatusBarHidden(bool hidden) override;

    // Own slots 0-10 and the hand cards from 11; opponent slots 0-10 and the opponent's hand
    // cards from 11. nullptr for a slot that does not exist.
    Card_Box *CardO(int index) const;
    Card_Box *CardR(int index) const;
    // Pile images 0-8; nullptr for pile 4, which has none.
    QLabel *imgStack(int pile) const;
    QLineEdit *TXT_counter(int box) const { return m_TXT_counter.at(box); }
    QPlainTextEdit *TXT_info() const { return m_TXT_info; }
    QPlainTextEdit *txtLPControl() const { return m_txtLPControl; }
    QLineEdit *txtLPO() const { return m_txtLPO; }
    QLineEdit *TXT_LP() const { return m_TXT_LP; }
    QPushButton *cmdlp(int index) const { return m_cmdlp.at(index); }
    QLineEdit *TXT_Rinfo() const { return m_TXT_Rinfo; }
    QPushButton *imgview() const { return m_imgview; }
    QPushButton *imgturnend() const { return m_imgturnend; }
    QPushButton *imgfir() const { return m_imgfir; }
    QPushButton *imgsec() const { return m_imgsec; }
    QPushButton *Command5() const { return m_Command5; }
    QComboBox *C1() const { return m_C1; }
    TableStatusBar *TXT_TP() const { return m_TXT_TP; }
    QLabel *LB_help() const { return m_LB_help; }
    QLabel *Image1() const { return m_Image1; }
    QLabel *LBstack() const { return m_LBstack; }
    QLabel *NetWrok() const { return m_NetWrok; }
    QWidget *shpOChosen() const { return m_shpOChosen; }
    QPushButton *PhaseBu(int phase) const { return m_PhaseBu.at(phase); }
    CardInfoPanel *infoPanel() const { return m_infoPanel; }
    FloatingCardInfo &floatingInfo() const { return *m_floating; }
    // The phrase menu's entries, one per custom phrase.
    const QList<QAction *> &mnuwords() const { return m_mnuwords; }
    QAction *mnu_hd(int index) const { return m_mnu_hd.at(index); }
    QMenu *MnuMulit_CardControls() const { return m_MnuMulit_CardControls; }

signals:
    // The close box or "返回欢迎界面": the player wants to leave the table.
    void leaveRequested();
    // "重新连接": the link decides what it means in the current mode.
    void reconnectRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadSkin();
    void createField();
    void createPiles();
    void createCounters();
    void createControls();
    void createMenus();
    void createMultiCardMenu();
    Card_Box *createSlot(bool own, int index);

    void refresh();
    void showSlot(Card_Box *box, const CardSlot &slot, const QRect &twips);
    void refreshHands();
    void refreshLog();
    void refreshPiles();
    void refreshCounters();
    void refreshSelection();
    void refreshControls();
    void placeInfoPanel();
    void backToWelcome();
    void showDeckError();

    TableServices m_s;
    TableOperations &m_ops;
    const RecentDecks &m_recentDecks;
    QString m_dataVersion;
    FieldBackground m_fieldBackground;
    FloatingCardInfo *m_floating;
    FormDeckError *m_deckError = nullptr;
    bool m_infoFloating = false;

    QPixmap m_cardBack;
    QPixmap m_deckStack;
    QPixmap m_blankPile;

    QWidget *m_table;
    QLabel *m_Image1 = nullptr;
    std::array<Card_Box *, 11> m_CardO {};
    std::array<Card_Box *, 11> m_CardR {};
    std::vector<Card_Box *> m_hand;
    std::vector<Card_Box *> m_opponentHand;
    QString m_shownLog;
    std::array<QLabel *, 9> m_imgStack {};
    std::array<TableModel::PileImage, 9> m_shownPiles {};
    QLabel *m_LBstack = nullptr;
    std::array<QLineEdit *, TableModel::CounterBoxes> m_TXT_counter {};
    QLabel *m_LB_help = nullptr;
    QWidget *m_shpOChosen = nullptr;
    QPlainTextEdit *m_TXT_info = nullptr;
    QPlainTextEdit *m_txtLPControl = nullptr;
    QLineEdit *m_txtLPO = nullptr;
    QLineEdit *m_TXT_LP = nullptr;
    std::array<QPushButton *, 3> m_cmdlp {};
    QLineEdit *m_TXT_Rinfo = nullptr;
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

    QAction *m_sideDeck = nullptr;
    std::array<QAction *, 2> m_whoXG {};
    QMenu *m_mnu_words_Z = nullptr;
    QList<QAction *> m_mnuwords;
    std::array<QAction *, 8> m_mnu_hd {};
    QMenu *m_MnuMulit_CardControls = nullptr;
};
