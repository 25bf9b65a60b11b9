#include "table/ui/frmmain.h"

#include "common/Twips.h"
#include "core/ui/FrmAbout.h"
#include "core/ProgramInfo.h"
#include "core/Settings.h"
#include "core/SkinPicture.h"
#include "core/ui/frmset.h"
#include "decks/ui/FormDeckError.h"
#include "table/ActionHistory.h"
#include "table/ui/CardInfoPanel.h"
#include "table/ui/Card_Box.h"
#include "table/FloatingCardInfo.h"
#include "table/RecentDecks.h"
#include "table/TableGeometry.h"
#include "table/ui/TableStatusBar.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>

// Outside any namespace, as Qt requires; a static library's resources are otherwise dropped.
static void initTableResources()
{
    Q_INIT_RESOURCE(table);
}

namespace {

constexpr int LogLeft = 10920;
constexpr int LogTop = 120;
constexpr int LogWidth = 4275;
constexpr int LogHeight = 7215;
constexpr int InfoGap = 100;

QRect pixels(const QRect &twips)
{
    return Twips::rect(twips.left(), twips.top(), twips.width(), twips.height());
}

QPixmap skinned(const ProgramFolder &folder, const QString &skin, const QString &name, const QString &builtIn)
{
    const QString path = SkinPicture(folder, skin, name);
    QPixmap picture;
    if (path.isEmpty() || !picture.load(path))
        picture.load(builtIn);
    return picture;
}

const QString ButtonStyle = QStringLiteral(
    "QPushButton { color: rgb(240, 214, 140); background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
    "stop:0 rgb(70, 56, 30), stop:1 rgb(30, 24, 12)); border: 1px solid rgb(180, 150, 80); border-radius: 3px; }"
    "QPushButton:hover { border-color: rgb(255, 220, 130); }"
    "QPushButton:pressed { background: rgb(20, 16, 8); }"
    "QPushButton:disabled { color: rgb(120, 110, 90); border-color: rgb(90, 80, 60); }");

const QString CounterStyle = QStringLiteral(
    "QLineEdit { color: black; background: rgb(255, 248, 208); border: 1px solid rgb(128, 80, 0); padding: 0; }");

template <typename W> W *placed(W *widget, const QString &name, int left, int top, int width, int height)
{
    widget->setObjectName(name);
    widget->setGeometry(Twips::rect(left, top, width, height));
    return widget;
}

} // namespace

