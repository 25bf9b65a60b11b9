/*
 * Builds the deck manager's window and keeps it in step with the DeckManager, which holds the deck
 * list, the loaded deck's cards, the loading flag, the label text and the button states. Clicks,
 * drops and menu choices go straight to the manager. refresh then redraws every widget from it,
 * and place lays the widgets out in twips on each resize. The manager's showDeckError hook is
 * pointed at this window.
 */
#include "decks/ui/SelectDeck.h"

#include "common/Twips.h"
#include "decks/DeckManager.h"
#include "decks/ui/FormDeckError.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Local files in dragged data; none when the drag holds no files.
QStringList localFiles(const QMimeData *data)
{
    // URLs that are not local files are skipped, so a drag that holds only web links gives an
    // empty list and is refused.
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

// ListView1: takes dropped files, refuses every other drop.
class DeckList : public QListWidget
{
public:
    DeckList(DeckManager &manager, QWidget *parent)
        : QListWidget(parent)
        , m_manager(manager)
    {
        setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DropOnly);
    }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override { accept(event); }
    void dragMoveEvent(QDragMoveEvent *event) override { accept(event); }
    void dropEvent(QDropEvent *event) override
    {
        // The files are read again when the drop happens. The drop is refused if none remain, and
        // only local paths reach the manager.
        const QStringList files = localFiles(event->mimeData());
        if (files.isEmpty()) {
            event->ignore();
            return;
        }
        event->acceptProposedAction();
        m_manager.dropFiles(files);
    }

private:
    // Enter and move both use this test, so the cursor shows the drop as refused over the whole
    // list whenever the drag holds no local file.
    static void accept(QDropEvent *event)
    {
        if (localFiles(event->mimeData()).isEmpty())
            event->ignore();
        else
            event->acceptProposedAction();
    }

    DeckManager &m_manager;
};

} // namespace

SelectDeck::SelectDeck(DeckManager &manager, QWidget *parent)
    : TableWindowDialog(manager, parent)
    , m_manager(manager)
    , m_ListView1(new DeckList(manager, this))
    , m_ListView2(new QTreeWidget(this))
    , m_Frame3(new QFrame(this))
    , m_Label6(new QLabel(QStringLiteral("正在加载卡组。。。。。。"), m_Frame3))
    , m_Label2(new QLabel(this))
    , m_Label3(new QLabel(QStringLiteral("可以自己将卡组保存到data/deck目录，命名为：卡组名称.deck"), this))
{
    setObjectName(QStringLiteral("SelectDeck"));
    m_ListView1->setObjectName(QStringLiteral("ListView1"));
    m_ListView1->setToolTip(QStringLiteral("可以拖动卡组文件导入卡组！"));
    m_ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    m_ListView2->setObjectName(QStringLiteral("ListView2"));
    m_ListView2->setRootIsDecorated(false);
    m_ListView2->setHeaderLabels({ QStringLiteral("卡组"), QStringLiteral("卡片") });
    m_ListView2->header()->resizeSection(0, Twips::toPixels(1200));
    m_Frame3->setObjectName(QStringLiteral("Frame3"));
    m_Frame3->setFrameShape(QFrame::Box);
    m_Frame3->setAutoFillBackground(true);
    m_Label6->setObjectName(QStringLiteral("Label6"));
    m_Label6->setAlignment(Qt::AlignCenter);
    auto *frameLayout = new QVBoxLayout(m_Frame3);
    frameLayout->addWidget(m_Label6);
    m_Label2->setObjectName(QStringLiteral("Label2"));
    m_Label3->setObjectName(QStringLiteral("Label3"));

    const WindowControls &controls = manager.windowControls();
    // place later looks these buttons up by name with findChild, and put skips any name that finds
    // no button.
    for (const char *name : { "Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7",
             "Command9", "Command10", "Command11" })
        m_controls.button(this, manager, controls, QString::fromLatin1(name));

    // The row index goes straight to the manager, so the rows must stay in the manager's decks()
    // order, as refresh builds them.
    connect(m_ListView1, &QListWidget::itemClicked, this,
        [this](QListWidgetItem *item) { m_manager.select(m_ListView1->row(item)); });
    connect(m_ListView1, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        QMenu *menu = popupMenu();
        // The menu is rebuilt on each right click and deletes itself once closed, so each pop-up
        // shows the enabled states of that moment.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_ListView1->viewport()->mapToGlobal(at));
    });
    // The error report opens over this window, not over the table behind it.
    manager.showDeckError = [this](const QString &) {
        // The passed text is not used; the dialog shows the deck's own report. It is window-modal,
        // opens without blocking and deletes itself when closed.
        auto *form = new FormDeckError(m_manager.deck(), this);
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->GetInfo();
        form->setWindowModality(Qt::WindowModal);
        form->open();
    };

    setWindowTitle(manager.caption());
    setMinimumSize(Twips::size(MinWidth, MinHeight));
    resize(Twips::size(StartWidth, StartHeight));
    refresh();
}

