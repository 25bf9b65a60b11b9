#include "core/ui/frmset.h"

#include "common/Twips.h"
#include "core/Prompts.h"
#include "core/SettingsView.h"
#include "core/ui/ShortcutPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const char *const PhraseLabels[] = { "抽卡", "回合结束", "先攻", "后攻", "投硬币", "投骰子", "决斗开始" };
constexpr int HiddenPhrase = 10;

const char *const SwitchCaptions[] = {
    "关闭随场地卡更换场地背景",
    "效果发动指定对象",
    "生命归0自动重置",
    "回合结束自动储存战局(影响速度)",
    "导入新卡组后自动将导入的卡组设置为默认",
    "手卡召唤自动判断位置",
    "将最后一次使用的卡组设为默认卡组",
    "关闭音效",
    "发动效果的时候显示效果内容",
    "卡片信息悬浮显示",
    "关闭底部信息条",
};

} // namespace

frmset::frmset(Settings &settings, ProgramFolder folder, Prompts &prompts, SettingsView *view, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_settings(settings)
    , m_folder(std::move(folder))
    , m_prompts(prompts)
    , m_view(view)
{
    setObjectName(QStringLiteral("frmset"));
    setWindowTitle(QStringLiteral("设置"));
    setWindowIcon(QApplication::windowIcon());
    setFixedSize(Twips::size(5700, 4425));

    auto *menu = new QMenuBar(this);
    m_phrasesPage = menu->addAction(QStringLiteral("自定语"));
    m_optionsPage = menu->addAction(QStringLiteral("选项"));

    m_pages = new QStackedWidget(this);
    m_pages->addWidget(createPhrasesPage());
    m_pages->addWidget(createOptionsPage());
    connect(m_phrasesPage, &QAction::triggered, this, [this] { m_pages->setCurrentIndex(0); });
    connect(m_optionsPage, &QAction::triggered, this, [this] { m_pages->setCurrentIndex(1); });

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

    load();
}

QWidget *frmset::createPhrasesPage()
{
    auto *page = new QWidget(this);
    auto *phrases = new QVBoxLayout;
    phrases->setSpacing(2);
    for (int n = Settings::FirstDuelPhrase; n < Settings::PhraseCount; ++n) {
        auto *label = new QLabel(QString::fromUtf8(PhraseLabels[n - Settings::FirstDuelPhrase]), page);
        auto *box = new QLineEdit(page);
        box->setObjectName(QStringLiteral("txtMsg%1").arg(n));
        label->setBuddy(box);
        m_phraseBoxes[n - Settings::FirstDuelPhrase] = box;
        if (n == HiddenPhrase) {
            label->hide();
            box->hide();
        }
        phrases->addWidget(label);
        phrases->addWidget(box);
    }
    phrases->addStretch();

    m_phraseList = new QListWidget(page);
    m_phraseList->setObjectName(QStringLiteral("lstDIYMsg"));
    m_add = new QPushButton(QStringLiteral("新增"), page);
    m_delete = new QPushButton(QStringLiteral("删除"), page);
    m_reset = new QPushButton(QStringLiteral("重置"), page);
    m_up = new QPushButton(QStringLiteral("上移"), page);
    m_down = new QPushButton(QStringLiteral("下移"), page);
    connect(m_add, &QPushButton::clicked, this, &frmset::addPhrase);
    connect(m_delete, &QPushButton::clicked, this, &frmset::deletePhrase);
    connect(m_reset, &QPushButton::clicked, this, &frmset::resetPhrases);
    connect(m_up, &QPushButton::clicked, this, [this] { movePhrase(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { movePhrase(1); });

    auto *buttons = new QGridLayout;
    buttons->addWidget(m_add, 0, 0);
    buttons->addWidget(m_delete, 0, 1);
    buttons->addWidget(m_reset, 0, 2);
    buttons->addWidget(m_up, 1, 0);
    buttons->addWidget(m_down, 1, 1);

    auto *custom = new QVBoxLayout;
    custom->setSpacing(2);
    custom->addWidget(new QLabel(QStringLiteral("自定语："), page));
    custom->addWidget(m_phraseList, 1);
    custom->addLayout(buttons);

    auto *layout = new QHBoxLayout(page);
    layout->addLayout(phrases, 2);
    layout->addLayout(custom, 3);
    return page;
}

QWidget *frmset::createOptionsPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    for (int n = 0; n < Settings::SwitchCount; ++n) {
        auto *box = new QCheckBox(QString::fromUtf8(SwitchCaptions[n]), page);
        box->setObjectName(QStringLiteral("setcheck%1").arg(n));
        box->setVisible(n != Settings::NoSound);
        m_setcheck[n] = box;
        layout->addWidget(box);
    }
    layout->addStretch();
    return page;
}

void frmset::addShortcutPage(const ShortcutBindings &bindings)
{
    if (m_shortcutPage)
        return;
    m_shortcutPage = new ShortcutPage(bindings, m_prompts, this);
    m_pages->addWidget(m_shortcutPage);
    auto *menu = qobject_cast<QMenuBar *>(layout()->menuBar());
    m_shortcutsPage = menu->addAction(QStringLiteral("快捷键"));
    connect(m_shortcutsPage, &QAction::triggered, this, [this] { m_pages->setCurrentWidget(m_shortcutPage); });
    // A list of every command needs more room than the phrases.
    setFixedSize(Twips::size(7200, 6000));
}

QLineEdit *frmset::phraseBox(int index) const
{
    return m_phraseBoxes.at(index - Settings::FirstDuelPhrase);
}

QCheckBox *frmset::setcheck(int index) const
{
    return m_setcheck.at(index);
}

void frmset::load()
{
    for (int n = Settings::FirstDuelPhrase; n < Settings::PhraseCount; ++n)
        phraseBox(n)->setText(m_settings.phrases[n]);
    for (int n = 0; n < Settings::SwitchCount; ++n)
        m_setcheck[n]->setChecked(m_settings.switchOn(n));
    resetPhrases();
}

void frmset::done(int result)
{
    writeBack();
    QDialog::done(result);
}

void frmset::writeBack()
{
    for (int n = Settings::FirstDuelPhrase; n < Settings::PhraseCount; ++n)
        m_settings.phrases[n] = phraseBox(n)->text();
    for (int n = 0; n < Settings::SwitchCount; ++n)
        m_settings.switches[n] = m_setcheck[n]->isChecked() ? 1 : 0;
    if (m_view)
        m_view->setStatusBarHidden(m_settings.switchOn(Settings::HideStatusBar));
    if (m_shortcutPage)
        m_settings.shortcuts = m_shortcutPage->bindings().stored();
    m_settings.customPhrases.clear();
    for (int row = 0; row < m_phraseList->count(); ++row)
        m_settings.customPhrases.append(m_phraseList->item(row)->text());
    ApplySettings(m_settings, m_folder, m_view);
}

void frmset::addPhrase()
{
    const QString phrase = m_prompts.input(QStringLiteral("请输入新的自定语"), QStringLiteral("增加自定语"));
    // The list holds as many phrases as the settings can keep, no more.
    if (phrase.isEmpty() || m_phraseList->count() >= Settings::MaxCustomPhrases)
        return;
    m_phraseList->addItem(phrase);
    m_phraseList->setCurrentRow(m_phraseList->count() - 1);
}

void frmset::deletePhrase()
{
    delete m_phraseList->takeItem(m_phraseList->currentRow());
}

void frmset::resetPhrases()
{
    m_phraseList->clear();
    m_phraseList->addItems(m_settings.customPhrases);
}

void frmset::movePhrase(int step)
{
    const int row = m_phraseList->currentRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= m_phraseList->count())
        return;
    m_phraseList->insertItem(target, m_phraseList->takeItem(row));
    m_phraseList->setCurrentRow(target);
}