frmmain::frmmain(
    TableServices services, TableOperations &ops, const RecentDecks &recentDecks, QString dataVersion, QWidget *parent)
    : QMainWindow(parent)
    , m_s(services)
    , m_ops(ops)
    , m_recentDecks(recentDecks)
    , m_dataVersion(std::move(dataVersion))
    , m_floating(new FloatingCardInfo(services.table, ops, services.cards, this))
    , m_table(new QWidget(this))
{
    initTableResources();
    setObjectName(QStringLiteral("frmmain"));
    setWindowTitle(QStringLiteral("TessaraVarkona Version ") + ProgramInfo::VersionText + QLatin1Char(' '));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

    m_table->setObjectName(QStringLiteral("table"));
    m_table->setFixedSize(Twips::size(TableGeometry::WindowWidth, TableGeometry::WindowHeight));
    m_table->setMouseTracking(true);
    m_table->installEventFilter(this);
    setCentralWidget(m_table);

    loadSkin();
    createField();
    createPiles();
    createCounters();
    createControls();
    createMenus();

    // The window reads the report from the working deck, where the operation put it.
    m_ops.showDeckError = [this](const QString &) { showDeckError(); };
    connect(&m_s.table, &TableModel::changed, this, &frmmain::refresh);
    connect(&m_s.table, &TableModel::logChanged, this, &frmmain::refreshLog);
    connect(m_floating, &FloatingCardInfo::panelChanged, this, &frmmain::placeInfoPanel);

    UpMenu(m_s.settings.customPhrases);
    setInfoPanelFloating(m_s.settings.switchOn(Settings::FloatingInfoPanel));
    setStatusBarHidden(m_s.settings.switchOn(Settings::HideStatusBar));
    // A delay of 0 (no settings file yet) would keep the panel from ever showing.
    m_floating->setDelay(qMax(m_s.settings.CardTipTime, Settings::MinCardTipTime));
    refresh();
    refreshLog();

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

frmmain::~frmmain()
{
    m_ops.showDeckError = nullptr;
}

void frmmain::loadSkin()
{
    const QString &skin = m_s.settings.DefaultSkin;
    const QPixmap table
        = skinned(m_s.folder, skin, QStringLiteral("frmmain"), QStringLiteral(":/table/images/table.png"));
    m_cardBack = skinned(m_s.folder, skin, QStringLiteral("CardBack"), QStringLiteral(":/table/images/cardback.png"));
    m_deckStack
        = skinned(m_s.folder, skin, QStringLiteral("DeckStack"), QStringLiteral(":/table/images/deckstack.png"));
    m_blankPile.load(QStringLiteral(":/table/images/blankpile.png"));

    QPalette colours = m_table->palette();
    colours.setColor(QPalette::Window, Qt::black);
    const qreal ratio = devicePixelRatioF();
    QPixmap background = table.scaled(m_table->size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    background.setDevicePixelRatio(ratio);
    colours.setBrush(QPalette::Window, background);
    m_table->setPalette(colours);
    m_table->setAutoFillBackground(true);
}

Card_Box *frmmain::createSlot(bool own, int index)
{
    auto *box = new Card_Box(m_table);
    box->setObjectName((own ? QStringLiteral("CardO%1") : QStringLiteral("CardR%1")).arg(index));
    box->setCardBack(m_cardBack);
    box->hide();
    if (index >= TableModel::FieldSlots && !own)
        return box; // the opponent's hand only shows card backs
    if (own) {
        const auto click = [this, index] { m_ops.clickOwnSlot(index); };
        connect(box, &Card_Box::clicked, this, click);
        connect(box, &Card_Box::rightPressed, this, click);
        connect(box, &Card_Box::doubleClicked, this, click);
        connect(box, &Card_Box::pressed, this, [this] { m_floating->setPressed(true); });
        connect(box, &Card_Box::released, this, [this] { m_floating->setPressed(false); });
        connect(box, &Card_Box::hovered, this, [this, index](Qt::KeyboardModifiers keys) {
            m_floating->overOwnSlot(index, keys.testFlag(Qt::ControlModifier));
        });
    } else {
        const auto click = [this, index] { m_ops.clickOpponentSlot(index); };
        connect(box, &Card_Box::clicked, this, click);
        connect(box, &Card_Box::rightPressed, this, click);
        connect(box, &Card_Box::doubleClicked, this, click);
        connect(box, &Card_Box::hovered, this, [this, index](Qt::KeyboardModifiers keys) {
            m_floating->overOpponentSlot(index, keys.testFlag(Qt::ControlModifier));
        });
    }
    return box;
}

void frmmain::createField()
{
    m_Image1 = placed(new QLabel(m_table), QStringLiteral("Image1"), 1965, 1575, 6855, 5835);
    m_Image1->setScaledContents(true);
    m_Image1->setMouseTracking(true);
    m_Image1->installEventFilter(this);
    for (int i = 0; i < TableModel::FieldSlots; ++i) {
        m_CardR[i] = createSlot(false, i);
        m_CardO[i] = createSlot(true, i);
    }
}

void frmmain::createPiles()
{
    for (int pile = 0; pile < TableModel::PileImages; ++pile) {
        if (pile == TablePiles::OwnSide)
            continue;
        auto *image = new QLabel(m_table);
        image->setObjectName(QStringLiteral("imgStack%1").arg(pile));
        image->setGeometry(pixels(TableGeometry::pileImage(pile)));
        image->setScaledContents(true);
        image->setToolTip(pile == TablePiles::OwnDeck ? QStringLiteral("双击抽卡") : QStringLiteral("双击查看"));
        image->setMouseTracking(true);
        image->installEventFilter(this);
        m_imgStack[pile] = image;
        m_shownPiles[pile].face = TableModel::PileImage::Picture; // forces the first refresh
    }
    // Lies over the deck while it is turned over; clicks fall through to the deck.
    m_LBstack = new QLabel(QStringLiteral("已翻转"), m_table);
    m_LBstack->setObjectName(QStringLiteral("LBstack"));
    m_LBstack->setGeometry(pixels(TableGeometry::pileImage(TablePiles::OwnDeck)));
    m_LBstack->setAlignment(Qt::AlignCenter);
    m_LBstack->setStyleSheet(
        QStringLiteral("QLabel { color: yellow; background: rgba(0, 0, 0, 120); font-weight: bold; }"));
    m_LBstack->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_LBstack->hide();
}

void frmmain::createCounters()
{
    for (int box = 0; box < TableModel::CounterBoxes; ++box) {
        auto *counter = new QLineEdit(m_table);
        counter->setObjectName(QStringLiteral("TXT_counter%1").arg(box));
        counter->setReadOnly(true);
        counter->setAlignment(Qt::AlignCenter);
        counter->setStyleSheet(CounterStyle);
        QFont font = counter->font();
        font.setPixelSize(11);
        font.setBold(true);
        counter->setFont(font);
        counter->hide();
        m_TXT_counter[box] = counter;
    }
}

void frmmain::createControls()
{
    m_LB_help = placed(new QLabel(m_table), QStringLiteral("LB_help"), 3000, 4410, 5600, 330);
    m_LB_help->setAlignment(Qt::AlignCenter);
    m_LB_help->setStyleSheet(QStringLiteral("QLabel { color: rgb(90, 160, 255); }"));

    m_shpOChosen = new QWidget(m_table);
    m_shpOChosen->setObjectName(QStringLiteral("shpOChosen"));
    m_shpOChosen->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_shpOChosen->setAttribute(Qt::WA_StyledBackground);
    m_shpOChosen->setStyleSheet(
        QStringLiteral("#shpOChosen { border: 3px solid rgb(0, 0, 255); background: transparent; }"));
    m_shpOChosen->hide();

    m_TXT_info = placed(new QPlainTextEdit(m_table), QStringLiteral("TXT_info"), LogLeft, LogTop, LogWidth, LogHeight);
    m_TXT_info->setReadOnly(true);
    m_TXT_info->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    m_txtLPControl = placed(new QPlainTextEdit(m_table), QStringLiteral("txtLPControl"), 10890, 7755, 4365, 1095);
    m_txtLPControl->setToolTip(QStringLiteral("聊天,调整生命在此处,按Enter发送,按Ctrl+Enter换行"));
    m_TXT_LP = placed(new QLineEdit(m_table), QStringLiteral("TXT_LP"), 10905, 7425, 2490, 315);
    m_TXT_LP->setToolTip(QStringLiteral("在这里可以输入表达式进行计算"));
    m_txtLPO
        = placed(new QLineEdit(TableModel::StartLifePoints, m_table), QStringLiteral("txtLPO"), 14340, 7425, 915, 315);
    m_txtLPO->setReadOnly(true);
    static const char *const lpCaptions[] = { "=", "+", "-" };
    static const int lpLefts[] = { 14025, 13725, 13425 };
    for (int i = 0; i < 3; ++i) {
        m_cmdlp[i] = placed(new QPushButton(QString::fromLatin1(lpCaptions[i]), m_table),
            QStringLiteral("cmdlp%1").arg(i), lpLefts[i], 7425, 315, 315);
        m_cmdlp[i]->setEnabled(false);
    }
    m_TXT_Rinfo = placed(new QLineEdit(m_table), QStringLiteral("TXT_Rinfo"), 105, 2415, 750, 270);
    m_TXT_Rinfo->setReadOnly(true);
    m_TXT_Rinfo->setStyleSheet(QStringLiteral("QLineEdit { padding: 0; }"));

    static const char16_t *const buttonCaptions[] = { u"查看", u"结束", u"先攻", u"后攻" };
    static const char *const buttonNames[] = { "imgview", "imgturnend", "imgfir", "imgsec" };
    std::array<QPushButton *, 4> buttons {};
    for (int i = 0; i < 4; ++i) {
        buttons[i] = placed(new QPushButton(QString::fromUtf16(buttonCaptions[i]), m_table),
            QString::fromLatin1(buttonNames[i]), 9960, 6195 + 420 * i, 735, 435);
        buttons[i]->setStyleSheet(ButtonStyle);
    }
    m_imgview = buttons[0];
    m_imgturnend = buttons[1];
    m_imgfir = buttons[2];
    m_imgsec = buttons[3];
    m_imgview->setEnabled(false);
    m_imgturnend->setEnabled(false);
    connect(m_imgfir, &QPushButton::clicked, this, [this] { m_ops.StartDuel(true); });
    connect(m_imgsec, &QPushButton::clicked, this, [this] { m_ops.StartDuel(false); });

    m_Command5
        = placed(new QPushButton(QStringLiteral("清空"), m_table), QStringLiteral("Command5"), 14300, 130, 600, 300);
    connect(m_Command5, &QPushButton::clicked, this, [this] { m_s.table.setLogText(QString()); });

    m_C1 = placed(new QComboBox(m_table), QStringLiteral("C1"), 11880, 8895, 1455, 315);
    m_C1->addItems({ QStringLiteral("求战者"), QStringLiteral("挑战者") });
    m_C1->hide();
    connect(m_C1, &QComboBox::activated, this,
        [this](int role) { m_s.history.RoleMark = role == 0 ? QStringLiteral("●") : QStringLiteral("◎"); });

    // The phase buttons stay in their hidden box; the status bar shows the phase.
    m_phaseButtons = placed(new QWidget(m_table), QStringLiteral("PhaseButtons"), 8880, 7080, 1950, 945);
    auto *phaseLabel
        = placed(new QLabel(QStringLiteral("阶段宣言"), m_phaseButtons), QStringLiteral("PhaseX"), 0, 0, 1950, 300);
    phaseLabel->setAlignment(Qt::AlignCenter);
    static const char *const phaseCaptions[] = { "DP", "SP", "M1", "BP", "M2", "EP" };
    for (int i = 0; i < TableModel::PhaseCount; ++i)
        m_PhaseBu[i] = placed(new QPushButton(QString::fromLatin1(phaseCaptions[i]), m_phaseButtons),
            QStringLiteral("PhaseBu%1").arg(i), (i % 3) * 650, 315 + (i / 3) * 315, 650, 315);
    m_phaseButtons->hide();

    m_NetWrok = placed(new QLabel(m_table), QStringLiteral("NetWrok"), 0, 9000, 900, 195);
    m_NetWrok->setStyleSheet(QStringLiteral("QLabel { color: rgb(200, 200, 200); }"));

    m_TXT_TP = new TableStatusBar(m_table);
    m_TXT_TP->setGeometry(Twips::rect(
        0, TableGeometry::WindowHeight - TableStatusBar::Height, TableGeometry::WindowWidth, TableStatusBar::Height));

    m_infoPanel = new CardInfoPanel(m_table);
    m_infoPanel->setDefaultPicture(skinned(m_s.folder, m_s.settings.DefaultSkin, QStringLiteral("IMG_Card"),
        QStringLiteral(":/table/images/cardback.png")));
    m_infoPanel->hide();
    connect(m_infoPanel, &CardInfoPanel::hovered, m_floating, &FloatingCardInfo::overPanel);
}

void frmmain::createMenus()
{
    QMenuBar *bar = menuBar();
    const auto disabled = [](QMenu *menu, const QString &caption) {
        QAction *action = menu->addAction(caption);
        action->setEnabled(false);
        return action;
    };

    QMenu *game = bar->addMenu(QStringLiteral("游戏(&G)"));
    game->setObjectName(QStringLiteral("mnu_game"));
    QAction *restart = game->addAction(QStringLiteral("重新开局"));
    restart->setObjectName(QStringLiteral("mnu_restart"));
    restart->setShortcut(Qt::Key_F5);
    connect(restart, &QAction::triggered, this, [this] { m_ops.restart(); });
    disabled(game, QStringLiteral("重新选择卡组"));
    m_sideDeck = game->addAction(QStringLiteral("副卡组替换"));
    m_sideDeck->setObjectName(QStringLiteral("mnu_sidedeck"));
    QAction *reconnect = game->addAction(QStringLiteral("重新连接"));
    reconnect->setObjectName(QStringLiteral("ReConn"));
    connect(reconnect, &QAction::triggered, this, &frmmain::reconnectRequested);
    game->addSeparator();
    disabled(game, QStringLiteral("读取战局"));
    disabled(game, QStringLiteral("储存战局"));
    disabled(game, QStringLiteral("保存战报"));
    game->addSeparator();
    for (int i = 0; i < 2; ++i) {
        m_whoXG[i] = game->addAction(i == 0 ? QStringLiteral("先攻(一次性)") : QStringLiteral("后攻(一次性)"));
        m_whoXG[i]->setObjectName(QStringLiteral("whoXG%1").arg(i));
        connect(m_whoXG[i], &QAction::triggered, this, [this, i] { m_ops.StartDuel(i == 0); });
    }
    QAction *field = game->addAction(QStringLiteral("己方场地信息统计"));
    field->setObjectName(QStringLiteral("mnu_fieldinfo"));
    connect(field, &QAction::triggered, this, [this] { m_ops.announceField(); });
    game->addSeparator();
    QAction *welcome = game->addAction(QStringLiteral("返回欢迎界面"));
    welcome->setObjectName(QStringLiteral("mnu_welcome"));
    connect(welcome, &QAction::triggered, this, &frmmain::backToWelcome);

    QMenu *history = bar->addMenu(QStringLiteral("历史卡组"));
    history->setObjectName(QStringLiteral("mnu_history"));
    history->menuAction()->setVisible(false);
    for (int i = 0; i < RecentDecks::Capacity; ++i) {
        m_mnu_hd[i] = disabled(history, QString());
        m_mnu_hd[i]->setObjectName(QStringLiteral("mnu_hd%1").arg(i));
        m_mnu_hd[i]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_F1 + i)));
        m_mnu_hd[i]->setVisible(false);
    }

    createMultiCardMenu();

    QAction *cardhall = bar->addAction(QStringLiteral("内置卡查"));
    cardhall->setEnabled(false);
    QAction *notepad = bar->addAction(QStringLiteral("记事本"));
    notepad->setEnabled(false);

    QMenu *settings = bar->addMenu(QStringLiteral("设置"));
    QAction *options = settings->addAction(QStringLiteral("选项设置"));
    options->setObjectName(QStringLiteral("mnu_options"));
    connect(options, &QAction::triggered, this, [this] {
        frmset window(m_s.settings, m_s.folder, m_s.prompts, this, this);
        window.exec();
    });
    disabled(settings, QStringLiteral("更换皮肤"));

    QMenu *help = bar->addMenu(QStringLiteral("帮助"));
    QAction *about = help->addAction(QStringLiteral("关于VKA"));
    about->setObjectName(QStringLiteral("mnu_about"));
    connect(about, &QAction::triggered, this, [this] {
        FrmAbout window(ProgramInfo::VersionText, m_dataVersion, this);
        window.exec();
    });
    help->addAction(QStringLiteral("使用教程"));

    QMenu *say = bar->addMenu(QStringLiteral("发言"));
    m_mnu_words_Z = say->addMenu(QStringLiteral("自定语"));
    m_mnu_words_Z->setObjectName(QStringLiteral("mnu_words_Z"));
}

