#include "app/VarkonaApp.h"
#include "common/TextHelpers.h"

#include "core/DataFiles.h"
#include "core/ProgramInfo.h"
#include "core/Prompts.h"
#include "core/SkinPicture.h"
#include "core/ui/FormDebug.h"
#include "core/ui/frmCardSearch.h"
#include "core/ui/frmSplash.h"
#include "link/ChatPicker.h"
#include "link/DirectLink.h"
#include "link/ui/FormWelcome.h"
#include "link/ui/Frmnet.h"
#include "link/ui/frmQQhwnd.h"
#include "records/DuelRecords.h"
#include "records/ReplayCommands.h"
#include "records/ui/frmReplay.h"
#include "table/ui/TableWindowHost.h"
#include "table/ui/frmmain.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

VarkonaApp::VarkonaApp(ProgramFolder folder, Prompts &prompts, QStringList arguments, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_prompts(prompts)
    , m_arguments(std::move(arguments))
    , m_commandLine(CommandLine::parse(m_arguments))
    , m_startup(m_folder, prompts)
{ }

VarkonaApp::~VarkonaApp() = default;

bool VarkonaApp::start()
{
    if (!m_commandLine.error.isEmpty()) {
        m_prompts.message(m_commandLine.error);
        return false;
    }
    if (!m_startup.run())
        return false;
    StartupData &data = m_startup.data();
    m_session = std::make_unique<DuelSession>(m_folder, DuelData { data.cards, data.forbidden }, m_prompts, m_dialogs);
    m_session->setAttackPhrases(data.attackPhrases);
    m_session->reader().chatLost = [this] { chatLost(); };
    m_session->deck().keepResponsive = [] { QApplication::processEvents(); };
    // The saves' and report's commands must be there before the window builds its menus.
    DuelRecords &records = DuelRecords::attach(*m_session);
    ReplayCommands::attach(*m_session).show = [this](const QString &path) { showReplay(path); };

    LoadSettings(m_session->settings(), m_folder);
    m_window = std::make_unique<frmmain>(
        m_session->services(), m_session->operations(), m_session->commands(), m_recentDecks, data.DataVersion);
    auto *loadTip = new QLabel(m_window.get());
    loadTip->setObjectName(QStringLiteral("LoadSaveTip"));
    loadTip->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid gray; padding: 8px; }"));
    loadTip->hide();
    records.showTip = [loadTip](const QString &tip) {
        loadTip->setText(tip);
        loadTip->adjustSize();
        const QWidget *window = loadTip->parentWidget();
        loadTip->move((window->width() - loadTip->width()) / 2, (window->height() - loadTip->height()) / 2);
        loadTip->setVisible(!tip.isEmpty());
        // Loading holds the event loop; paint the tip now.
        if (!tip.isEmpty())
            loadTip->repaint();
    };
    m_window->view()->setDropActions(&m_session->drops());
    m_dialogs.setParentWindow(m_window.get());
    auto *host = new TableWindowHost(m_session->windows(), m_window.get());
    // Skin pictures are taken from the skin of the start; a new choice waits for the next one.
    m_skin = m_session->settings().DefaultSkin;
    host->setSkin(m_folder, m_skin);
    openCoreWindows();
    m_dialogs.setDeck(&m_session->deck());
    m_window->setWindowIcon(FormWelcome::icon());
    connect(m_window.get(), &frmmain::leaveRequested, this, &VarkonaApp::leaveTable);
    createLink();
    createChatLink();
    if (!formLoad())
        return false;
    QString error;
    if (!SaveSettings(m_session->settings(), m_folder, &error))
        m_session->runLog().write(QStringLiteral("设置保存失败：") + error);
    ApplySettings(m_session->settings(), m_folder, m_window.get());
    m_window->hide();

    if (!m_commandLine.deck.isEmpty())
        m_session->loader().reload(m_commandLine.deck);
    if (m_commandLine.trial)
        startTrial();
    else if (m_commandLine.listenPort != 0 || !m_commandLine.connectHost.isEmpty())
        linkFromCommandLine();
    return true;
}

