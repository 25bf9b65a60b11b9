#pragma once

#include "common/ProgramFolder.h"
#include "core/CardSearch.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class CardDatabase;
class CardSearchModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeView;

// "VKA内置微型查卡器": the whole card database in a sortable list, five limit boxes, ATK and
// DEF ranges and two texts, the selected card's picture (or drawn face) and text, and the
// forbidden/limited list. The searching itself is CardSearch's.
class frmCardSearch : public QDialog
{
    Q_OBJECT
public:
    // The card pictures' folder setting and the skin are read once, as the window loads.
    frmCardSearch(const CardDatabase &cards, ProgramFolder folder, QString skin, QString cardImagePath,
        QWidget *parent = nullptr);
    ~frmCardSearch() override;

    // How "禁限卡表" shows its text (the card text viewer); unset, a plain text window.
    std::function<void(const QString &text)> showText;

    QTreeView *LV_AllCards() const { return m_list; }
    QLabel *IMG_Card() const { return m_picture; }
    QPlainTextEdit *TXT_CardInfo() const { return m_info; }
    QComboBox *C(int index) const { return m_limits.at(index); }
    QLineEdit *Card_ATK(int index) const { return m_atk.at(index); }
    QLineEdit *Card_DEF(int index) const { return m_def.at(index); }
    QLineEdit *Card_Str(int index) const { return m_text.at(index); }
    QPushButton *CMD_Search() const { return m_search; }
    QPushButton *CMD_Rest() const { return m_reset; }
    QPushButton *Command1() const { return m_forbidden; }
    QLabel *LB_Help() const { return m_help; }

    // The rows shown, in list order.
    const std::vector<int> &shownRows() const;
    // The text the forbidden/limited list view shows.
    QString forbiddenListText() const;

    void search();
    void reset();
    void showForbiddenList();
    // A click on a column header: reverse the order and sort by that column.
    void sortByColumn(int column);
    // The list's current item, shown in the picture and the text box; nothing without one.
    void showSelected();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *createLimits();
    void showRows(std::vector<int> rows);

    const CardDatabase &m_cards;
    ProgramFolder m_folder;
    QString m_cardImagePath;
    CardSearch m_searchTable;
    CardSearchModel *m_model;
    QPixmap m_defaultPicture;
    bool m_descending = false; // the first header click sorts descending

    QTreeView *m_list;
    QLabel *m_picture;
    QPlainTextEdit *m_info;
    std::array<QComboBox *, 5> m_limits {};
    std::array<QLineEdit *, 2> m_atk {};
    std::array<QLineEdit *, 2> m_def {};
    std::array<QLineEdit *, 2> m_text {};
    QPushButton *m_search = nullptr;
    QPushButton *m_reset = nullptr;
    QPushButton *m_forbidden = nullptr;
    QLabel *m_help = nullptr;
};