void frmmain::createMultiCardMenu()
{
    m_MnuMulit_CardControls = menuBar()->addMenu(QStringLiteral("多重卡片操作"));
    m_MnuMulit_CardControls->setObjectName(QStringLiteral("MnuMulit_CardControls"));
    const auto items = [](QMenu *menu, std::initializer_list<const char16_t *> captions) {
        for (const char16_t *caption : captions)
            menu->addAction(QString::fromUtf16(caption))->setEnabled(false);
    };
    const auto counterMenu = [&items](QMenu *menu) {
        items(menu->addMenu(QStringLiteral("指示物操作")), { u"增加", u"减少", u"清空" });
    };
    QMenu *monsters = m_MnuMulit_CardControls->addMenu(QStringLiteral("全部处理怪兽"));
    items(monsters, { u"放回卡组顶端", u"送入墓地", u"除外", u"加入手卡" });
    counterMenu(monsters);
    QMenu *spells = m_MnuMulit_CardControls->addMenu(QStringLiteral("全部处理魔陷"));
    items(spells, { u"放回卡组顶端", u"送往墓地", u"除外", u"加入手卡" });
    counterMenu(spells);
    items(m_MnuMulit_CardControls->addMenu(QStringLiteral("全部处理手牌")), { u"放回卡组顶端", u"送往墓地", u"除外" });
    items(m_MnuMulit_CardControls, { u"左动卡片", u"右动卡片", u"抽卡时给对手确认" });
}

