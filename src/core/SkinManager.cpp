#include "core/SkinManager.h"

#include "common/ProfileIni.h"
#include "core/Prompts.h"
#include "core/Settings.h"
#include "core/SkinPicture.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString Section = QStringLiteral("Skins");

bool isPlainName(const QString &name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1String(".."));
}

} // namespace

SkinManager::SkinManager(Settings &settings, ProgramFolder folder, Prompts &prompts)
    : m_settings(settings)
    , m_folder(std::move(folder))
    , m_prompts(prompts)
{ }

QString SkinManager::definitionPath(const QString &skin) const
{
    return m_folder.path(QStringLiteral("\\Data\\frm\\") + skin + QStringLiteral(".ini"));
}

void SkinManager::reload()
{
    m_entries = { DefaultEntry };
    m_selected = 0;
    const QString configured = m_settings.DefaultSkin;
    const QDir frm(m_folder.path(QStringLiteral("\\Data\\frm\\")));
    // Windows lists a folder in name order; the same order here on every disk.
    const QStringList files = frm.entryList({ QStringLiteral("*.ini") }, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &file : files) {
        const QString skin = file.left(file.size() - 4);
        m_entries.append(skin);
        if (!configured.isEmpty() && skin == configured && QFileInfo::exists(definitionPath(configured)))
            m_selected = int(m_entries.size()) - 1;
    }
    // The configured skin shows its information; a broken one is left for the player to
    // choose (and be told about) rather than reported on every refill.
    if (m_selected == 0 || describe(m_selected) != Fault::None)
        chooseDefault();
}

void SkinManager::chooseDefault()
{
    m_selected = 0;
    m_information.clear();
    m_preview = SkinPicture(m_folder, QString(), QStringLiteral("frmmain"));
}

void SkinManager::choose(int index)
{
    if (index < 0 || index >= m_entries.size())
        return;
    if (index == 0) {
        chooseDefault();
        return;
    }
    const Fault fault = describe(index);
    if (fault == Fault::None)
        return;
    m_prompts.message(fault == Fault::Missing ? QStringLiteral("选择了错误的皮肤2") : QStringLiteral("不合法的皮肤1"));
    reload();
    chooseDefault();
}

SkinManager::Fault SkinManager::describe(int index)
{
    const QString skin = m_entries.at(index);
    const QString path = definitionPath(skin);
    if (!isPlainName(skin) || !QFileInfo::exists(path))
        return Fault::Missing;
    const ProfileIni ini(path);
    const QString name = ini.read(Section, QStringLiteral("Name"));
    const QString author = ini.read(Section, QStringLiteral("Author"));
    const QString folder = ini.read(Section, QStringLiteral("foloder"));
    // The folder comes with a skin anyone can hand out: it must stay inside Data\frm.
    if (folder.isEmpty() || name.isEmpty() || author.isEmpty() || !isPlainName(folder))
        return Fault::Invalid;
    m_selected = index;
    m_information = { QStringLiteral("皮肤名称：") + name, QStringLiteral("作者：") + author };
    const struct
    {
        const char16_t *key;
        const char16_t *label;
    } optional[] = {
        { u"Version", u"皮肤版本：" },
        { u"url", u"作者网址：" },
        { u"Date", u"更新时间：" },
        { u"IM", u"联系方式：" },
    };
    for (const auto &line : optional) {
        const QString value = ini.read(Section, QString::fromUtf16(line.key));
        if (!value.isEmpty())
            m_information.append(QString::fromUtf16(line.label) + value);
    }
    m_preview = SkinPicture(m_folder, skin, QStringLiteral("frmmain"));
    return Fault::None;
}

void SkinManager::apply()
{
    m_settings.DefaultSkin = m_selected > 0 && m_selected < m_entries.size() ? m_entries.at(m_selected) : QString();
    QString error;
    if (!SaveSettings(m_settings, m_folder, &error)) {
        m_prompts.message(error);
        return;
    }
    m_prompts.message(QStringLiteral("将在下次启动VKA后生效"), QStringLiteral("更改成功"));
}
