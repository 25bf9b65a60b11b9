/*
 * Builds the table's main window. A TableView is the central widget, and the log, life-point and
 * chat boxes, command buttons, the hidden phase box, the status bar and the card info panel are
 * placed on it in twips through TableScaling; the menu bar is built from the CommandTable through
 * MenuBuilder. User input flows outward: view signals, button clicks and Enter in the text boxes
 * reach TableOperations or CommandTable, by command or control name. State flows back in:
 * TableModel::changed triggers refresh, which copies model fields into the widgets, and logChanged
 * is folded into one queued refreshLog. The constructor must run createControls before
 * createMenus, and UpMenu and setStatusBarHidden only after both, because they use widgets and
 * menus those calls create.
 */
#include "table/ui/frmmain.h"
#include "table/SentenceGrammar.h"

#include "common/Twips.h"
#include "core/ProgramInfo.h"
#include "core/Settings.h"
#include "core/ui/FormSkins.h"
#include "core/ui/FrmAbout.h"
#include "core/ui/frmset.h"
#include "decks/ui/FormDeckError.h"
#include "table/ActionHistory.h"
#include "table/CommandTable.h"
#include "table/FloatingCardInfo.h"
#include "table/PopupChooser.h"
#include "table/RecentDecks.h"
#include "table/TableGeometry.h"
#include "table/ui/CardInfoPanel.h"
#include "table/ui/Card_Box.h"
#include "table/ui/LogBox.h"
#include "table/ui/MenuBuilder.h"
#include "table/ui/TableScaling.h"
#include "table/ui/TableStatusBar.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

// Outside any namespace, as Qt requires; a static library's resources are otherwise dropped.
static void initTableResources()
{
    Q_INIT_RESOURCE(table);
}