Card_Box *frmmain::CardO(int index) const
{
    if (index >= 0 && index < TableModel::FieldSlots)
        return m_CardO[index];
    const int k = index - TableModel::FieldSlots;
    return k >= 0 && k < int(m_hand.size()) ? m_hand[k] : nullptr;
}

Card_Box *frmmain::CardR(int index) const
{
    if (index >= 0 && index < TableModel::FieldSlots)
        return m_CardR[index];
    const int k = index - TableModel::FieldSlots;
    return k >= 0 && k < int(m_opponentHand.size()) ? m_opponentHand[k] : nullptr;
}

QLabel *frmmain::imgStack(int pile) const
{
    return pile >= 0 && pile < TableModel::PileImages ? m_imgStack[pile] : nullptr;
}

void frmmain::UpMenu(const QStringList &customPhrases)
{
    const qsizetype wanted = qMax<qsizetype>(1, customPhrases.size());
    while (m_mnuwords.size() < wanted) {
        QAction *entry = m_mnu_words_Z->addAction(QString());
        entry->setObjectName(QStringLiteral("mnuwords%1").arg(m_mnuwords.size()));
        entry->setEnabled(false);
        m_mnuwords.append(entry);
    }
    while (m_mnuwords.size() > wanted)
        delete m_mnuwords.takeLast();
    for (qsizetype i = 0; i < m_mnuwords.size(); ++i)
        m_mnuwords[i]->setText(i < customPhrases.size() ? customPhrases[i] : QString());
}

