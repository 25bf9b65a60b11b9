/*
 * Builds the main window, its menus and two popup menus, and hands every action to the maker as a
 * control caption through press. Mouse input on the card list is intercepted and turned into
 * clickRow calls, so the maker owns the selection and the list only mirrors it. refresh redraws
 * everything from the maker whenever it emits changed, with m_refreshing keeping the text box from
 * sending its own redraw back as an edit. Other maker signals open card-entry windows, the pack
 * window, the settings window and the about box, all as children of this window.
 */
#include "diymaker/ui/Form1.h"

#include "diymaker/DiyMaker.h"
#include "diymaker/ui/Form2.h"
#include "diymaker/ui/Form3.h"
#include "diymaker/ui/Form4.h"
#include "diymaker/ui/frmAbout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStyle>

namespace {

// The maker's text may use CRLF; turning it into LF lets refresh compare it with the text box's
// own text.
QString withLf(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

Form1::Form1(DiyMaker &maker, QWidget *parent)
    : QMainWindow(parent)
    , m_maker(maker)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(maker.caption());

    // Every entry passes its own caption as the control, so the maker handles it the same as the
    // button of that caption.
    QMenu *file = menuBar()->addMenu(QStringLiteral("文件"));
    command(file, QStringLiteral("command2"), QStringLiteral("增加卡片"), QStringLiteral("增加卡片"));
    command(file, QStringLiteral("command4"), QStringLiteral("保存数据"), QStringLiteral("保存数据"));
    command(file, QStringLiteral("kbbj"), QStringLiteral("卡包编辑"), QStringLiteral("卡包编辑"));
    QMenu *card = menuBar()->addMenu(QStringLiteral("卡片操作"));
    command(card, QStringLiteral("command1"), QStringLiteral("编辑卡片"), QStringLiteral("编辑卡片"));
    command(card, QStringLiteral("command3"), QStringLiteral("删除卡片"), QStringLiteral("删除卡片"));
    command(card, QStringLiteral("command10"), QStringLiteral("复制卡片"), QStringLiteral("复制卡片"));
    command(card, QStringLiteral("jrkb_2"), QStringLiteral("加入卡包"), QStringLiteral("加入卡包"));
    command(card, QStringLiteral("htp3"), QStringLiteral("更换图片"), QStringLiteral("更换图片"));
    QMenu *select = menuBar()->addMenu(QStringLiteral("选择"));
    command(select, QStringLiteral("command5"), QStringLiteral("全部选择"), QStringLiteral("全部选择"));
    command(select, QStringLiteral("command9"), QStringLiteral("反向选择"), QStringLiteral("反向选择"));
    command(select, QStringLiteral("command14"), QStringLiteral("清空选择"), QStringLiteral("清空选择"));
    // Settings is a bare action on the menu bar, not a submenu.
    QAction *settings = menuBar()->addAction(QStringLiteral("设置"));
    settings->setObjectName(QStringLiteral("szcommand"));
    connect(settings, &QAction::triggered, this, [this] { m_maker.press(QStringLiteral("设置")); });
    QMenu *help = menuBar()->addMenu(QStringLiteral("帮助"));
    command(help, QStringLiteral("command11"), QStringLiteral("关于作者"), QStringLiteral("关于作者"));
    command(help, QStringLiteral("说明"), QStringLiteral("程序说明"), QStringLiteral("程序说明"));

    // Popped by contextMenuEvent anywhere in the window; it repeats the menu-bar controls under
    // "_2" object names.
    m_windowMenu = new QMenu(this);
    command(m_windowMenu, QStringLiteral("command2_2"), QStringLiteral("增加卡片"), QStringLiteral("增加卡片"));
    command(m_windowMenu, QStringLiteral("command4_2"), QStringLiteral("保存数据"), QStringLiteral("保存数据"));
    command(m_windowMenu, QStringLiteral("kbbj_2"), QStringLiteral("卡包编辑"), QStringLiteral("卡包编辑"));
    m_windowMenu->addSeparator();
    command(m_windowMenu, QStringLiteral("command1_2"), QStringLiteral("编辑卡片"), QStringLiteral("编辑卡片"));
    command(m_windowMenu, QStringLiteral("command3_2"), QStringLiteral("删除卡片"), QStringLiteral("删除卡片"));
    command(m_windowMenu, QStringLiteral("command10_2"), QStringLiteral("复制卡片"), QStringLiteral("复制卡片"));
    command(m_windowMenu, QStringLiteral("htp2"), QStringLiteral("更换图片"), QStringLiteral("更换图片"));
    m_windowMenu->addSeparator();
    command(m_windowMenu, QStringLiteral("command5_2"), QStringLiteral("全部选择"), QStringLiteral("全部选择"));
    command(m_windowMenu, QStringLiteral("command9_2"), QStringLiteral("反向选择"), QStringLiteral("反向选择"));
    command(m_windowMenu, QStringLiteral("command14_2"), QStringLiteral("清空选择"), QStringLiteral("清空选择"));

    // Popped on a right-button release over a list row, after that click has reached the maker.
    m_listMenu = new QMenu(this);
    command(m_listMenu, QStringLiteral("command1_3"), QStringLiteral("编辑卡片"), QStringLiteral("编辑卡片"));
    command(m_listMenu, QStringLiteral("command3_3"), QStringLiteral("删除卡片"), QStringLiteral("删除卡片"));
    command(m_listMenu, QStringLiteral("command10_3"), QStringLiteral("复制卡片"), QStringLiteral("复制卡片"));
    command(m_listMenu, QStringLiteral("jrkb"), QStringLiteral("加入卡包"), QStringLiteral("加入卡包"));
    command(m_listMenu, QStringLiteral("htp"), QStringLiteral("更换图片"), QStringLiteral("更换图片"));

    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    m_list1 = new QListWidget(central);
    m_list1->setObjectName(QStringLiteral("List1"));
    m_list1->setToolTip(QStringLiteral("双击卡名直接编辑卡片效果"));
    // The maker decides the selection; the list only draws it.
    m_list1->setSelectionMode(QAbstractItemView::MultiSelection);
    m_list1->setMinimumWidth(220);
    // The viewport receives the mouse events and the list itself the key events; eventFilter
    // handles both.
    m_list1->viewport()->installEventFilter(this);
    m_list1->installEventFilter(this);
    layout->addWidget(m_list1, 2);

    auto *right = new QGridLayout;
    right->addWidget(new QLabel(QStringLiteral("卡名:"), central), 0, 0);
    m_text3 = new QLineEdit(central);
    m_text3->setObjectName(QStringLiteral("Text3"));
    right->addWidget(m_text3, 0, 1);
    right->addWidget(new QLabel(QStringLiteral("序号:"), central), 0, 2);
    m_text2 = new QLineEdit(central);
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text2->setReadOnly(true);
    m_text2->setFixedWidth(60);
    right->addWidget(m_text2, 0, 3);
    m_image1 = new QLabel(central);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24));
    m_image1->setCursor(Qt::PointingHandCursor);
    m_image1->installEventFilter(this);
    right->addWidget(m_image1, 0, 4);
    m_text1 = new QPlainTextEdit(central);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setMinimumSize(300, 280);
    right->addWidget(m_text1, 1, 0, 1, 5);
    m_image2 = new QLabel(central);
    m_image2->setObjectName(QStringLiteral("Image2"));
    m_image2->setToolTip(QStringLiteral("双击改变卡片图片"));
    m_image2->setFixedSize(200, 290);
    m_image2->setFrameShape(QFrame::Box);
    m_image2->setAlignment(Qt::AlignCenter);
    m_image2->installEventFilter(this);
    right->addWidget(m_image2, 0, 5, 2, 1, Qt::AlignTop);
    layout->addLayout(right, 5);
    setCentralWidget(central);
    resize(900, 420);

    // refresh sets the text while m_refreshing is true, so only user edits reach setCardText. The
    // name box uses textEdited, which Qt does not emit for setText, so it needs no such guard.
    connect(m_text1, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_refreshing)
            m_maker.setCardText(m_text1->toPlainText());
    });
    connect(m_text3, &QLineEdit::textEdited, this, [this](const QString &text) { m_maker.setNameBox(text); });
    connect(&m_maker, &DiyMaker::changed, this, &Form1::refresh);
    connect(&m_maker, &DiyMaker::entryOpened, this, &Form1::openEntry);
    connect(&m_maker, &DiyMaker::entryRaised, this, &Form1::raiseEntry);
    connect(&m_maker, &DiyMaker::packEditorShown, this, &Form1::showPack);
    connect(&m_maker, &DiyMaker::settingsOpened, this, &Form1::openSettings);
    connect(&m_maker, &DiyMaker::aboutShown, this, &Form1::showAbout);
    refresh();
}