namespace {

// The log box's rectangle in twips, the unit used by every placed() call; setInfoPanelFloating
// shortens LogHeight when the info panel is fixed below the log.
constexpr int LogLeft = 10920;
constexpr int LogTop = 120;
constexpr int LogWidth = 4275;
constexpr int LogHeight = 7215;
// Twips left between the shortened log and the fixed info panel.
constexpr int InfoGap = 100;
// "清空" lies over the log's top right corner; the log's text starts below it.
constexpr int ClearTop = 130;
// With ClearTop, this gives the part of the log the button covers: 130 + 300 - 120 = 310 twips
// from the log's top.
constexpr int ClearHeight = 300;

const QString GameMenu = QStringLiteral("游戏(&G)");
const QString SayMenu = QStringLiteral("发言");

const QString ButtonStyle = QStringLiteral(
    "QPushButton { color: rgb(240, 214, 140); background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
    "stop:0 rgb(70, 56, 30), stop:1 rgb(30, 24, 12)); border: 1px solid rgb(180, 150, 80); border-radius: 3px; }"
    "QPushButton:hover { border-color: rgb(255, 220, 130); }"
    "QPushButton:pressed { background: rgb(20, 16, 8); }"
    "QPushButton:disabled { color: rgb(120, 110, 90); border-color: rgb(90, 80, 60); }");

// Names the widget, places it at a rectangle given in twips and returns it with its own type, so a
// creation, its placement and the member assignment fit in one expression.
template <typename W> W *placed(W *widget, const QString &name, int left, int top, int width, int height)
{
    widget->setObjectName(name);
    TableScaling::place(widget, QRect(left, top, width, height));
    return widget;
}

// Accepts both the main keyboard's Return and the keypad's Enter.
bool isEnter(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

frmmain::frmmain(TableServices services, TableOperations &ops, const CommandTable &commands,
    const RecentDecks &recentDecks, QString dataVersion, QWidget *parent)
    : QMainWindow(parent)
    , m_s(services)
    , m_ops(ops)
    , m_commands(commands)
    , m_recentDecks(recentDecks)
    , m_dataVersion(std::move(dataVersion))
    , m_floating(new FloatingCardInfo(services.table, ops, services.cards, this))
    , m_view(nullptr)
    , m_menus(nullptr)
{
    // Runs before any widget loads a ":/table/..." image, as createControls does for the info
    // panel's card back.
    initTableResources();
    setObjectName(QStringLiteral("frmmain"));
    setWindowTitle(QStringLiteral("TessaraVarkona Version ") + ProgramInfo::VersionText + QLatin1Char(' '));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

    // The view takes m_floating by reference, so the initialiser list creates m_floating first.
    m_view = new TableView(services, ops, *m_floating, this);
    setCentralWidget(m_view);
    m_menus = new MenuBuilder(commands, this);
    // createControls places its widgets on m_view, and both it and createMenus must run before
    // connectView and the settings calls below.
    createControls();
    createMenus();
    connectView();

    // The window reads the report from the working deck, where the operation put it.
    m_ops.showDeckError = [this](const QString &) { showDeckError(); };
    connect(&m_s.table, &TableModel::changed, this, &frmmain::refresh);
    // A burst of log changes (a peer's flood is read in one go) reaches the box once, when
    // the burst is over; anyone looking at the box first brings it up to date.
    connect(&m_s.table, &TableModel::logChanged, this, [this] {
        // A burst of logChanged signals queues at most one refreshLog; the flag is cleared there.
        if (m_logPending)
            return;
        m_logPending = true;
        // Queued, so the call runs only after control returns to the event loop, once the burst
        // has been read.
        QMetaObject::invokeMethod(this, &frmmain::refreshLog, Qt::QueuedConnection);
    });
    connect(m_floating, &FloatingCardInfo::panelChanged, this, &frmmain::placeInfoPanel);

    // Creates the custom-phrase entries in the "自定语" submenu, which createMenus has just built.
    UpMenu(m_s.settings.customPhrases);
    setInfoPanelFloating(m_s.settings.switchOn(Settings::FloatingInfoPanel));
    setStatusBarHidden(m_s.settings.switchOn(Settings::HideStatusBar));
    setShortcuts(m_s.settings.shortcuts);
    // A delay of 0 (no settings file yet) would keep the panel from ever showing.
    m_floating->setDelay(qMax(m_s.settings.CardTipTime, Settings::MinCardTipTime));
    // Fills every widget from the model once, because no change signal has fired yet.
    refresh();
    refreshLog();

    // The table at its plain scale to begin with; the player may resize or maximise it.
    resize(sizeHint());
    // Centres the window on the primary screen's available area; without a screen it stays where
    // it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

frmmain::~frmmain()
{
    // The callback captures this; clearing it means the operations object no longer calls into
    // this window once it is gone.
    m_ops.showDeckError = nullptr;
}

QPlainTextEdit *frmmain::TXT_info() const
{
    if (m_logPending)
        refreshLog();
    return m_TXT_info;
}

void frmmain::connectView()
{
    // Every slot gesture first selects the slot through the operations, so the menu or command
    // that follows acts on that slot.
    connect(m_view, &TableView::slotClicked, this,
        [this](bool own, int index) { own ? m_ops.clickOwnSlot(index) : m_ops.clickOpponentSlot(index); });
    connect(m_view, &TableView::slotRightPressed, this, [this](bool own, int index, const QPoint &at) {
        own ? m_ops.clickOwnSlot(index) : m_ops.clickOpponentSlot(index);
        popUp(PopupChooser::forSlot(m_s.table, own, index), at);
    });
    connect(m_view, &TableView::slotDoubleClicked, this, [this](bool own, int index) {
        own ? m_ops.clickOwnSlot(index) : m_ops.clickOpponentSlot(index);
        // For example, a double click on own slot 3 runs "CardO(3):dblclick", if such a command is
        // registered.
        gesture((own ? QStringLiteral("CardO(%1):dblclick") : QStringLiteral("CardR(%1):dblclick")).arg(index));
    });
    connect(m_view, &TableView::pilePressed, this, [this](int pile, Qt::MouseButton button, const QPoint &at) {
        // For example, a right press on pile 2 gives "imgStack(2):rightclick". A registered
        // command of that name replaces the default clickPile; a right press also opens the pile's
        // menu in either case.
        const QString name = QStringLiteral("imgStack(%1):").arg(pile)
            + (button == Qt::RightButton ? QStringLiteral("rightclick") : QStringLiteral("click"));
        if (m_commands.find(name))
            m_commands.run(name);
        else
            m_ops.clickPile(pile);
        if (button == Qt::RightButton)
            popUp(PopupChooser::forPile(pile), at);
    });
    connect(m_view, &TableView::pileDoubleClicked, this,
        [this](int pile) { gesture(QStringLiteral("imgStack(%1):dblclick").arg(pile)); });
}

QPushButton *frmmain::commandButton(QPushButton *button, const QString &command)
{
    // The command name is captured by value, so each button runs its own command.
    connect(button, &QPushButton::clicked, this, [this, command] { m_commands.run(command); });
    // The button and name are recorded so that refreshControls can enable or disable the button
    // and eventFilter can find the control's right-click menu.
    m_commandButtons.emplace_back(button, command);
    return button;
}

void frmmain::createControls()
{
    QWidget *table = m_view;
    m_TXT_info = placed(new LogBox(table), QStringLiteral("TXT_info"), LogLeft, LogTop, LogWidth, LogHeight);
    m_TXT_info->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const auto placeTopStrip = [this] {
        // The 310 covered twips are converted at the view's current scale, plus 2 pixels. The
        // value is recomputed on every rescale, because the pixel value changes with the scale.
        m_TXT_info->setTopStrip(TableScaling::scaleOf(m_view).toPixels(ClearTop + ClearHeight - LogTop) + 2);
    };
    placeTopStrip();
    connect(m_view, &TableView::rescaled, this, placeTopStrip);
    // The info panel's rectangle is also given in twips, so it is placed again on each rescale.
    connect(m_view, &TableView::rescaled, this, &frmmain::placeInfoPanel);

    m_txtLPControl = placed(new QPlainTextEdit(table), QStringLiteral("txtLPControl"), 10890, 7755, 4365, 1095);
    m_txtLPControl->setToolTip(QStringLiteral("聊天,调整生命在此处,按Enter发送,按Ctrl+Enter换行"));
    m_txtLPControl->installEventFilter(this);
    // Mouse events reach the viewport of a scroll area rather than the box itself, so the hover
    // hints in eventFilter need the filter on both.
    m_txtLPControl->viewport()->installEventFilter(this);
    // The boxes' texts live in the table model, where the commands read and empty them.
    connect(m_txtLPControl, &QPlainTextEdit::textChanged, this,
        [this] { m_s.table.chatBox = m_txtLPControl->toPlainText(); });
    m_TXT_LP = placed(new QLineEdit(table), QStringLiteral("TXT_LP"), 10905, 7425, 2490, 315);
    m_TXT_LP->setToolTip(QStringLiteral("在这里可以输入表达式进行计算"));
    m_TXT_LP->installEventFilter(this);
    connect(m_TXT_LP, &QLineEdit::textChanged, this, [this](const QString &text) { m_s.table.lifePointBox = text; });
    // Enter in this box hands its current text to the command table under the control name
    // "TXT_LP".
    connect(m_TXT_LP, &QLineEdit::returnPressed, this,
        [this] { m_commands.enterText(QStringLiteral("TXT_LP"), m_TXT_LP->text()); });
    // The box starts at TableModel::StartLifePoints; from then on refreshControls overwrites it
    // with the model's ownLifePoints.
    m_txtLPO
        = placed(new QLineEdit(TableModel::StartLifePoints, table), QStringLiteral("txtLPO"), 14340, 7425, 915, 315);
    m_txtLPO->setReadOnly(true);
    static const char *const lpCaptions[] = { "=", "+", "-" };
    static const int lpLefts[] = { 14025, 13725, 13425 };
    // Three buttons, named cmdlp0 to cmdlp2, run the commands cmdlp(0) to cmdlp(2). They are laid
    // out from right to left: "=" at 14025, "+" at 13725 and "-" at 13425.
    for (int i = 0; i < 3; ++i) {
        m_cmdlp[i] = commandButton(placed(new QPushButton(QString::fromLatin1(lpCaptions[i]), table),
                                       QStringLiteral("cmdlp%1").arg(i), lpLefts[i], 7425, 315, 315),
            QStringLiteral("cmdlp(%1)").arg(i));
        m_cmdlp[i]->installEventFilter(this);
    }

    static const char16_t *const buttonCaptions[] = { u"查看", u"结束", u"先攻", u"后攻" };
    static const char *const buttonNames[] = { "imgview", "imgturnend", "imgfir", "imgsec" };
    std::array<QPushButton *, 4> buttons {};
    // Four buttons stacked 420 twips apart at the same left edge; for example, i = 3 ("后攻") has
    // top 6195 + 1260 = 7455. Each button's object name is also its command name.
    for (int i = 0; i < 4; ++i) {
        const QString name = QString::fromLatin1(buttonNames[i]);
        buttons[i] = commandButton(
            placed(new QPushButton(QString::fromUtf16(buttonCaptions[i]), table), name, 9960, 6195 + 420 * i, 735, 435),
            name);
        buttons[i]->setStyleSheet(ButtonStyle);
        buttons[i]->installEventFilter(this);
    }
    m_imgview = buttons[0];
    m_imgturnend = buttons[1];
    m_imgfir = buttons[2];
    m_imgsec = buttons[3];

    // Placed at ClearTop with ClearHeight, the same values the log's top strip is computed from,
    // so the log's text stays below the button.
    m_Command5 = commandButton(placed(new QPushButton(QStringLiteral("清空"), table), QStringLiteral("Command5"), 14300,
                                   ClearTop, 600, ClearHeight),
        QStringLiteral("Command5"));

    m_C1 = placed(new QComboBox(table), QStringLiteral("C1"), 11880, 8895, 1455, 315);
    m_C1->addItems({ QStringLiteral("求战者"), QStringLiteral("挑战者") });
    m_C1->hide();
    // Index 0 marks the history as seeker; any other index marks it as challenger.
    connect(m_C1, &QComboBox::activated, this,
        [this](int role) { m_s.history.RoleMark = role == 0 ? RoleMarks::Seeker : RoleMarks::Challenger; });

    // The phase buttons stay in their hidden box; the status bar shows the phase.
    m_phaseButtons = placed(new QWidget(table), QStringLiteral("PhaseButtons"), 8880, 7080, 1950, 945);
    auto *phaseLabel
        = placed(new QLabel(QStringLiteral("阶段宣言"), m_phaseButtons), QStringLiteral("PhaseX"), 0, 0, 1950, 300);
    phaseLabel->setAlignment(Qt::AlignCenter);
    static const char *const phaseCaptions[] = { "DP", "SP", "M1", "BP", "M2", "EP" };
    // Two rows of three under the label. For example, i = 4 ("M2") is in column 1 and row 1, at
    // left 650 and top 315 + 315 = 630.
    for (int i = 0; i < TableModel::PhaseCount; ++i)
        m_PhaseBu[i]
            = commandButton(placed(new QPushButton(QString::fromLatin1(phaseCaptions[i]), m_phaseButtons),
                                QStringLiteral("PhaseBu%1").arg(i), (i % 3) * 650, 315 + (i / 3) * 315, 650, 315),
                QStringLiteral("PhaseBu(%1)").arg(i));
    // The box's two "→" buttons open the phase-declaration and the custom phrase menus, as
    // status panels 12 and 3 do.
    static const struct
    {
        const char *name;
        int left;
        const QString &menu;
    } arrows[] = { { "Command4", 1650, PopupChooser::PhaseMenu }, { "Command3", 0, PopupChooser::PhraseMenu } };
    for (const auto &arrow : arrows) {
        auto *button = placed(new QPushButton(QStringLiteral("→"), m_phaseButtons), QString::fromLatin1(arrow.name),
            arrow.left, 0, 300, 300);
        // Copies the menu name out of the static table, so the lambda holds its own string.
        const QString menu = arrow.menu;
        connect(button, &QPushButton::clicked, this,
            [this, button, menu] { popUp(menu, button->mapToGlobal(QPoint(0, button->height()))); });
    }
    m_phaseButtons->hide();

    // Left of the first hand card, which starts 930 twips in and reaches below this line.
    m_NetWrok = placed(new QLabel(table), QStringLiteral("NetWrok"), 0, 9000, 915, 195);
    TableScaling::setFontPixels(m_NetWrok, 10);
    m_NetWrok->setStyleSheet(QStringLiteral("QLabel { color: rgb(200, 200, 200); }"));

    m_TXT_TP = new TableStatusBar(table);
    // The status bar spans the full table width along the bottom, with its top at WindowHeight -
    // Height.
    TableScaling::place(m_TXT_TP,
        QRect(0, TableGeometry::WindowHeight - TableStatusBar::Height, TableGeometry::WindowWidth,
            TableStatusBar::Height));
    connect(m_TXT_TP, &TableStatusBar::panelClicked, this, [this](int panel) {
        // A panel that has a menu opens it at the cursor. Otherwise the panel's number is entered
        // as text under "TXT_TP"; for example, panel 5 sends "5".
        const QString menu = PopupChooser::forStatusPanel(panel);
        if (!menu.isEmpty())
            popUp(menu, QCursor::pos());
        else
            m_commands.enterText(QStringLiteral("TXT_TP"), QString::number(panel));
    });

    m_infoPanel = new CardInfoPanel(table);
    m_infoPanel->setCards(&m_s.cards);
    // The card back comes from the view's skin picture "IMG_Card", with the bundled image path
    // passed to skinPicture as well.
    m_infoPanel->setDefaultPicture(
        m_view->skinPicture(QStringLiteral("IMG_Card"), QStringLiteral(":/table/images/cardback.png")));
    // Stays hidden until placeInfoPanel, called from setInfoPanelFloating, decides where to put it
    // and whether to show it.
    m_infoPanel->hide();
    m_infoPanel->TXT_cardeffect()->installEventFilter(this);
    m_infoPanel->TXT_cardeffect()->viewport()->installEventFilter(this);
    // Hovering the panel is reported to m_floating, which uses it when deciding whether the
    // floating panel stays shown.
    connect(m_infoPanel, &CardInfoPanel::hovered, m_floating, &FloatingCardInfo::overPanel);
}

QAction *frmmain::laterWindow(QMenu *menu, const QString &caption)
{
    // A command registered under the caption has its own entry: here, unless it names menus
    // of its own; otherwise the window it opens is not there yet, and the entry says so by
    // being disabled.
    if (const TableCommand *command = m_commands.find(caption)) {
        if (command->menus.isEmpty())
            menu->addAction(m_menus->action(command->name));
        // The function returns null in both command cases, so a caller can only name the disabled
        // placeholder.
        return nullptr;
    }
    QAction *action = menu->addAction(caption);
    action->setEnabled(false);
    return action;
}

void frmmain::createGameMenu()
{
    QMenu *game = menuBar()->addMenu(GameMenu);
    game->setObjectName(QStringLiteral("mnu_game"));
    m_menus->fill(game, GameMenu);
    // A snapshot taken before the window's entries go in; it is used to find the position after
    // the restart entry.
    const QList<QAction *> commands = game->actions();

    // The window's own entries go between the restart and the rest of the commands.
    QMenu staging;
    laterWindow(&staging, QStringLiteral("重新选择卡组"));
    if (QAction *side = laterWindow(&staging, QStringLiteral("副卡组替换")))
        side->setObjectName(QStringLiteral("mnu_sidedeck"));
    QAction *reconnect = staging.addAction(QStringLiteral("重新连接"));
    reconnect->setObjectName(QStringLiteral("ReConn"));
    connect(reconnect, &QAction::triggered, this, &frmmain::reconnectRequested);
    staging.addSeparator();
    laterWindow(&staging, QStringLiteral("读取战局"));
    laterWindow(&staging, QStringLiteral("储存战局"));
    laterWindow(&staging, QStringLiteral("保存战报"));
    laterWindow(&staging, QStringLiteral("观看战报"));
    QAction *restart = m_menus->action(QStringLiteral("mnu_restart"));
    // If there is no restart action, or the action is not in this menu (indexOf gives -1), at
    // becomes 0 and the entries go to the top.
    const qsizetype at = restart ? commands.indexOf(restart) + 1 : 0;
    // A null before makes insertAction append the entries at the end.
    QAction *before = at < commands.size() ? commands[at] : nullptr;
    for (QAction *entry : staging.actions()) {
        staging.removeAction(entry);
        // Actions created by staging.addAction are children of staging; reparenting them to the
        // window keeps them alive after staging is destroyed at the end of this function.
        entry->setParent(this);
        game->insertAction(before, entry);
    }
    game->addSeparator();
    QAction *welcome = game->addAction(QStringLiteral("返回欢迎界面"));
    welcome->setObjectName(QStringLiteral("mnu_welcome"));
    connect(welcome, &QAction::triggered, this, &frmmain::backToWelcome);
}

void frmmain::createMenus()
{
    QMenuBar *bar = menuBar();
    createGameMenu();

    QMenu *history = bar->addMenu(QStringLiteral("历史卡组"));
    history->setObjectName(QStringLiteral("mnu_history"));
    // The history menu is hidden from the bar, and its entries start hidden and disabled; entry i
    // carries Ctrl+F(i+1), so entry 0 has Ctrl+F1.
    history->menuAction()->setVisible(false);
    for (int i = 0; i < RecentDecks::Capacity; ++i) {
        m_mnu_hd[i] = history->addAction(QString());
        m_mnu_hd[i]->setEnabled(false);
        m_mnu_hd[i]->setObjectName(QStringLiteral("mnu_hd%1").arg(i));
        m_mnu_hd[i]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_F1 + i)));
        m_mnu_hd[i]->setVisible(false);
    }

