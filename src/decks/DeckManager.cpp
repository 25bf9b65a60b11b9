#include "decks/DeckManager.h"

#include "common/GbkCodec.h"
#include "common/LineFile.h"
#include "core/Md5.h"
#include "core/Prompts.h"
#include "core/Settings.h"
#include "decks/DeckFiles.h"
#include "decks/DeckLoader.h"
#include "decks/WorkingDeck.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QUrl>

namespace {

const QString Wait = QStringLiteral("请稍等~");
const QString EmptyName = QStringLiteral("卡组名称不能为空");
const QString BadName = QStringLiteral("卡组名称不能含有“/”或“\\”，也不能只由“.”组成");
const QString Chosen = QStringLiteral("选择的卡组：");
const QString PopMenu = QStringLiteral("ListView1");

} // namespace

DeckManager::DeckManager(DeckManagerServices services)
    : TableWindow(QStringLiteral("SelectDeck"))
    , start([](const QString &program, const QStringList &arguments) {
        return QProcess::startDetached(program, arguments);
    })
    , openWithDesktop([](const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); })
    , random([](int bound) { return int(QRandomGenerator::global()->bounded(bound)); })
    , showDeckError(services.showDeckError)
    , m_s(std::move(services))
{
    addControls();
    DeckLoader &loader = m_s.loader;
    connect(&loader, &DeckLoader::readingStarted, this, [this] {
        m_loading = true;
        emit changed();
    });
    connect(&loader, &DeckLoader::deckRead, this, [this] {
        m_loading = false;
        fillCards();
        emit changed();
    });
    connect(&loader, &DeckLoader::loadFinished, this, [this](bool accepted) {
        m_errorsShown = !accepted;
        emit changed();
    });
    m_Timer1.setInterval(1000);
    connect(&m_Timer1, &QTimer::timeout, this, &DeckManager::refreshLabel);
    m_Timer1.start();
    reload({});
}

void DeckManager::addControls()
{
    const auto free = [this] { return !busy(); };
    const auto withDeck = [this] { return !busy() && chosen(); };

    m_controls.button(QStringLiteral("Command1"), QStringLiteral("导入"), [this] { importByDialog(); }).enabled = free;
    m_controls.button(QStringLiteral("Command2"), QStringLiteral("导出"), [this] { exportDeck(); }).enabled = withDeck;
    m_controls.button(QStringLiteral("Command4"), QStringLiteral("确定"), [this] { closeBox(); }).enabled = free;
    m_controls.button(QStringLiteral("Command5"), QStringLiteral("修改卡组"), [this] { edit(); }).enabled = withDeck;
    m_controls
        .button(
            QStringLiteral("Command6"), QStringLiteral("刷新列表"), [this] { reload(m_s.loader.SelectedDeckName()); })
        .enabled
        = free;
    WindowControl &errors
        = m_controls.button(QStringLiteral("Command7"), QStringLiteral("查看错误"), [this] { showErrors(); });
    errors.visible = [this] { return m_errorsShown; };
    errors.enabled = free;
    m_controls.button(QStringLiteral("Command9"), QStringLiteral("设为默认"), [this] { setDefault(); }).enabled
        = withDeck;
    m_controls.button(QStringLiteral("Command10"), QStringLiteral("修改名称"), [this] { rename(); }).enabled = withDeck;
    m_controls.button(QStringLiteral("Command11"), QStringLiteral("删除卡组"), [this] { remove(); }).enabled = withDeck;
    // The forbidden-list settings never had a command behind them.
    WindowControl &forbid = m_controls.button(QStringLiteral("Command3"), QStringLiteral("禁限卡表设置"), [] {});
    forbid.visible = [] { return false; };
    forbid.enabled = [] { return false; };

    // The deck list's pop-up menu.
    m_controls
        .item(
            PopMenu, QStringLiteral("导入卡组"), [this] { importByDialog(); }, QStringLiteral("InDeck"))
        .enabled
        = free;
    m_controls
        .item(
            PopMenu, QStringLiteral("导出卡组"), [this] { exportDeck(); }, QStringLiteral("OutDeck"))
        .enabled
        = withDeck;
    m_controls
        .item(
            PopMenu, QStringLiteral("使用此卡组"), [this] { closeBox(); }, QStringLiteral("UseDeck"))
        .enabled
        = free;
    m_controls
        .item(
            PopMenu, QStringLiteral("设置为默认"), [this] { setDefault(); }, QStringLiteral("SetDefault"))
        .enabled
        = withDeck;
    m_controls
        .item(
            PopMenu, QStringLiteral("修改名称"), [this] { rename(); }, QStringLiteral("EditName"), true)
        .enabled
        = withDeck;
    m_controls
        .item(
            PopMenu, QStringLiteral("修改卡组"), [this] { edit(); }, QStringLiteral("EditDeck"))
        .enabled
        = withDeck;
    m_controls
        .item(
            PopMenu, QStringLiteral("删除卡组"), [this] { remove(); }, QStringLiteral("DelDeck"))
        .enabled
        = withDeck;
    WindowControl &update = m_controls.item(
        PopMenu, QStringLiteral("更新卡组"), [] {}, QStringLiteral("UpdateDeck"));
    update.visible = [] { return false; };
    update.enabled = [] { return false; };
}