// The control string is captured by value, so each action keeps its own caption after this call
// returns.
QAction *Form1::command(QMenu *menu, const QString &name, const QString &caption, const QString &control)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [this, control] { m_maker.press(control); });
    return action;
}

// Signals of the list are blocked so rebuilding and reselecting rows fire no selection signals.
// Items are rebuilt only when the count differs, otherwise renamed in place, and the current row
// is set with NoUpdate so it leaves the maker's selection alone.
void Form1::refresh()
{
    m_refreshing = true;
    const QStringList &names = m_maker.List1();
    {
        const QSignalBlocker block(m_list1);
        if (m_list1->count() != names.size()) {
            m_list1->clear();
            m_list1->addItems(names);
        }
        for (int i = 0; i < names.size(); ++i) {
            QListWidgetItem *item = m_list1->item(i);
            if (item->text() != names.at(i))
                item->setText(names.at(i));
            item->setSelected(m_maker.selection().isSelected(i));
        }
        if (m_maker.currentRow() >= 0)
            m_list1->setCurrentRow(m_maker.currentRow(), QItemSelectionModel::NoUpdate);
    }
    // Text is set only when it differs, since setPlainText would reset the cursor on every redraw.
    // Both text boxes are disabled while there is no current row.
    if (withLf(m_maker.Text1()) != m_text1->toPlainText())
        m_text1->setPlainText(withLf(m_maker.Text1()));
    m_text1->setEnabled(m_maker.currentRow() >= 0);
    if (m_text3->text() != m_maker.Text3())
        m_text3->setText(m_maker.Text3());
    m_text3->setEnabled(m_maker.currentRow() >= 0);
    m_text2->setText(m_maker.Text2());
    m_image1->setVisible(m_maker.markVisible());
    m_image1->setToolTip(m_maker.markTooltip());
    // The picture is reloaded only when its path changes; a path that loads nothing clears the
    // label, and a good one is scaled to the label keeping its aspect.
    if (m_shownPicture != m_maker.picturePath()) {
        m_shownPicture = m_maker.picturePath();
        const QPixmap picture(m_shownPicture);
        m_image2->setPixmap(picture.isNull()
                ? QPixmap()
                : picture.scaled(m_image2->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    m_refreshing = false;
}

// Presses and moves are swallowed so the list never selects or drag-selects by its own rules. A
// release over a row becomes clickRow with the modifiers and whether it was the left button;
// releases off every row are swallowed without effect.
bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list1->viewport()) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)
            return true; // selection follows the maker, not the list's own rules
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            const int row = m_list1->indexAt(mouse->position().toPoint()).row();
            if (row >= 0) {
                const bool ctrl = mouse->modifiers() & Qt::ControlModifier;
                const bool shift = mouse->modifiers() & Qt::ShiftModifier;
                m_maker.clickRow(row, ctrl, shift, mouse->button() == Qt::LeftButton);
                if (mouse->button() == Qt::RightButton)
                    m_listMenu->popup(mouse->globalPosition().toPoint());
            }
            return true;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            m_maker.press(QStringLiteral("编辑卡片"));
            return true;
        }
    } else if (watched == m_list1 && event->type() == QEvent::KeyRelease) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_Home
            || key->key() == Qt::Key_End || key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown)
            m_maker.clickRow(m_list1->currentRow());
    } else if (watched == m_image2 && event->type() == QEvent::MouseButtonDblClick) {
        m_maker.press(QStringLiteral("更换图片"));
        return true;
    } else if (watched == m_image1 && event->type() == QEvent::MouseButtonRelease) {
        m_maker.press(QStringLiteral("Image1"));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::contextMenuEvent(QContextMenuEvent *event)
{
    m_windowMenu->popup(event->globalPos());
}

// The maker decides whether closing may go ahead; a refusal keeps the window open.
void Form1::closeEvent(QCloseEvent *event)
{
    if (!m_maker.requestClose()) {
        event->ignore();
        return;
    }
    event->accept();
    // Closing the main window ends the program, the windows it opened with it.
    QApplication::quit();
}

// A new Form2 per entry, parented here so raiseEntry can find it with findChildren.
void Form1::openEntry(CardEntry *entry)
{
    auto *window = new Form2(*entry, m_maker.settings(), this);
    window->show();
}

void Form1::raiseEntry(CardEntry *entry)
{
    // Raises every entry window showing that entry.
    for (Form2 *window : findChildren<Form2 *>()) {
        if (&window->entry() == entry) {
            window->raise();
            window->activateWindow();
        }
    }
}

// The pack window is created once; the QPointer turns null if it is destroyed, and the next call
// builds a new one.
void Form1::showPack()
{
    if (!m_pack)
        m_pack = new Form4(m_maker, m_maker.packEditor(), this);
    m_pack->show();
    m_pack->raise();
}

// Opens a new settings window each time, but only when settingsForm() allows it.
void Form1::openSettings()
{
    if (m_maker.settingsForm()) {
        auto *window = new Form3(m_maker, this);
        window->open();
    }
}

// The about box is reused and refreshed on every showing.
void Form1::showAbout()
{
    if (!m_maker.aboutBox())
        return;
    if (!m_about)
        m_about = new frmAbout(m_maker, this);
    m_about->refresh();
    m_about->show();
    m_about->raise();
}