    for (const QString &path : m_menus->menuBarPaths()) {
        // These three menus are built elsewhere: Game above, the multi-card menu just below with a
        // kept pointer, and Say last, after its phrases.
        if (path == GameMenu || path == PopupChooser::MultiCardMenu || path == SayMenu)
            continue;
        m_menus->fill(bar->addMenu(path), path);
    }
    // The pointer is kept for popUp and setStatusBarHidden.
    m_MnuMulit_CardControls = bar->addMenu(PopupChooser::MultiCardMenu);
    m_MnuMulit_CardControls->setObjectName(QStringLiteral("MnuMulit_CardControls"));
    m_menus->fill(m_MnuMulit_CardControls, PopupChooser::MultiCardMenu);

    // Entries of the bar itself, which start programs or windows.
    for (const QString &name : { QStringLiteral("内置卡查"), QStringLiteral("记事本") }) {
        if (QAction *action = m_menus->action(name)) {
            bar->addAction(action);
            // Recorded for refreshControls, which looks up each entry's command by the action's
            // object name.
            m_barCommands.push_back(action);
        }
    }

    QMenu *settings = bar->addMenu(QStringLiteral("设置"));
    QAction *options = settings->addAction(QStringLiteral("选项设置"));
    options->setObjectName(QStringLiteral("mnu_options"));
    connect(options, &QAction::triggered, this, [this] {
        // A modal dialog on the stack; its shortcut page starts from the current command shortcuts
        // combined with the stored ones.
        frmset window(m_s.settings, m_s.folder, m_s.prompts, this, this);
        window.addShortcutPage(shortcutBindings(m_s.settings.shortcuts));
        window.exec();
    });
    QAction *skins = settings->addAction(QStringLiteral("更换皮肤"));
    skins->setObjectName(QStringLiteral("mnu_skins"));
    connect(skins, &QAction::triggered, this, [this] {
        // Shown window-modal without blocking; the window, as its parent, owns it.
        auto *window = new FormSkins(m_s.settings, m_s.folder, m_s.prompts, this);
        window->setModal(true);
        window->show();
    });