bool DeckManager::press(const QString &control)
{
    return m_controls.press(control);
}

bool DeckManager::select(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    if (busy()) {
        m_s.prompts.message(Wait);
        return true;
    }
    const DeckItem item = m_decks[size_t(row)];
    if (item.path.isEmpty())
        return true;
    m_selected = row;
    m_label2 = Chosen + item.name;
    m_s.loader.setSelectedDeckName(item.name);
    emit changed();
    m_s.loader.loadset(item.path);
    emit changed();
    return true;
}

bool DeckManager::type(const QString &box, const QString &text)
{
    if (box != PopMenu)
        return false;
    dropFiles({ text });
    return true;
}

void DeckManager::closeBox()
{
    if (!busy())
        close();
}

const DeckManager::DeckItem *DeckManager::chosen() const
{
    return m_selected >= 0 && m_selected < rowCount() ? &m_decks[size_t(m_selected)] : nullptr;
}

void DeckManager::fillCards()
{
    m_cards.clear();
    const struct
    {
        WorkingDeck::Pile pile;
        const char16_t *section;
        const char *key;
    } sections[] = { { WorkingDeck::Main, u"主卡组", "sc_" }, { WorkingDeck::Side, u"副卡组", "sd_" },
        { WorkingDeck::Extra, u"额外卡组", "sx_" } };
    for (const auto &s : sections) {
        const QStringList entries = m_s.deck.pile(s.pile).CardInfos();
        for (qsizetype i = 0; i < entries.size(); ++i)
            m_cards.push_back(CardItem { QString::fromUtf16(s.section), entries[i],
                QString::fromLatin1(s.key) + QString::number(i + 1) + QLatin1Char('_')
                    + QString::number(random(100000)) });
    }
}

void DeckManager::refreshLabel()
{
    const QString &name = m_s.loader.SelectedDeckName();
    const QString text = name.isEmpty() ? Unchosen : Chosen + name;
    if (text == m_label2)
        return;
    m_label2 = text;
    emit changed();
}

bool DeckManager::saveSettings()
{
    QString error;
    if (SaveSettings(m_s.settings, m_s.folder, &error))
        return true;
    m_s.prompts.message(QStringLiteral("设置无法保存：") + error);
    return false;
}

void DeckManager::reload(const QString &setname)
{
    m_decks.clear();
    m_cards.clear();
    m_selected = -1;
    for (const QString &path : m_s.loader.deckFiles())
        m_decks.push_back(DeckItem { QFileInfo(path).fileName().chopped(5), path });
    m_s.loader.reload(setname);
    // The deck in use stays marked in the list.
    const QString &current = m_s.loader.SelectedDeckName();
    for (size_t i = 0; i < m_decks.size(); ++i) {
        if (!current.isEmpty() && m_decks[i].name == current)
            m_selected = int(i);
    }
    emit changed();
}

