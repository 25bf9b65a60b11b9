#include "diymaker/ui/Form2.h"

#include "diymaker/CardEntry.h"
#include "diymaker/MakerSettings.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

Form2::Form2(CardEntry &entry, MakerSettings &settings, QWidget *parent)
    : QDialog(parent)
    , m_entry(&entry)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto *layout = new QVBoxLayout(this);

    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("TabStrip1"));
    m_tabs->setToolTip(QStringLiteral("选择卡的种类!"));
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(false);
    for (const QString &kind : DiyRecord::Kinds())
        m_tabs->addTab(kind);
    layout->addWidget(m_tabs);

    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("卡名:"), this));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("txtname"));
    m_name->setToolTip(QStringLiteral("卡名,不要\"[]\"!"));
    nameRow->addWidget(m_name);
    layout->addLayout(nameRow);

    m_frmmon = new QGroupBox(this);
    m_frmmon->setObjectName(QStringLiteral("frmmon"));
    auto *grid = new QGridLayout(m_frmmon);
    m_level = numberBox(QStringLiteral("Text2"), QStringLiteral("只要写数字!"));
    m_atk = numberBox(QStringLiteral("Text3"), QStringLiteral("请勿写无限大!"));
    m_def = numberBox(QStringLiteral("Text4"), QStringLiteral("请勿写无限大!"));
    m_attribute = new QComboBox(m_frmmon);
    m_attribute->setObjectName(QStringLiteral("Combo1"));
    m_attribute->setEditable(true);
    m_attribute->setToolTip(QStringLiteral("允许自己创造属性!"));
    m_attribute->addItems(entry.attributes());
    m_race = new QComboBox(m_frmmon);
    m_race->setObjectName(QStringLiteral("Combo2"));
    m_race->setEditable(true);
    m_race->addItems(entry.races());
    grid->addWidget(new QLabel(QStringLiteral("星级:"), m_frmmon), 0, 0);
    grid->addWidget(m_level, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("攻击:"), m_frmmon), 0, 2);
    grid->addWidget(m_atk, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("防守:"), m_frmmon), 0, 4);
    grid->addWidget(m_def, 0, 5);
    grid->addWidget(new QLabel(QStringLiteral("属性:"), m_frmmon), 1, 0);
    grid->addWidget(m_attribute, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("种族:"), m_frmmon), 1, 2);
    grid->addWidget(m_race, 1, 3, 1, 3);
    layout->addWidget(m_frmmon);

    layout->addWidget(new QLabel(QStringLiteral("效果:"), this));
    m_effect = new QPlainTextEdit(this);
    m_effect->setObjectName(QStringLiteral("Text5"));
    m_effect->setToolTip(QStringLiteral("效果部分,不能换行!"));
    m_effect->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_effect->setMinimumHeight(120);
    m_effect->installEventFilter(this);
    m_effect->viewport()->installEventFilter(this);
    layout->addWidget(m_effect);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    const struct
    {
        const char *name;
        const char *caption;
    } commands[] = { { "Command1", "确定" }, { "Command2", "清空" }, { "Command3", "取消" } };
    for (const auto &c : commands) {
        auto *button = new QPushButton(QString::fromUtf8(c.caption), this);
        button->setObjectName(QString::fromUtf8(c.name));
        button->setAutoDefault(false);
        if (QByteArray(c.name) == "Command1")
            button->setToolTip(QStringLiteral("确定!"));
        const QString control = QString::fromUtf8(c.name);
        connect(button, &QPushButton::clicked, this, [this, control] {
            if (m_entry)
                m_entry->press(control);
        });
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (!m_refreshing && m_entry)
            m_entry->selectTab(index);
    });
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString &t) { m_entry->setName(t); });
    connect(m_level, &QLineEdit::textEdited, this, [this](const QString &t) { m_entry->setLevelText(t); });
    connect(m_atk, &QLineEdit::textEdited, this, [this](const QString &t) { m_entry->setAtkText(t); });
    connect(m_def, &QLineEdit::textEdited, this, [this](const QString &t) { m_entry->setDefText(t); });
    connect(m_attribute, &QComboBox::currentTextChanged, this, [this](const QString &t) {
        if (!m_refreshing)
            m_entry->setAttribute(t);
    });
    connect(m_race, &QComboBox::currentTextChanged, this, [this](const QString &t) {
        if (!m_refreshing)
            m_entry->setRace(t);
    });
    connect(m_effect, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_refreshing && m_entry && m_entry->effectEnabled())
            m_entry->setEffect(m_effect->toPlainText());
    });
    connect(&entry, &CardEntry::changed, this, &Form2::refresh);
    connect(&entry, &CardEntry::closed, this, [this] {
        m_entry = nullptr;
        close();
    });
    refresh();
    resize(620, 400);
}

QLineEdit *Form2::numberBox(const QString &name, const QString &tooltip)
{
    auto *box = new QLineEdit(m_frmmon);
    box->setObjectName(name);
    box->setToolTip(tooltip);
    box->installEventFilter(this);
    m_hoverArmed.append(box);
    return box;
}

void Form2::refresh()
{
    if (!m_entry)
        return;
    m_refreshing = true;
    const DiyRecord::Fields &f = m_entry->fields();
    setWindowTitle(m_entry->caption());
    m_tabs->setCurrentIndex(m_entry->tab());
    auto setText = [](QLineEdit *box, const QString &text) {
        if (box->text() != text)
            box->setText(text);
    };
    setText(m_name, f.name);
    setText(m_level, f.level);
    setText(m_atk, f.atk);
    setText(m_def, f.def);
    if (m_attribute->currentText() != f.attribute)
        m_attribute->setCurrentText(f.attribute);
    if (m_race->currentText() != f.race)
        m_race->setCurrentText(f.race);
    if (m_effect->toPlainText() != f.effect)
        m_effect->setPlainText(f.effect);
    m_frmmon->setVisible(m_entry->monsterFrameVisible());
    // Disabled in look only, so that a key still reaches it and can be answered.
    m_effect->setReadOnly(!m_entry->effectEnabled());
    QPalette palette = m_effect->palette();
    palette.setColor(QPalette::Base,
        m_entry->effectEnabled() ? QPalette().color(QPalette::Base) : QPalette().color(QPalette::Window));
    m_effect->setPalette(palette);
    m_refreshing = false;
}

bool Form2::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_entry)
        return QDialog::eventFilter(watched, event);
    if (watched == m_effect || watched == m_effect->viewport()) {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (!m_entry->effectEnabled()) {
                m_entry->keyInDisabledEffect();
                return true;
            }
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                m_entry->enterInEffect();
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonPress && !m_entry->effectEnabled()
            && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            m_entry->keyInDisabledEffect();
            return true;
        }
    }
    if (auto *box = qobject_cast<QLineEdit *>(watched); box && m_hoverArmed.contains(box)) {
        // Hover selection: the first movement over the box since it last lost the focus.
        if ((event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) && m_settings.autoSelect
            && box->property("hoverArmed").toBool() != true && !box->hasFocus()) {
            box->setProperty("hoverArmed", true);
            box->setFocus();
            box->selectAll();
        } else if (event->type() == QEvent::FocusOut) {
            box->setProperty("hoverArmed", false);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Form2::reject()
{
    close();
}

void Form2::closeEvent(QCloseEvent *event)
{
    if (m_entry)
        m_entry->close();
    event->accept();
}