    QMenu *help = bar->addMenu(QStringLiteral("帮助"));
    QAction *about = help->addAction(QStringLiteral("关于VKA"));
    about->setObjectName(QStringLiteral("mnu_about"));
    connect(about, &QAction::triggered, this, [this] {
        FrmAbout window(ProgramInfo::VersionText, m_dataVersion, m_s.folder.describe(), this);
        window.exec();
    });
    // The tutorial entry has no action.
    help->addAction(QStringLiteral("使用教程"))->setEnabled(false);

    // One "发言" menu: the custom phrases first, then the commands registered under it.
    QMenu *say = bar->addMenu(SayMenu);
    // Created before fill, so the phrase submenu comes first in "发言".
    m_mnu_words_Z = say->addMenu(QStringLiteral("自定语"));
    m_mnu_words_Z->setObjectName(QStringLiteral("mnu_words_Z"));
    m_menus->fill(say, SayMenu);
}

bool frmmain::popUp(const QString &path, const QPoint &globalPos)
{
    if (path.isEmpty())
        return false;
    // Two menus are held here directly; all other paths are looked up in MenuBuilder.
    QMenu *menu = path == PopupChooser::PhraseMenu ? m_mnu_words_Z
        : path == PopupChooser::MultiCardMenu      ? m_MnuMulit_CardControls
                                                   : m_menus->popup(path);
    // Reports false when the path has no menu or the menu has no entries, so nothing empty pops
    // up.
    if (!menu || menu->actions().isEmpty())
        return false;
    menu->popup(globalPos);
    return true;
}

