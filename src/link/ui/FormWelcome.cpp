#include "link/ui/FormWelcome.h"

#include "core/ProgramInfo.h"
#include "link/ui/ImageButton.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QUrl>

// The pictures are compiled into this static library; nothing else references them, so they must be
// registered by hand before first use.
static void initWelcomeResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(welcome);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace {

const QString NoDeckText = QStringLiteral("[未选择]");
const QUrl ForumAddress(QStringLiteral("https://forum.varkona.example/"));

// The buttons stand in one column on the right-hand panel of the background picture.
constexpr int ButtonLeft = 396;
constexpr int ButtonTop = 56;
constexpr int ButtonStep = 64;

QPixmap picture(const QString &name)
{
    return QPixmap(QStringLiteral(":/link/images/%1.png").arg(name));
}

} // namespace

FormWelcome::FormWelcome(std::function<QString()> selectedDeckName, QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowCloseButtonHint)
    , m_selectedDeckName(std::move(selectedDeckName))
    , m_label4(new QLabel(this))
    , m_timer1(new QTimer(this))
{
    initWelcomeResources();
    setObjectName(QStringLiteral("FormWelcome"));
    setWindowTitle(QStringLiteral("欢迎使用Varkona ") + ProgramInfo::VersionText);
    setWindowIcon(icon());
    m_background = picture(QStringLiteral("background"));
    setFixedSize(m_background.deviceIndependentSize().toSize());
    // Moving over the background turns every button back to its normal look.
    setMouseTracking(true);

    // The hover pictures Image7, Image8, Image10, Image11 and Image13 belong to these buttons.
    connect(addButton(QStringLiteral("Image1"), QStringLiteral("chat"), 0), &ImageButton::clicked, this,
        &FormWelcome::chatBattleClicked);
    connect(addButton(QStringLiteral("Image3"), QStringLiteral("direct"), 1), &ImageButton::clicked, this,
        &FormWelcome::directLinkClicked);
    connect(addButton(QStringLiteral("Image12"), QStringLiteral("trial"), 2), &ImageButton::clicked, this,
        &FormWelcome::trialClicked);
    connect(addButton(QStringLiteral("Image5"), QStringLiteral("decks"), 3), &ImageButton::clicked, this,
        &FormWelcome::deckManagerClicked);
    connect(addButton(QStringLiteral("Image6"), QStringLiteral("forum"), 4), &ImageButton::clicked, this,
        &FormWelcome::openForum);

    // The deck line sits on the plate drawn in the background, after its "当前卡组：".
    m_label4->setObjectName(QStringLiteral("Label4"));
    m_label4->setGeometry(128, 354, 222, 38);
    m_label4->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    QFont labelFont = m_label4->font();
    // A bold face would load a second CJK font file (about 3.5 MB) for this one line; a
    // larger regular face reads as clearly.
    labelFont.setPixelSize(16);
    m_label4->setFont(labelFont);
    m_label4->setStyleSheet(QStringLiteral("color: #f4f0ff;"));
    m_label4->setAttribute(Qt::WA_TransparentForMouseEvents);
    tick();

    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1000);
    connect(m_timer1, &QTimer::timeout, this, &FormWelcome::tick);
    m_timer1->start();
}

QIcon FormWelcome::icon()
{
    initWelcomeResources();
    return QIcon(QStringLiteral(":/link/images/varkona.png"));
}

ImageButton *FormWelcome::addButton(const QString &name, const QString &pictureName, int row)
{
    auto *button = new ImageButton(name, picture(pictureName), picture(pictureName + QStringLiteral("_hover")), this);
    button->move(ButtonLeft, ButtonTop + row * ButtonStep);
    connect(button, &ImageButton::hovered, this, [this, button] { showHover(button); });
    m_buttons.append(button);
    return button;
}

void FormWelcome::showHover(ImageButton *hovered)
{
    for (ImageButton *button : std::as_const(m_buttons)) {
        if (button == hovered)
            button->showHover();
        else
            button->showBlank();
    }
}

void FormWelcome::openForum()
{
    QDesktopServices::openUrl(ForumAddress);
}

// The label follows the deck by equality: a label that merely contains the name would keep showing
// "Dragons2" after a switch to "Dragons", and would never fall back to "[未选择]".
void FormWelcome::tick()
{
    const QString name = m_selectedDeckName();
    const QString shown = name.isEmpty() ? NoDeckText : name;
    if (m_label4->text() != shown)
        m_label4->setText(shown);
}

void FormWelcome::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
}

void FormWelcome::mouseMoveEvent(QMouseEvent *)
{
    showHover(nullptr);
}

// The screen comes back after a duel or the deck manager with the mouse elsewhere.
void FormWelcome::showEvent(QShowEvent *)
{
    showHover(nullptr);
}

void FormWelcome::closeEvent(QCloseEvent *event)
{
    emit closing();
    event->accept();
}