void frmmain::setInfoPanelFloating(bool floating)
{
    m_infoFloating = floating;
    m_floating->setEnabled(floating);
    const int logHeight = floating ? LogHeight : LogHeight - FloatingCardInfo::PanelHeight - InfoGap;
    m_TXT_info->setGeometry(Twips::rect(LogLeft, LogTop, LogWidth, logHeight));
    placeInfoPanel();
}

void frmmain::setStatusBarHidden(bool hidden)
{
    m_TXT_TP->setHidden(hidden);
    m_MnuMulit_CardControls->menuAction()->setVisible(hidden);
}

void frmmain::placeInfoPanel()
{
    if (m_infoFloating) {
        const QPoint at = m_floating->panelPosition();
        m_infoPanel->move(Twips::point(at.x(), at.y()));
        m_infoPanel->setVisible(m_floating->panelShown());
    } else {
        // Fixed below the log, its bottom where the log's full height ends.
        m_infoPanel->move(Twips::point(LogLeft, LogTop + LogHeight - FloatingCardInfo::PanelHeight));
        m_infoPanel->show();
    }
    m_infoPanel->raise();
}

void frmmain::closeEvent(QCloseEvent *event)
{
    event->ignore();
    emit leaveRequested();
}

void frmmain::backToWelcome()
{
    if (!m_ops.InputF5) {
        m_ops.InputF5 = true;
        m_ops.reset();
        m_ops.InputF5 = false;
    }
    emit leaveRequested();
}