void frmmain::gesture(const QString &name)
{
    // Gestures without a registered command do nothing.
    if (m_commands.find(name))
        m_commands.run(name);
}

void frmmain::UpMenu(const QStringList &customPhrases)
{
    // At least one entry is kept. For example, 3 phrases with 5 existing entries removes the last
    // two; 0 phrases leaves one blank, disabled entry.
    const qsizetype wanted = qMax<qsizetype>(1, customPhrases.size());
    while (m_mnuwords.size() < wanted) {
        const QString command = QStringLiteral("mnuwords(%1)").arg(m_mnuwords.size());
        QAction *entry = m_mnu_words_Z->addAction(QString());
        entry->setObjectName(QStringLiteral("mnuwords%1").arg(m_mnuwords.size()));
        // The index is fixed when the entry is created; entries are only ever added or removed at
        // the end, so entry i always runs mnuwords(i).
        connect(entry, &QAction::triggered, this, [this, command] { m_commands.run(command); });
        m_mnuwords.append(entry);
    }
    while (m_mnuwords.size() > wanted)
        delete m_mnuwords.takeLast();
    for (qsizetype i = 0; i < m_mnuwords.size(); ++i) {
        m_mnuwords[i]->setText(i < customPhrases.size() ? customPhrases[i] : QString());
        // The phrase's command reads the phrase list when it runs.
        m_mnuwords[i]->setEnabled(i < customPhrases.size() && m_commands.find(QStringLiteral("mnuwords(%1)").arg(i)));
    }
}