// The table window's load routine: every step guards itself; only a missing data file ends
// the program.
bool VarkonaApp::formLoad()
{
    frmSplash &splash = m_startup.splash();
    QApplication::processEvents();
    splash.showAndPaint();

    m_session->operations().InputF5 = false;
    m_session->operations().dealing = false;
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->clear();
    m_window->hide();
    m_window->setWindowTitle(QStringLiteral("TessaraVarkona Version ") + ProgramInfo::VersionText + QLatin1Char(' '));
    m_session->table().setLogText(QString());

    m_session->runLog().setEnabled(RunLog::requested(m_arguments));
    m_session->runLog().write(QStringLiteral("开启VKA，系统文件校验"));
    m_session->runLog().write(m_folder.describe());
    QFile::remove(m_folder.path(QStringLiteral("/data/TempSave.txt")));
    DataFiles::cfilemk(m_folder.path(QStringLiteral("/data/diyimg/")));
    DataFiles::cfilemk(m_folder.path(QStringLiteral("/data/deck/")));
    for (const char *required : { "/data/forbid.dll", "/data/allcards.dll", "/data/config.dll", "/data/sysdata.dll" }) {
        if (!DataFiles::cfileac(m_folder.path(QString::fromLatin1(required)), m_session->runLog(), m_prompts)) {
            splash.hide();
            return false;
        }
    }
    m_session->runLog().write(QStringLiteral("读取卡片资料库，初始化攻击自定义语"));
    m_session->runLog().write(QStringLiteral("VKA系统初始化"));
    m_session->operations().NewTable();
    m_session->runLog().write(QStringLiteral("VKA正在为你准备决斗盘"));

    QApplication::processEvents();
    splash.hide();
    QApplication::processEvents();
    m_welcome = std::make_unique<FormWelcome>([this] { return m_session->loader().SelectedDeckName(); });
    connect(m_welcome.get(), &FormWelcome::trialClicked, this, &VarkonaApp::startTrial);
    connect(m_welcome.get(), &FormWelcome::directLinkClicked, this, &VarkonaApp::startDirectLink);
    connect(m_welcome.get(), &FormWelcome::deckManagerClicked, this, &VarkonaApp::openDeckManager);
    connect(m_welcome.get(), &FormWelcome::chatBattleClicked, this, &VarkonaApp::startChat);
    connect(m_welcome.get(), &FormWelcome::closing, this, &VarkonaApp::closeWelcome);
    if (!m_commandLine.trial && m_commandLine.listenPort == 0 && m_commandLine.connectHost.isEmpty())
        showWelcome();
    m_window->setStatusBarHidden(m_session->settings().switchOn(10));
    return true;
}

// The table's entries that open windows of the lower layers, beside the table.
void VarkonaApp::openCoreWindows()
{
    TableWindowOpeners &openers = m_session->windows().openers;
    openers.cardSearch = [this] {
        const Settings &settings = m_session->settings();
        auto *window = new frmCardSearch(m_session->cards(), m_folder, m_skin, settings.CardImagePath, m_window.get());
        if (const auto &showText = m_session->windows().openers.cardText)
            window->showText = showText;
        window->show();
    };
    openers.console = [this] {
        CommandConsole console(m_prompts, [this](const QString &line) { m_session->reader().WithHistory(line); });
        auto *window = new FormDebug(std::move(console), m_session->table().logText(), m_session->history().RoleMark,
            m_folder, m_skin, m_window.get());
        window->show();
    };
}

void VarkonaApp::createLink()
{
    m_linkWindow = std::make_unique<Frmnet>(m_session->link(), m_session->out(), m_prompts,
        [this] { return SkinPicture(m_folder, m_session->settings().DefaultSkin, QStringLiteral("ModeSet")); });
    m_linkWindow->setWindowIcon(FormWelcome::icon());
    connect(m_linkWindow.get(), &Frmnet::showTable, m_window.get(), &QWidget::show);
    connect(m_linkWindow.get(), &Frmnet::hideTable, m_window.get(), &QWidget::hide);
    connect(m_linkWindow.get(), &Frmnet::backToWelcome, this, &VarkonaApp::showWelcome);
    connect(m_window.get(), &frmmain::reconnectRequested, &m_session->link(), &DirectLink::ReConn);
    connect(&m_session->link(), &DirectLink::flashTable, this, [this] { QApplication::alert(m_window.get()); });
    connect(&m_session->out(), &OutgoingPath::netStateChanged, this, [this](const QString &text) {
        if (QLabel *label = m_window->NetWrok()) {
            label->setText(text);
            label->adjustSize();
        }
    });
}

// The chat-window link. This system offers no other application's windows to drive: the chat
// link gets no desktop, and its window says so.
void VarkonaApp::createChatLink()
{
    ChatLink &chat = m_session->chat();
    m_chatPicker = std::make_unique<ChatPicker>(chat, m_folder, m_prompts);
    m_chatWindow = std::make_unique<frmQQhwnd>(*m_chatPicker);
    connect(m_chatPicker.get(), &ChatPicker::back, this, &VarkonaApp::showWelcome);
    connect(&chat, &ChatLink::showTable, m_window.get(), &QWidget::showNormal);
    connect(&chat, &ChatLink::hideTable, m_window.get(), &QWidget::hide);
    connect(&chat, &ChatLink::showPicker, this, [this] {
        if (m_window->isVisible())
            m_window->showMinimized();
        m_chatWindow->show();
    });
    connect(&chat, &ChatLink::roleShown, this, [this](int role) {
        m_window->C1()->setVisible(role >= 0);
        if (role >= 0)
            m_window->C1()->setCurrentIndex(role);
    });
    connect(&chat, &ChatLink::captionChanged, m_window.get(), &QWidget::setWindowTitle);
    connect(m_window.get(), &frmmain::reconnectRequested, &chat, &ChatLink::ReConn);
    if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        chat.clipboardText = [clipboard] { return clipboard->text(); };
        chat.setClipboardText = [clipboard](const QString &text) { clipboard->setText(text); };
        connect(clipboard, &QClipboard::dataChanged, &chat, &ChatLink::clipboardChanged);
    }
}

