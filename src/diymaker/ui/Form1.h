/*
 * Declares the main window. It holds the maker by reference; the widgets and menus are raw
 * pointers owned by Qt parents, while the pack and about windows sit behind QPointer because they
 * may be destroyed independently.
 */
#pragma once

#include <QMainWindow>
#include <QPointer>

#include "diymaker/ui/Form4.h"
#include "diymaker/ui/frmAbout.h"

class DiyMaker;
class CardEntry;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;

// The main window "自定义卡管理器": draws the maker's lists and card, and hands every click,
// key and menu entry to it.
class Form1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit Form1(DiyMaker &maker, QWidget *parent = nullptr);

    QListWidget *List1() const { return m_list1; }
    QMenu *listMenu() const { return m_listMenu; }
    QMenu *windowMenu() const { return m_windowMenu; }
    Form4 *packWindow() const { return m_pack; }
    frmAbout *aboutWindow() const { return m_about; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void refresh();
    QAction *command(QMenu *menu, const QString &name, const QString &caption, const QString &control);
    void openEntry(CardEntry *entry);
    void raiseEntry(CardEntry *entry);
    void showPack();
    void openSettings();
    void showAbout();

    DiyMaker &m_maker;
    QListWidget *m_list1 = nullptr;
    QLineEdit *m_text3 = nullptr;
    QLineEdit *m_text2 = nullptr;
    QPlainTextEdit *m_text1 = nullptr;
    QLabel *m_image2 = nullptr;
    QLabel *m_image1 = nullptr;
    QMenu *m_listMenu = nullptr;
    QMenu *m_windowMenu = nullptr;
    // Null until showPack first runs, and again after the window is destroyed.
    QPointer<Form4> m_pack;
    QPointer<frmAbout> m_about;
    QString m_shownPicture;
    // True only while refresh runs; the text box's change handler checks it.
    bool m_refreshing = false;
};