void DeckManager::dropFiles(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (m_s.prompts.question(QStringLiteral("发现卡组：") + path + QStringLiteral("\r\n是否导入？"), QString()))
            doimports(path, DeckFiles::nameFromPath(path));
    }
}

void DeckManager::importByDialog()
{
    const QString path = m_s.openFileName(QStringLiteral("读取牌组"), ImportFilter);
    if (!path.isEmpty())
        doimports(path, QString());
}

QString DeckManager::freeName(const QString &name)
{
    QString candidate = name;
    for (int i = 0; i < MaxNameTries; ++i) {
        candidate.prepend(TextMd5(QStringLiteral("sc_") + QString::number(random(1000000))).mid(1, 2));
        const QString path = m_s.loader.deckPath(candidate);
        if (!path.isEmpty() && !QFileInfo::exists(path))
            return candidate;
    }
    return {};
}

void DeckManager::doimports(const QString &filepath, const QString &deckname)
{
    if (busy()) {
        m_s.prompts.message(Wait);
        return;
    }
    // The name is known before anything is read, so that nothing changes for a refused one.
    QString name = deckname.isEmpty() ? DeckFiles::nameFromPath(filepath) : deckname;
    if (name.isEmpty()) {
        m_s.prompts.message(EmptyName);
        return;
    }
    QString target = m_s.loader.deckPath(name);
    if (target.isEmpty()) {
        m_s.prompts.message(BadName);
        return;
    }
    // The deck's own file dropped on the list is already where it would go.
    if (DeckFiles::sameFile(filepath, target))
        return;
    QByteArray bytes;
    switch (DeckFiles::readLimited(filepath, &bytes)) {
    case DeckFiles::ReadResult::Unreadable:
        m_s.prompts.message(QStringLiteral("无法读取文件：") + QDir::toNativeSeparators(filepath));
        return;
    case DeckFiles::ReadResult::TooLarge:
        m_s.prompts.message(QStringLiteral("文件超过1MB，不是卡组文件，无法导入"));
        return;
    case DeckFiles::ReadResult::Read:
        break;
    }

    // A deck that is not stored must not stay in the working deck: the table would deal it.
    const WorkingDeck::Contents before = m_s.deck.contents();
    const auto keepPrevious = [&] {
        m_s.deck.restore(before);
        emit changed();
    };
    {
        m_importing = true;
        m_loading = true;
        const auto done = qScopeGuard([this] { m_importing = m_loading = false; });
        emit changed();
        m_s.deck.readDeckLines(LineFile::splitLines(gbk::decode(bytes)));
    }
    if (!m_s.deck.DeckFailText().isEmpty()) {
        m_s.deck.MakeDeckReport();
        keepPrevious();
        showDeckError(m_s.deck.DeckReport());
        return;
    }
    if (QFileInfo::exists(target)) {
        if (!m_s.prompts.question(QStringLiteral("找到同名卡组，是否覆盖"), QStringLiteral("卡组管理"))) {
            name = freeName(name);
            if (name.isEmpty()) {
                keepPrevious();
                m_s.prompts.message(QStringLiteral("找不到未使用的卡组名称，导入已取消"));
                return;
            }
            target = m_s.loader.deckPath(name);
        }
    }
    // Written beside the target and renamed over it: the old deck stays whole until then.
    QString error;
    if (!DeckFiles::writeFile(target, bytes, &error)) {
        keepPrevious();
        m_s.prompts.message(QStringLiteral("导入失败，卡组文件无法写入：") + error);
        return;
    }
    if (m_s.settings.switchOn(Settings::ImportedDeckIsDefault)) {
        m_s.settings.DefaultSetName = name;
        saveSettings();
    }
    reload(name);
    if (m_s.loader.DeckAccepted())
        m_s.prompts.message(QStringLiteral("导入完成，你的卡组有")
            + QString::number(m_s.deck.pile(WorkingDeck::Main).Count()) + QStringLiteral("张卡,副卡组有")
            + QString::number(m_s.deck.pile(WorkingDeck::Side).Count()) + QStringLiteral("张"));
    else
        m_s.prompts.message(QStringLiteral("导入完成，该卡组存在错误，你可以点击【查看错误】\r\n了解问题并修改卡组。"));
}