void frmmain::showDeckError()
{
    if (!m_deckError)
        m_deckError = new FormDeckError(m_s.deck, this);
    m_deckError->GetInfo();
    m_deckError->setWindowModality(Qt::WindowModal);
    m_deckError->open();
}

bool frmmain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonPress)
        return QMainWindow::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (watched == m_table || watched == m_Image1) {
        if (event->type() == QEvent::MouseMove) {
            const QPoint at = static_cast<QWidget *>(watched)->mapTo(m_table, mouse->position().toPoint());
            m_floating->overTable({ Twips::toTwips(at.x()), Twips::toTwips(at.y()) });
        }
        return false;
    }
    for (int pile = 0; pile < TableModel::PileImages; ++pile) {
        if (watched != m_imgStack[pile])
            continue;
        if (event->type() == QEvent::MouseButtonPress)
            m_ops.clickPile(pile);
        else
            m_floating->overPile(pile, mouse->modifiers().testFlag(Qt::ControlModifier));
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmmain::refresh()
{
    const TableModel &t = m_s.table;
    for (int i = 0; i < TableModel::FieldSlots; ++i) {
        showSlot(m_CardO[i], t.own(i), TableGeometry::ownSlot(i, t.own(i).Statue));
        showSlot(m_CardR[i], t.opponent(i), TableGeometry::opponentSlot(i, t.opponent(i).Statue));
    }
    refreshHands();
    refreshPiles();
    refreshCounters();
    refreshSelection();
    refreshControls();
    m_infoPanel->setCard(t.info.text, t.info.note, t.info.picture);
    if (m_fieldBackground.update(t, m_s.settings.switchOn(Settings::NoFieldBackground), m_s.folder))
        m_Image1->setPixmap(m_fieldBackground.picture().isEmpty() ? QPixmap() : QPixmap(m_fieldBackground.picture()));
}

void frmmain::showSlot(Card_Box *box, const CardSlot &slot, const QRect &twips)
{
    // A card's picture only changes with its number; looking it up touches the disk.
    const QString picture = slot.id == box->state().id ? box->picture() : m_ops.picturePath(slot.id);
    box->setState(slot, picture);
    box->setGeometry(pixels(twips));
    box->setVisible(slot.visible);
}

void frmmain::refreshHands()
{
    TableModel &t = m_s.table; // the opponent's hand cards are only reachable for change
    const auto resize = [this](std::vector<Card_Box *> &boxes, int count, bool own) {
        while (int(boxes.size()) < count) {
            Card_Box *box = createSlot(own, TableModel::FieldSlots + int(boxes.size()));
            // Hand cards lie above the field and below counters, the frame and the log side.
            box->stackUnder(m_TXT_counter[0]);
            boxes.push_back(box);
        }
        while (int(boxes.size()) > count) {
            // The card may be the one whose mouse event is running.
            Card_Box *box = boxes.back();
            boxes.pop_back();
            box->hide();
            box->deleteLater();
        }
    };
    resize(m_hand, t.HandCount(), true);
    for (int k = 1; k <= t.HandCount(); ++k)
        showSlot(m_hand[k - 1], t.own(TableModel::FieldSlots - 1 + k), TableGeometry::handSlot(k, t.HandOffset));
    resize(m_opponentHand, t.opponentHandCount(), false);
    for (int k = 1; k <= t.opponentHandCount(); ++k)
        showSlot(m_opponentHand[k - 1], t.opponentHandCard(k), TableGeometry::opponentHandSlot(k));
}

void frmmain::refreshLog()
{
    const QString &log = m_s.table.logText();
    // The log mostly grows at its end; only the new part is added to the box.
    if (log.startsWith(m_shownLog) && !m_shownLog.isEmpty()) {
        QTextCursor end(m_TXT_info->document());
        end.movePosition(QTextCursor::End);
        end.insertText(log.mid(m_shownLog.size()));
    } else {
        m_TXT_info->setPlainText(log);
    }
    m_shownLog = log;
    m_TXT_info->moveCursor(QTextCursor::End);
    m_TXT_info->ensureCursorVisible();
}

void frmmain::refreshPiles()
{
    const TableModel &t = m_s.table;
    for (int pile = 0; pile < TableModel::PileImages; ++pile) {
        QLabel *image = m_imgStack[pile];
        const TableModel::PileImage &shown = t.pileImages[pile];
        if (!image || (shown.face == m_shownPiles[pile].face && shown.picture == m_shownPiles[pile].picture))
            continue;
        m_shownPiles[pile] = shown;
        switch (shown.face) {
        case TableModel::PileImage::Blank:
            image->setPixmap(m_blankPile);
            break;
        case TableModel::PileImage::Back:
            image->setPixmap(m_deckStack);
            break;
        case TableModel::PileImage::Picture:
            image->setPixmap(QPixmap(shown.picture));
            break;
        }
    }
    m_LBstack->setVisible(t.deckTurnedOver);
}

void frmmain::refreshCounters()
{
    const TableModel &t = m_s.table;
    for (int box = 0; box < TableModel::CounterBoxes; ++box) {
        const bool own = box < TableModel::FieldSlots;
        const int slot = own ? box : box - TableModel::FieldSlots;
        const QRect slotRect = own ? TableGeometry::ownSlot(slot, t.own(slot).Statue)
                                   : TableGeometry::opponentSlot(slot, t.opponent(slot).Statue);
        QLineEdit *counter = m_TXT_counter[box];
        if (counter->text() != t.counters[box])
            counter->setText(t.counters[box]);
        counter->setGeometry(pixels(TableGeometry::counterBox(box, slotRect)));
        // A box shows once used, and never with "0" in it (an emptied zone resets its counter).
        counter->setVisible(t.counterShown[box] && t.counters[box] != QLatin1String("0"));
    }
}

void frmmain::refreshSelection()
{
    const TableModel &t = m_s.table;
    QRect target;
    if (t.CurrentArea >= 0 && t.CurrentArea < TableModel::PileImages)
        target = TableGeometry::pileImage(t.CurrentArea);
    else if (t.CurrentArea == TableModel::OwnSlotArea && t.hasOwnSlot(t.SelectedSlot))
        target = t.SelectedSlot < TableModel::FieldSlots
            ? TableGeometry::ownSlot(t.SelectedSlot, t.own(t.SelectedSlot).Statue)
            : TableGeometry::handSlot(t.SelectedSlot - TableModel::FieldSlots + 1, t.HandOffset);
    else if (t.CurrentArea == TableModel::OpponentSlotArea && t.hasOpponentSlot(t.SelectedSlot))
        target = TableGeometry::opponentSlot(t.SelectedSlot, t.opponent(t.SelectedSlot).Statue);
    m_shpOChosen->setGeometry(pixels(target));
    m_shpOChosen->setVisible(!target.isEmpty());
}

void frmmain::refreshControls()
{
    const TableModel &t = m_s.table;
    if (m_txtLPO->text() != t.ownLifePoints)
        m_txtLPO->setText(t.ownLifePoints);
    const QString opponentLife = QString::number(t.opponentLifePoints);
    if (m_TXT_Rinfo->text() != opponentLife)
        m_TXT_Rinfo->setText(opponentLife);
    m_TXT_TP->setStatusText(t.statusText);
    m_TXT_TP->setInsetPanel(t.opponentPhasePanel);
    m_TXT_TP->setPhases(t.boldPhase, t.phaseEnabled);
    for (int phase = 0; phase < TableModel::PhaseCount; ++phase) {
        m_PhaseBu[phase]->setEnabled(t.phaseEnabled[phase]);
        QFont font = m_PhaseBu[phase]->font();
        font.setBold(phase == t.boldPhase);
        m_PhaseBu[phase]->setFont(font);
    }
    m_LB_help->setText(t.hintText);
    m_imgfir->setEnabled(t.duelButtonsEnabled);
    m_imgsec->setEnabled(t.duelButtonsEnabled);
    for (QAction *once : m_whoXG)
        once->setVisible(t.onceMenusVisible);
    m_sideDeck->setEnabled(t.sideDeckMenuEnabled);

    const QStringList &decks = m_recentDecks.names();
    for (int i = 0; i < RecentDecks::Capacity; ++i) {
        m_mnu_hd[i]->setText(i < decks.size() ? decks[i] : QString());
        m_mnu_hd[i]->setVisible(i < decks.size());
    }
}