QMenu *SelectDeck::popupMenu()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ListView1Menu"));
    for (const WindowControl &c : m_manager.windowControls().all()) {
        // Only menu items that are visible now are added, and a separator goes in only before an
        // item that is added.
        if (!c.menuItem || !c.isVisible())
            continue;
        if (c.separatorBefore)
            menu->addSeparator();
        QAction *action = menu->addAction(c.caption);
        action->setObjectName(c.name);
        action->setEnabled(c.isEnabled());
        // The name is copied because c refers into the control list. The connection uses the
        // manager as its context, so it ends with the manager.
        const QString name = c.name;
        connect(action, &QAction::triggered, &m_manager, [this, name] { m_manager.press(name); });
    }
    return menu;
}

void SelectDeck::refresh()
{
    {
        // Signals are blocked while the list is cleared and its row is selected again, so the
        // rebuild sends no selection signals to listeners.
        const QSignalBlocker block(m_ListView1);
        m_ListView1->clear();
        for (const DeckManager::DeckItem &deck : m_manager.decks()) {
            auto *item = new QListWidgetItem(deck.name, m_ListView1);
            item->setToolTip(QDir::toNativeSeparators(deck.path));
        }
        if (m_manager.selectedRow() >= 0)
            m_ListView1->setCurrentRow(m_manager.selectedRow());
        else
            m_ListView1->clearSelection();
    }
    m_ListView2->clear();
    QList<QTreeWidgetItem *> rows;
    for (const DeckManager::CardItem &card : m_manager.cards()) {
        auto *row = new QTreeWidgetItem({ card.section, card.entry });
        row->setData(0, Qt::UserRole, card.key);
        rows << row;
    }
    m_ListView2->addTopLevelItems(rows);
    // The frame has the same geometry as the card list. Raising it keeps it on top, so it covers
    // the cards while loading.
    m_Frame3->setVisible(m_manager.loading());
    m_Frame3->raise();
    m_Label2->setText(m_manager.Label2());
    m_controls.refresh(m_manager.windowControls());
    // Reading lets events run; show the frame now.
    if (m_manager.loading())
        m_Frame3->repaint();
}

void SelectDeck::resizeEvent(QResizeEvent *event)
{
    TableWindowDialog::resizeEvent(event);
    place();
}

void SelectDeck::place()
{
    // Client size in twips; the form's own size is about 240 wider and 570 higher.
    const int w = Twips::toTwips(width());
    const int h = Twips::toTwips(height());
    const auto put = [](QWidget *widget, int left, int top, int width, int height) {
        if (widget)
            widget->setGeometry(Twips::rect(left, top, width, height));
    };
    // At the start size of 12000 by 6900 twips, the deck list runs from 60 down to 6480. The card
    // list is 8370 wide and ends at 5880, which is 120 above the button row at 6000.
    put(m_ListView1, 120, 60, 3270, h - 480);
    put(m_ListView2, 3510, 60, w - 3630, h - 1080);
    put(m_Frame3, 3510, 60, w - 3630, h - 1080);
    int left = 3510;
    for (const char *name : { "Command5", "Command6", "Command7", "Command9", "Command10", "Command11" }) {
        put(findChild<QPushButton *>(QString::fromLatin1(name)), left, h - 900, 1020, 345);
        left += 1080;
    }
    put(m_Label3, 120, h - 390, 5300, 300);
    // Label2 runs from 5520 to 60 twips short of Command1 at w - 3285. At a width of 12000 it is
    // 3135 wide.
    put(m_Label2, 5520, h - 390, w - 3285 - 5580, 300);
    put(findChild<QPushButton *>(QStringLiteral("Command1")), w - 3285, h - 420, 1020, 345);
    put(findChild<QPushButton *>(QStringLiteral("Command2")), w - 2205, h - 420, 1020, 345);
    // The three right-hand buttons are 1080 apart and end 105 twips from the right edge. At a
    // width of 12000 they start at 8715, 9795 and 10875.
    put(findChild<QPushButton *>(QStringLiteral("Command4")), w - 1125, h - 420, 1020, 345);
}