void DeckManager::exportDeck()
{
    const DeckItem *item = chosen();
    if (!item)
        return;
    const QString source = item->path;
    const QString path
        = m_s.saveFileName(QStringLiteral("导出牌组"), ExportFilter, item->name + QStringLiteral(".txt"));
    if (path.isEmpty())
        return;
    QString error;
    if (DeckFiles::copyFile(source, path, &error))
        m_s.prompts.message(QStringLiteral("导出成功"));
    else
        m_s.prompts.message(QStringLiteral("导出失败：") + error);
}

void DeckManager::rename()
{
    const DeckItem *item = chosen();
    if (!item)
        return;
    const DeckItem old = *item;
    const QString answer = m_s.prompts.input(QStringLiteral("请输入新名称"), QStringLiteral("卡组改名"), old.name);
    if (answer.isEmpty()) {
        m_s.prompts.message(EmptyName);
        return;
    }
    const QString path = m_s.loader.deckPath(answer);
    if (path.isEmpty()) {
        m_s.prompts.message(BadName);
        return;
    }
    if (QFileInfo::exists(path)) {
        m_s.prompts.message(QStringLiteral("请不要使用重复的卡组名称"));
        return;
    }
    QString error;
    if (!DeckFiles::renameFile(old.path, path, &error)) {
        m_s.prompts.message(QStringLiteral("修改名称失败：") + error);
        return;
    }
    if (old.name == m_s.settings.DefaultSetName) {
        m_s.settings.DefaultSetName = answer;
        saveSettings();
    }
    reload(answer);
}

void DeckManager::remove()
{
    const DeckItem *item = chosen();
    if (!item)
        return;
    const DeckItem old = *item;
    if (!m_s.prompts.question(
            QStringLiteral("确定要删除“") + old.name + QStringLiteral("”吗？"), QStringLiteral("删除卡组")))
        return;
    if (!QFile::remove(old.path))
        m_s.prompts.message(QStringLiteral("删除卡组失败：") + QDir::toNativeSeparators(old.path));
    reload({});
}

void DeckManager::setDefault()
{
    const DeckItem *item = chosen();
    if (!item || item->name.isEmpty() || !QFileInfo::exists(item->path))
        return;
    m_s.settings.DefaultSetName = item->name;
    saveSettings();
}

void DeckManager::edit()
{
    const DeckItem *item = chosen();
    if (!item)
        return;
    const QString path = item->path;
    m_s.prompts.message(QStringLiteral("修改完成后请在列表重新选择卡组"));
    // The deck path is one argument whatever it holds; no shell reads it.
    const QString tool = m_s.settings.CardEditTool;
    const QString notepad = m_s.folder.path(QStringLiteral("/data/notepad.exe"));
    QString program;
    bool started = false;
    if (!tool.isEmpty() && QFileInfo(tool).isFile()) {
        program = tool;
        started = start(tool, { QStringLiteral("/deck:") + QDir::toNativeSeparators(path) });
    } else if (QFileInfo(notepad).isFile()) {
        program = notepad;
        started = start(notepad, { QDir::toNativeSeparators(path) });
    } else {
        program = path;
        started = openWithDesktop(path);
    }
    if (!started)
        m_s.prompts.message(QStringLiteral("无法启动") + QDir::toNativeSeparators(program));
}

void DeckManager::showErrors()
{
    if (showDeckError)
        showDeckError(m_s.deck.DeckReport());
}