void VarkonaApp::setMode(TransportMode mode)
{
    m_session->setTransportMode(mode);
    // "QQ相关" belongs to the chat-window mode.
    for (QAction *menu : m_window->menuBar()->actions())
        if (menu->text() == QStringLiteral("QQ相关"))
            menu->setVisible(mode == TransportMode::ChatWindow);
    // In chat-window mode the log is copied from the chat display, which would refill it.
    m_window->Command5()->setVisible(mode != TransportMode::ChatWindow);
}

void VarkonaApp::showWelcome()
{
    if (!m_welcomeLoaded) {
        m_welcomeLoaded = true;
        m_session->runLog().write(QStringLiteral("禁限卡表检查。"));
    }
    setMode(TransportMode::Trial);
    m_welcome->show();
}

void VarkonaApp::deckCheck()
{
    m_session->loader().reload(m_session->loader().SelectedDeckName());
    if (m_session->loader().DeckAccepted() && !m_session->loader().SelectedDeckName().isEmpty()) {
        m_recentDecks.record(m_session->loader().SelectedDeckName());
        m_session->table().notify();
    }
    if (m_session->deck().pile(WorkingDeck::Main).Count() == 0) {
        m_prompts.message(QStringLiteral("你还未选择卡组"));
        m_session->table().appendLog(CrLf + QStringLiteral("当前未选择任何卡组"));
    }
    m_welcome->hide();
    m_window->hide();
}

void VarkonaApp::startTrial()
{
    deckCheck();
    setMode(TransportMode::Trial);
    m_welcome->hide();
    m_window->show();
    m_session->table().setLogText(CrLf + QStringLiteral("当前未选择任何模式"));
}

void VarkonaApp::startDirectLink()
{
    deckCheck();
    setMode(TransportMode::Direct);
    m_welcome->hide();
    m_linkWindow->show();
}

void VarkonaApp::openDeckManager()
{
    m_welcome->hide();
    m_window->hide();
    setMode(TransportMode::Trial);
    // On its own; closing it leads back here.
    m_session->windows().openers.deckManager([this] { showWelcome(); });
}

void VarkonaApp::startChat()
{
    deckCheck();
    setMode(TransportMode::ChatWindow);
    m_welcome->hide();
    m_chatWindow->show();
}

void VarkonaApp::linkFromCommandLine()
{
    startDirectLink();
    if (m_commandLine.listenPort != 0)
        m_linkWindow->listen(m_commandLine.listenPort, m_commandLine.nick);
    else
        m_linkWindow->connectTo(m_commandLine.connectHost, m_commandLine.connectPort, m_commandLine.nick);
}

void VarkonaApp::chatLost()
{
    m_prompts.message(QStringLiteral("您的QQ可能已经断线，VKA即将关闭"));
    m_session->out().CloseAnnouncement();
    // Timers stopped and the chat's controls enabled before the program ends.
    m_session->chat().endNow();
    emit finished();
}

void VarkonaApp::leaveTable()
{
    m_session->out().CloseAnnouncement();
    if (transportMode() == TransportMode::Direct)
        m_session->link().takeDown();
    else if (transportMode() == TransportMode::ChatWindow)
        m_session->chat().takeDown();
    showWelcome();
    m_session->loader().removeTempSave();
    QString error;
    if (!SaveSettings(m_session->settings(), m_folder, &error))
        m_prompts.message(QStringLiteral("设置无法保存：") + error);
    m_session->windows().closeAll();
    m_window->hide();
}

void VarkonaApp::closeWelcome()
{
    m_session->chat().takeDown();
    if (m_session->settings().switchOn(6) && !m_session->loader().SelectedDeckName().isEmpty()) {
        m_session->settings().DefaultSetName = m_session->loader().SelectedDeckName();
        QString error;
        if (!SaveSettings(m_session->settings(), m_folder, &error))
            m_prompts.message(QStringLiteral("设置无法保存：") + error);
    }
    emit finished();
}

void VarkonaApp::showReplay(const QString &path)
{
    StartupData &data = m_startup.data();
    auto *window = new frmReplay(data.cards, data.forbidden, m_folder, m_window.get());
    QString error;
    if (!window->open(path, &error)) {
        delete window;
        m_prompts.message(QStringLiteral("无法读取战报：") + error);
        return;
    }
    window->show();
}
