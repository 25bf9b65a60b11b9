#include "link/ui/Frmnet.h"

#include "common/NumberReader.h"
#include "core/Prompts.h"
#include "link/DirectLink.h"
#include "link/OutgoingPath.h"
#include "link/ui/FormWelcome.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace {

constexpr int ProgressTop = 95;

// A port box read as a number; the link refuses what is out of range.
int portIn(const QLineEdit *box)
{
    return int(std::clamp<qint64>(NumberReader::lenient(box->text()), INT_MIN, INT_MAX));
}

} // namespace

Frmnet::Frmnet(
    DirectLink &link, OutgoingPath &out, Prompts &prompts, std::function<QString()> modeSetPicture, QWidget *parent)
    : QWidget(parent)
    , m_link(link)
    , m_out(out)
    , m_prompts(prompts)
    , m_modeSetPicture(std::move(modeSetPicture))
    , m_tabs(new QTabBar(this))
    , m_panels(new QStackedWidget(this))
    , m_progress(new QProgressBar(this))
    , m_timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("Frmnet"));
    setWindowTitle(QStringLiteral("局域网连接"));
    setWindowIcon(FormWelcome::icon());

    m_tabs->setObjectName(QStringLiteral("TabStrip1"));
    m_tabs->addTab(QStringLiteral("作为服务器"));
    m_tabs->addTab(QStringLiteral("作为客户端"));
    m_tabs->setExpanding(false);
    m_panels->setFrameShape(QFrame::StyledPanel);
    m_panels->addWidget(buildServerPanel());
    m_panels->addWidget(buildClientPanel());

    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    QPushButton *command2 = addButton("Command2", QStringLiteral("返回"));

    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(50);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_progress, 1);
    bottom->addWidget(command2);
    auto *tabPage = new QVBoxLayout;
    tabPage->setSpacing(0);
    tabPage->addWidget(m_tabs);
    tabPage->addWidget(m_panels);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(tabPage);
    layout->addLayout(bottom);
    layout->addStretch(1);
    setMinimumWidth(380);

    connect(m_tabs, &QTabBar::currentChanged, this, &Frmnet::chooseTab);
    connect(m_timer1, &QTimer::timeout, this, &Frmnet::tick);
    connect(m_command3, &QPushButton::clicked, this, &Frmnet::startListening);
    connect(m_command4, &QPushButton::clicked, this, [this] { m_link.stop(); });
    connect(command2, &QPushButton::clicked, this, &Frmnet::goBack);
    connect(&m_link, &DirectLink::listeningChanged, this, &Frmnet::showListening);
    connect(&m_link, &DirectLink::showTable, this, &Frmnet::linkUp);
    connect(&m_link, &DirectLink::hideTable, this, &Frmnet::hideTable);
    connect(&m_link, &DirectLink::showLinkWindow, this, &Frmnet::linkWindowWanted);
}

QWidget *Frmnet::buildServerPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("ServerPanel"));
    m_text1 = addLineEdit("Text1");
    m_text1->setReadOnly(true);
    m_text2 = addLineEdit("Text2", QStringLiteral("2583"));
    m_text5 = addLineEdit("Text5");
    m_command3 = addButton("Command3", QStringLiteral("开启监听"));
    m_command4 = addButton("Command4", QStringLiteral("停止监听"));
    m_command4->setEnabled(false);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("本机地址："), m_text1);
    form->addRow(QStringLiteral("监听端口："), m_text2);
    form->addRow(QStringLiteral("我的昵称："), m_text5);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_command3);
    buttons->addWidget(m_command4);
    auto *layout = new QVBoxLayout(panel);
    layout->addLayout(form);
    layout->addLayout(buttons);
    return panel;
}

QWidget *Frmnet::buildClientPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("ClientPanel"));
    m_text3 = addLineEdit("Text3");
    m_text4 = addLineEdit("Text4", QStringLiteral("2583"));
    m_text6 = addLineEdit("Text6");
    QPushButton *command5 = addButton("Command5", QStringLiteral("连接服务器"));
    connect(command5, &QPushButton::clicked, this, &Frmnet::connectToServer);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("服务器地址："), m_text3);
    form->addRow(QStringLiteral("服务器端口："), m_text4);
    form->addRow(QStringLiteral("我的昵称："), m_text6);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(command5);
    auto *layout = new QVBoxLayout(panel);
    layout->addLayout(form);
    layout->addLayout(buttons);
    return panel;
}

QLineEdit *Frmnet::addLineEdit(const char *name, const QString &text)
{
    auto *edit = new QLineEdit(text, this);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

QPushButton *Frmnet::addButton(const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    return button;
}

void Frmnet::tick()
{
    m_progress->setValue(m_progress->value() >= ProgressTop ? 0 : m_progress->value() + 1);
}

void Frmnet::showEvent(QShowEvent *event)
{
    const QString picture = m_modeSetPicture ? m_modeSetPicture() : QString();
    m_picture = picture.isEmpty() ? QPixmap() : QPixmap(picture);
    m_text1->setText(DirectLink::localAddress());
    if (!m_link.ownNickname().isEmpty()) {
        m_text5->setText(m_link.ownNickname());
        m_text6->setText(m_link.ownNickname());
    }
    m_progress->setValue(0);
    if (m_link.listening())
        m_timer1->start();
    QWidget::showEvent(event);
}

void Frmnet::hideEvent(QHideEvent *event)
{
    // Nothing to animate while hidden: no wake-ups during a whole duel.
    m_timer1->stop();
    QWidget::hideEvent(event);
}

void Frmnet::closeEvent(QCloseEvent *event)
{
    m_link.stop();
    emit backToWelcome();
    QWidget::closeEvent(event);
}

void Frmnet::paintEvent(QPaintEvent *event)
{
    if (!m_picture.isNull())
        QPainter(this).drawPixmap(0, 0, m_picture);
    QWidget::paintEvent(event);
}

void Frmnet::chooseTab(int index)
{
    if (m_link.listening() && index == ClientTab) {
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(ServerTab);
        m_prompts.message(QStringLiteral("请先停止监听！"), QStringLiteral("选择错误"));
        return;
    }
    m_panels->setCurrentIndex(index);
}

void Frmnet::startListening()
{
    emit hideTable();
    m_link.listen(portIn(m_text2), m_text5->text());
}

void Frmnet::connectToServer()
{
    m_link.connectTo(m_text3->text(), portIn(m_text4), m_text6->text());
}

void Frmnet::goBack()
{
    hide();
    // The welcome screen sets the mode back to trial play.
    emit backToWelcome();
}

void Frmnet::listen(int port, const QString &nickname)
{
    m_tabs->setCurrentIndex(ServerTab);
    m_text2->setText(QString::number(port));
    m_text5->setText(nickname);
    startListening();
}

void Frmnet::connectTo(const QString &host, int port, const QString &nickname)
{
    m_tabs->setCurrentIndex(ClientTab);
    m_text3->setText(host);
    m_text4->setText(QString::number(port));
    m_text6->setText(nickname);
    connectToServer();
}

void Frmnet::showListening(bool on)
{
    m_command3->setEnabled(!on);
    m_command4->setEnabled(on);
    m_progress->setValue(0);
    if (on && isVisible())
        m_timer1->start();
    else
        m_timer1->stop();
}

void Frmnet::linkUp()
{
    hide();
    emit showTable();
}

void Frmnet::linkWindowWanted()
{
    emit hideTable();
    show();
}
