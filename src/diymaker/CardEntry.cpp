/*
 * Holds and checks the state of one card entry window: the card's fields, the chosen kind tab, and
 * the race and attribute choices, which MakerSettings keeps between runs. Each setter changes a
 * field and emits changed so the widget can redraw, and press and type route controls to the
 * setters by name. confirm checks the fields, hands the built lines to the owner and closes the
 * window. close stores the last values once.
 */
#include "diymaker/CardEntry.h"

#include "diymaker/MakerPrompts.h"
#include "diymaker/MakerSettings.h"

#include <QRegularExpression>

#include <cmath>

namespace {

const QString DataSection = QStringLiteral("数据");
const QString RaceSection = QStringLiteral("种族列表");
const QString AttributeSection = QStringLiteral("属性列表");

// Spaces are ignored on both sides of the comparison, so " X " matches "X".
bool containsTrimmed(const QStringList &list, const QString &value)
{
    for (const QString &item : list) {
        if (item.trimmed() == value.trimmed())
            return true;
    }
    return false;
}

} // namespace

CardEntry::CardEntry(int slot, int mode, CardEntryOwner &owner, MakerPrompts &prompts, MakerSettings &settings)
    : NUM(slot)
    , OPENMODE(mode)
    , m_owner(owner)
    , m_prompts(prompts)
    , m_settings(settings)
{
    // The built-in races and attributes come first, followed by those typed earlier, which are
    // read from the settings.
    m_races = DiyRecord::DefaultRaces() + m_settings.readList(RaceSection, QStringLiteral("ZZ_LIST"));
    m_attributes = DiyRecord::DefaultAttributes() + m_settings.readList(AttributeSection, QStringLiteral("SX_LIST"));
    m_tab = 1;
    m_fields.kind = DiyRecord::Kinds().at(m_tab);
    if (m_settings.autoSave) {
        m_fields.name = m_settings.read(DataSection, QStringLiteral("cname"), QString());
        m_fields.level = m_settings.read(DataSection, QStringLiteral("clevel"), QStringLiteral("4"));
        m_fields.race = m_settings.read(DataSection, QStringLiteral("czz"), QStringLiteral("战士"));
        m_fields.attribute = m_settings.read(DataSection, QStringLiteral("czl"), QStringLiteral("暗"));
        m_fields.atk = m_settings.read(DataSection, QStringLiteral("catk"), QStringLiteral("0"));
        m_fields.def = m_settings.read(DataSection, QStringLiteral("cdef"), QStringLiteral("0"));
        m_fields.effect = m_settings.read(DataSection, QStringLiteral("ceff"), QString());
        const int tab = m_settings.read(DataSection, QStringLiteral("tab"), QStringLiteral("2")).toInt();
        // The tab is saved counting from 1, so the default "2" selects tab 1. selectTab refuses a
        // saved value that is out of range, and tab 1 stays.
        selectTab(tab - 1);
    }
}

QString CardEntry::caption() const
{
    if (m_fields.name.trimmed().isEmpty())
        return QStringLiteral("卡片录入");
    return QStringLiteral("卡片录入：[") + m_fields.name + QLatin1Char(']');
}

void CardEntry::setFields(const DiyRecord::Fields &fields)
{
    m_fields = fields;
    const qsizetype tab = DiyRecord::Kinds().indexOf(fields.kind);
    // A kind that is not one of the tabs falls back to tab 1, and the kind is rewritten to that
    // tab's kind, so kind and tab agree.
    m_tab = tab < 0 ? 1 : int(tab);
    m_fields.kind = DiyRecord::Kinds().at(m_tab);
    emit changed();
}

bool CardEntry::selectTab(int index)
{
    if (index < 0 || index >= DiyRecord::Kinds().size())
        return false;
    m_tab = index;
    m_fields.kind = DiyRecord::Kinds().at(index);
    emit changed();
    return true;
}

void CardEntry::setName(const QString &text)
{
    m_fields.name = DiyRecord::JoinLines(text);
    emit changed();
}

void CardEntry::setLevelText(const QString &text)
{
    m_fields.level = text;
    emit changed();
}

void CardEntry::setAtkText(const QString &text)
{
    m_fields.atk = text;
    emit changed();
}

void CardEntry::setDefText(const QString &text)
{
    m_fields.def = text;
    emit changed();
}

void CardEntry::setRace(const QString &text)
{
    m_fields.race = text;
    emit changed();
}

void CardEntry::setAttribute(const QString &text)
{
    m_fields.attribute = text;
    emit changed();
}

void CardEntry::setEffect(const QString &text)
{
    // Typing into a disabled box only shows a warning; the stored effect is left as it was.
    if (!effectEnabled()) {
        keyInDisabledEffect();
        return;
    }
    m_fields.effect = DiyRecord::JoinLines(text);
    emit changed();
}

void CardEntry::enterInEffect()
{
    m_prompts.message(QStringLiteral("请不要回车,会导致错误!"));
}

void CardEntry::keyInDisabledEffect()
{
    m_prompts.message(QStringLiteral("普通怪兽不能输入效果!"));
}