void frmmain::setInfoPanelFloating(bool floating)
{
    m_infoFloating = floating;
    m_floating->setEnabled(floating);
    // When the panel is fixed, the log loses the panel's height plus InfoGap, so the panel fits
    // below it.
    const int logHeight = floating ? LogHeight : LogHeight - FloatingCardInfo::PanelHeight - InfoGap;
    TableScaling::place(m_TXT_info, QRect(LogLeft, LogTop, LogWidth, logHeight));
    placeInfoPanel();
}

ShortcutBindings frmmain::shortcutBindings(const QMap<QString, QString> &stored) const
{
    ShortcutBindings bindings;
    for (int i = 0; i < RecentDecks::Capacity; ++i)
        bindings.reserve(m_mnu_hd[i]->shortcut(), QStringLiteral("历史卡组"));
    for (const TableCommand &command : m_commands.all())
        bindings.add(command.name, command.caption, command.shortcut);
    // Stored bindings are loaded last, so they override the commands' default shortcuts.
    bindings.load(stored);
    return bindings;
}

void frmmain::setShortcuts(const QMap<QString, QString> &stored)
{
    const ShortcutBindings bindings = shortcutBindings(stored);
    for (const ShortcutBindings::Command &command : bindings.all())
        m_menus->setShortcut(command.name, command.key);
}

