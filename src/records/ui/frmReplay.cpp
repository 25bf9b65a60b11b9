#include "records/ui/frmReplay.h"

#include "common/Twips.h"
#include "table/FloatingCardInfo.h"
#include "table/TableGeometry.h"
#include "table/ui/TableView.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Where the table window keeps its log; the replay's log lies there too.
constexpr int LogLeft = 10920;
constexpr int LogTop = 120;
constexpr int LogWidth = 4275;
constexpr int LogHeight = 9200;

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmReplay::frmReplay(CardDatabase &cards, const ForbiddenList &forbidden, const ProgramFolder &folder, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_replay(cards, forbidden, folder)
    , m_shown(cards, forbidden, folder)
    , m_floating(new FloatingCardInfo(m_shown.table, m_shown.ops, cards, this))
{
    setObjectName(QStringLiteral("frmReplay"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("观看战报"));
    createControls();
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (!m_replay.forward())
            setPlaying(false);
        refresh();
    });
    m_timer.setInterval(int(1000 / Speeds[1]));
    refresh();
}

frmReplay::~frmReplay() = default;

void frmReplay::createControls()
{
    auto *table = new QWidget(this);
    table->setFixedSize(Twips::size(TableGeometry::WindowWidth, TableGeometry::WindowHeight));
    m_view = new TableView(m_shown.services(), m_shown.ops, *m_floating, table);
    m_view->move(0, 0);
    m_log = new QListWidget(table);
    m_log->setObjectName(QStringLiteral("lstLog"));
    m_log->setGeometry(Twips::rect(LogLeft, LogTop, LogWidth, LogHeight));
    m_log->setWordWrap(true);
    m_log->setSelectionMode(QAbstractItemView::SingleSelection);
    // A sentence clicked in the log shows the table right after it.
    connect(m_log, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { seek(m_log->row(item) + 1); });

    m_first = button(QStringLiteral("cmdFirst"), QStringLiteral("开头"), this);
    m_back = button(QStringLiteral("cmdBack"), QStringLiteral("后退"), this);
    m_play = button(QStringLiteral("cmdPlay"), QStringLiteral("播放"), this);
    m_forward = button(QStringLiteral("cmdForward"), QStringLiteral("前进"), this);
    m_last = button(QStringLiteral("cmdLast"), QStringLiteral("末尾"), this);
    connect(m_first, &QPushButton::clicked, this, [this] { seek(0); });
    connect(m_back, &QPushButton::clicked, this, [this] { seek(m_replay.position() - 1); });
    connect(m_forward, &QPushButton::clicked, this, [this] { seek(m_replay.position() + 1); });
    connect(m_last, &QPushButton::clicked, this, [this] { seek(m_replay.count()); });
    connect(m_play, &QPushButton::clicked, this, [this] { setPlaying(!playing()); });

    m_speed = new QComboBox(this);
    m_speed->setObjectName(QStringLiteral("cboSpeed"));
    for (double speed : Speeds)
        m_speed->addItem(QStringLiteral("每秒%1句").arg(speed));
    m_speed->setCurrentIndex(1);
    connect(m_speed, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && index < int(std::size(Speeds)))
            m_timer.setInterval(int(1000 / Speeds[index]));
    });

    m_turns = new QComboBox(this);
    m_turns->setObjectName(QStringLiteral("cboTurn"));
    m_turns->setMinimumContentsLength(10);
    connect(m_turns, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < m_replay.turnEnds().size())
            seek(m_replay.turnEnds().at(index).position);
    });

    m_position = new QLabel(this);
    m_position->setObjectName(QStringLiteral("lblPosition"));
    m_position->setMinimumWidth(m_position->fontMetrics().horizontalAdvance(QStringLiteral("第 00000 / 00000 句")));

    // The table shows only the opponent's life points in a box of its own.
    m_life = new QLabel(this);
    m_life->setObjectName(QStringLiteral("lblLife"));

    auto *controls = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *> { m_first, m_back, m_play, m_forward, m_last })
        controls->addWidget(w);
    controls->addSpacing(12);
    controls->addWidget(new QLabel(QStringLiteral("速度"), this));
    controls->addWidget(m_speed);
    controls->addSpacing(12);
    controls->addWidget(new QLabel(QStringLiteral("跳到"), this));
    controls->addWidget(m_turns);
    controls->addStretch();
    controls->addWidget(m_life);
    controls->addSpacing(12);
    controls->addWidget(m_position);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(table);
    layout->addLayout(controls);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool frmReplay::open(const QString &path, QString *error)
{
    setPlaying(false);
    if (!m_replay.loadFile(path, error))
        return false;
    setWindowTitle(QStringLiteral("观看战报 - ") + QFileInfo(path).fileName());
    m_log->clear();
    for (const Replay::Entry &entry : m_replay.entries())
        m_log->addItem(entry.text);
    m_turns->clear();
    for (const Replay::TurnEnd &end : m_replay.turnEnds())
        m_turns->addItem(QStringLiteral("第%1回合结束").arg(end.turn));
    refresh();
    return true;
}

void frmReplay::seek(int position)
{
    m_replay.seek(position);
    refresh();
}

void frmReplay::setPlaying(bool on)
{
    // Play from the start once the end was reached.
    if (on && m_replay.position() >= m_replay.count())
        m_replay.seek(0);
    if (on)
        m_timer.start();
    else
        m_timer.stop();
    m_play->setText(on ? QStringLiteral("暂停") : QStringLiteral("播放"));
    refresh();
}

void frmReplay::refresh()
{
    m_replay.fill(m_shown.table);
    m_view->refresh();
    const int at = m_replay.position();
    // The sentence just replayed is the one highlighted; none before the first.
    if (at > 0 && at <= m_log->count()) {
        m_log->setCurrentRow(at - 1);
        m_log->scrollToItem(m_log->item(at - 1));
    } else {
        m_log->clearSelection();
        m_log->setCurrentRow(-1);
    }
    m_first->setEnabled(at > 0);
    m_back->setEnabled(at > 0);
    m_forward->setEnabled(at < m_replay.count());
    m_last->setEnabled(at < m_replay.count());
    m_play->setEnabled(m_replay.count() > 0);
    m_position->setText(QStringLiteral("第 %1 / %2 句").arg(at).arg(m_replay.count()));
    m_life->setText(
        QStringLiteral("己方LP:%1  对方LP:%2").arg(m_shown.table.ownLifePoints).arg(m_shown.table.opponentLifePoints));
}