double CardEntry::leadingNumber(const QString &text)
{
    // Only the leading number counts. "  12.6abc" gives 13 and ".5" gives 1. "-2.5" gives -3,
    // because std::round rounds halves away from zero. Text with no leading digit gives 0.
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0;
    const double value = match.captured(1).toDouble();
    return std::isfinite(value) ? std::round(value) : 0;
}

bool CardEntry::confirm()
{
    if (!m_open)
        return false;
    // A normal monster has no effect; the window keeps none either, so none is remembered.
    if (m_fields.kind == QStringLiteral("普通怪兽"))
        m_fields.effect.clear();
    // The checks and rounding work on a copy, so the boxes keep what was typed even when the built
    // lines differ.
    DiyRecord::Fields f = m_fields;
    const QString nameLine = QLatin1Char('[') + f.name + QLatin1Char(']');
    // The name line is checked before the other fields, so only the first error found is shown.
    QString error = DiyRecord::NameLineError(nameLine);
    if (error.isEmpty())
        error = DiyRecord::FieldsError(f);
    if (!error.isEmpty()) {
        m_prompts.message(error);
        return false;
    }
    if (monsterFrameVisible()) {
        // The duel program keeps these numbers in 16 bits.
        const struct
        {
            QString label;
            QString *text;
        } numbers[] = { { QStringLiteral("星级"), &f.level }, { QStringLiteral("攻击"), &f.atk },
            { QStringLiteral("防守"), &f.def } };
        for (const auto &n : numbers) {
            // Each number is rounded and written back as an integer: "12.6" becomes "13". "40000"
            // is over 32767 and is refused before the owner sees anything.
            const double value = leadingNumber(*n.text);
            if (value < -32768 || value > 32767) {
                m_prompts.message(n.label + QStringLiteral("必须在-32768到32767之间!"));
                return false;
            }
            *n.text = QString::number(qint64(value));
        }
    }
    const QString kindLine = DiyRecord::BuildKindLine(f);
    // When the owner refuses, the window stays open and no new race or attribute is remembered.
    if (!m_owner.entryConfirmed(*this, nameLine, kindLine))
        return false;
    if (monsterFrameVisible()) {
        // New race and attribute values go into the settings lists only after the owner has
        // accepted the card. This window's own lists are not changed.
        if (!containsTrimmed(m_races, f.race))
            m_settings.appendToList(RaceSection, QStringLiteral("ZZ_LIST"), f.race);
        if (!containsTrimmed(m_attributes, f.attribute))
            m_settings.appendToList(AttributeSection, QStringLiteral("SX_LIST"), f.attribute);
    }
    close();
    return true;
}

void CardEntry::clear()
{
    m_fields.name.clear();
    m_fields.level = QStringLiteral("1");
    m_fields.race.clear();
    m_fields.attribute.clear();
    m_fields.atk = QStringLiteral("0");
    m_fields.def = QStringLiteral("0");
    m_fields.effect.clear();
    // Tab 0 is chosen last, and its changed signal also covers the field changes above.
    selectTab(0);
}

void CardEntry::storeLastValues()
{
    m_settings.write(DataSection, QStringLiteral("cname"), m_fields.name);
    // Numbers are saved rounded, so "12.6" is stored as "13". The tab is saved counting from 1,
    // which is how the constructor reads it.
    m_settings.write(DataSection, QStringLiteral("clevel"), QString::number(qint64(leadingNumber(m_fields.level))));
    m_settings.write(DataSection, QStringLiteral("czz"), m_fields.race);
    m_settings.write(DataSection, QStringLiteral("czl"), m_fields.attribute);
    m_settings.write(DataSection, QStringLiteral("catk"), QString::number(qint64(leadingNumber(m_fields.atk))));
    m_settings.write(DataSection, QStringLiteral("cdef"), QString::number(qint64(leadingNumber(m_fields.def))));
    m_settings.write(DataSection, QStringLiteral("ceff"), m_fields.effect);
    m_settings.write(DataSection, QStringLiteral("tab"), QString::number(m_tab + 1));
    m_settings.sync();
}

void CardEntry::close()
{
    // Closing a second time neither stores the values nor emits closed again.
    if (!m_open)
        return;
    m_open = false;
    storeLastValues();
    emit closed(this);
}

bool CardEntry::press(const QString &control)
{
    if (!m_open)
        return false;
    if (control == QLatin1String("Command1") || control == QStringLiteral("确定"))
        confirm();
    else if (control == QLatin1String("Command2") || control == QStringLiteral("清空"))
        clear();
    else if (control == QLatin1String("Command3") || control == QStringLiteral("取消"))
        close();
    else
        return false;
    // True means the control was handled, even when confirm refused the card. False means the
    // window is closed or the name is unknown.
    return true;
}

bool CardEntry::type(const QString &box, const QString &text)
{
    if (!m_open)
        return false;
    if (box == QLatin1String("txtname"))
        setName(text);
    else if (box == QLatin1String("Text2"))
        setLevelText(text);
    else if (box == QLatin1String("Text3"))
        setAtkText(text);
    else if (box == QLatin1String("Text4"))
        setDefText(text);
    else if (box == QLatin1String("Combo1"))
        setAttribute(text);
    else if (box == QLatin1String("Combo2"))
        setRace(text);
    else if (box == QLatin1String("Text5"))
        setEffect(text);
    else
        return false;
    return true;
}