void frmmain::setStatusBarHidden(bool hidden)
{
    m_TXT_TP->setHidden(hidden);
    // The multi-card menu is on the bar only while the status bar is hidden.
    m_MnuMulit_CardControls->menuAction()->setVisible(hidden);
}

void frmmain::placeInfoPanel()
{
    if (m_infoFloating) {
        const QPoint at = m_floating->panelPosition();
        TableScaling::place(m_infoPanel, QRect(at, QSize(FloatingCardInfo::PanelWidth, FloatingCardInfo::PanelHeight)));
        // Whether the floating panel is visible follows m_floating's own state.
        m_infoPanel->setVisible(m_floating->panelShown());
    } else {
        // Fixed below the log, its bottom where the log's full height ends.
        TableScaling::place(m_infoPanel,
            QRect(LogLeft, LogTop + LogHeight - FloatingCardInfo::PanelHeight, FloatingCardInfo::PanelWidth,
                FloatingCardInfo::PanelHeight));
        m_infoPanel->show();
    }
    // Raised so the panel is drawn above the log and any other overlapping control.
    m_infoPanel->raise();
}

void frmmain::closeEvent(QCloseEvent *event)
{
    // The window never closes itself; whoever receives leaveRequested decides what happens.
    event->ignore();
    emit leaveRequested();
}

void frmmain::backToWelcome()
{
    // InputF5 is held true during reset. If it is already set, the reset is skipped, but
    // leaveRequested is still emitted.
    if (!m_ops.InputF5) {
        m_ops.InputF5 = true;
        m_ops.reset();
        m_ops.InputF5 = false;
    }
    emit leaveRequested();
}

void frmmain::showDeckError()
{
    // Created once and reused; GetInfo reloads the report from the deck each time.
    if (!m_deckError)
        m_deckError = new FormDeckError(m_s.deck, this);
    m_deckError->GetInfo();
    m_deckError->setWindowModality(Qt::WindowModal);
    // open() is window-modal but returns at once, so the caller is not blocked.
    m_deckError->open();
}

bool frmmain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter
        && (watched == m_infoPanel->TXT_cardeffect() || watched == m_infoPanel->TXT_cardeffect()->viewport())) {
        m_s.table.hintText = QStringLiteral("按回车发送卡片说明");
        m_s.table.notify();
    }
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        // The controls whose right button or Enter key does more than their look tells.
        QString hint;
        if (watched == m_cmdlp[1] || watched == m_cmdlp[2])
            hint = QStringLiteral("右键快捷LP操作菜单");
        else if (watched == m_TXT_LP)
            hint = QStringLiteral("调整LP输入此处，回车默认为减LP");
        else if (m_txtLPControl && (watched == m_txtLPControl || watched == m_txtLPControl->viewport()))
            hint = QStringLiteral("聊天请输入这里，完后按回车");
        else if (watched == m_imgturnend)
            hint = QStringLiteral("右点是阶段宣言");
        else if (watched == m_imgview)
            hint = QStringLiteral("右点是自定语");
        // MouseMove fires over and over; the model is only notified when the hint actually
        // changes.
        if (!hint.isEmpty() && m_s.table.hintText != hint) {
            m_s.table.hintText = hint;
            m_s.table.notify();
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched == m_txtLPControl && isEnter(key)) {
            // Ctrl+Enter alone breaks the line; Enter, Shift+Enter and Ctrl+Shift+Enter send.
            const Qt::KeyboardModifiers held = key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
            if (held == Qt::ControlModifier) {
                m_txtLPControl->insertPlainText(QStringLiteral("\n"));
                return true;
            }
            m_commands.enterText(QStringLiteral("txtLPControl"), m_txtLPControl->toPlainText());
            return true;
        }
        if (watched == m_infoPanel->TXT_cardeffect() && isEnter(key)) {
            // The box keeps bare line feeds; the text goes out with the CR LF it was shown with.
            m_commands.enterText(QStringLiteral("TXT_cardeffect"),
                m_infoPanel->TXT_cardeffect()->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
            return true;
        }
        // Key presses other than the Enter cases above go straight to the base filter.
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        for (const auto &[button, name] : m_commandButtons) {
            if (button == watched) {
                // For example, a right press on the "+" button opens
                // PopupChooser::forControl("cmdlp(1)"). The press then still goes on to the base
                // filter.
                popUp(PopupChooser::forControl(name), static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
                break;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmmain::refresh()
{
    m_view->refresh();
    refreshControls();
    const TableModel &t = m_s.table;
    // The info panel shows whatever card the model's info currently holds.
    m_infoPanel->setCard(t.info.text, t.info.note, t.info.picture, t.info.card);
}

void frmmain::refreshLog() const
{
    // Cleared first, so any later logChanged queues a new refresh.
    m_logPending = false;
    m_TXT_info->follow(m_s.table.logText());
}

void frmmain::refreshControls()
{
    const TableModel &t = m_s.table;
    // Each box is rewritten only when it differs from the model. This keeps the caret of text
    // being typed, and avoids firing textChanged only to write the same text back into the model.
    if (m_txtLPO->text() != t.ownLifePoints)
        m_txtLPO->setText(t.ownLifePoints);
    if (m_TXT_LP->text() != t.lifePointBox)
        m_TXT_LP->setText(t.lifePointBox);
    if (m_txtLPControl->toPlainText() != t.chatBox)
        m_txtLPControl->setPlainText(t.chatBox);
    m_TXT_TP->setStatusText(t.statusText);
    m_TXT_TP->setInsetPanel(t.opponentPhasePanel);
    m_TXT_TP->setPhases(t.boldPhase, t.phaseEnabled);
    for (int phase = 0; phase < TableModel::PhaseCount; ++phase) {
        QFont font = m_PhaseBu[phase]->font();
        // Only the model's boldPhase button is bold; the others are reset to normal.
        font.setBold(phase == t.boldPhase);
        m_PhaseBu[phase]->setFont(font);
    }
    // A button without a command would do nothing: it stays disabled until one is registered.
    for (const auto &[button, name] : m_commandButtons) {
        const TableCommand *command = m_commands.find(name);
        button->setEnabled(command && command->isEnabled());
    }
    // The bar's own entries open no menu that could refresh them.
    for (QAction *action : m_barCommands) {
        const TableCommand *command = m_commands.find(action->objectName());
        action->setEnabled(command && command->isEnabled());
    }

    const QStringList &decks = m_recentDecks.names();
    for (int i = 0; i < RecentDecks::Capacity; ++i) {
        m_mnu_hd[i]->setText(i < decks.size() ? decks[i] : QString());
        // Entry i shows deck name i and is visible only while that many names exist.
        m_mnu_hd[i]->setVisible(i < decks.size());
    }
}
