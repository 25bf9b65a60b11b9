/*
 * Converts a DIY card between its stored lines (a bracketed name line, and a comma-separated kind
 * line whose last field is the effect), the Fields an entry window edits, and the multi-line text
 * of the main window. BuildKindLine and ParseKindLine map Fields to and from the kind line.
 * CardToDisplay and DisplayToCard map the kind line to and from display text through the KindWords
 * table. The checks refuse any name, fields or kind line that these conversions could not carry on
 * one line.
 */
#include "diymaker/DiyRecord.h"

#include "common/TextHelpers.h"

#include <QRegularExpression>

namespace DiyRecord {

namespace {

// Searched without a leading comma, so it also finds the effect field of spell and trap lines;
// everything after its first match is the effect, commas included.
const QString EffectLabel = QStringLiteral("效果：");

// Stored form -> shown form of the card class; undone in the same order.
const QList<QPair<QString, QString>> &KindWords()
{
    // Replacements run once each, in list order. No later stored form occurs in an earlier shown
    // form, so "魔法种类：速攻" becomes "卡片种类：速攻魔法" and back without being rewritten twice.
    static const QList<QPair<QString, QString>> words = {
        { QStringLiteral("效果怪兽"), QStringLiteral("卡片种类：效果怪兽") },
        { QStringLiteral("普通怪兽"), QStringLiteral("卡片种类：普通怪兽") },
        { QStringLiteral("仪式怪兽"), QStringLiteral("卡片种类：仪式怪兽") },
        { QStringLiteral("融合怪兽"), QStringLiteral("卡片种类：融合怪兽") },
        { QStringLiteral("同调怪兽"), QStringLiteral("卡片种类：同调怪兽") },
        { QStringLiteral("魔法种类：普通"), QStringLiteral("卡片种类：普通魔法") },
        { QStringLiteral("魔法种类：速攻"), QStringLiteral("卡片种类：速攻魔法") },
        { QStringLiteral("魔法种类：永续"), QStringLiteral("卡片种类：永续魔法") },
        { QStringLiteral("魔法种类：场地"), QStringLiteral("卡片种类：场地魔法") },
        { QStringLiteral("魔法种类：装备"), QStringLiteral("卡片种类：装备魔法") },
        { QStringLiteral("魔法种类：仪式"), QStringLiteral("卡片种类：仪式魔法") },
        { QStringLiteral("陷阱种类：普通"), QStringLiteral("卡片种类：普通陷阱") },
        { QStringLiteral("陷阱种类：永续"), QStringLiteral("卡片种类：永续陷阱") },
        { QStringLiteral("陷阱种类：反击"), QStringLiteral("卡片种类：反击陷阱") },
    };
    return words;
}

// Code units below 0x20 or equal to 0x7f, which include tab, CR and LF.
bool hasControl(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

} // namespace

// ParseKindLine accepts only the kinds in this list, and MakerScript turns a tab caption into its
// position here.
const QStringList &Kinds()
{
    static const QStringList kinds = { QStringLiteral("普通怪兽"), QStringLiteral("效果怪兽"),
        QStringLiteral("融合怪兽"), QStringLiteral("仪式怪兽"), QStringLiteral("同调怪兽"), QStringLiteral("普通魔法"),
        QStringLiteral("速攻魔法"), QStringLiteral("场地魔法"), QStringLiteral("装备魔法"), QStringLiteral("永续魔法"),
        QStringLiteral("仪式魔法"), QStringLiteral("普通陷阱"), QStringLiteral("反击陷阱"),
        QStringLiteral("永续陷阱") };
    return kinds;
}

const QStringList &DefaultRaces()
{
    static const QStringList races = { QStringLiteral("战士"), QStringLiteral("不死"), QStringLiteral("恶魔"),
        QStringLiteral("兽"), QStringLiteral("兽战士"), QStringLiteral("恐龙"), QStringLiteral("鱼"),
        QStringLiteral("机械"), QStringLiteral("水"), QStringLiteral("天使"), QStringLiteral("魔法师"),
        QStringLiteral("炎"), QStringLiteral("雷"), QStringLiteral("爬虫"), QStringLiteral("植物"),
        QStringLiteral("昆虫"), QStringLiteral("岩石"), QStringLiteral("海龙"), QStringLiteral("龙"),
        QStringLiteral("鸟兽"), QStringLiteral("念动力") };
    return races;
}

const QStringList &DefaultAttributes()
{
    static const QStringList attributes = { QStringLiteral("光"), QStringLiteral("地"), QStringLiteral("炎"),
        QStringLiteral("水"), QStringLiteral("风"), QStringLiteral("暗") };
    return attributes;
}

QString SampleName()
{
    return QStringLiteral("[欢迎使用DIY功能!]");
}

QString SampleKindLine()
{
    return QStringLiteral("效果怪兽,种族：?,属性：?,星级：12,攻击：9999,防御：9999,效果：")
        + QStringLiteral("欢迎使用VKA附带的卡片DIY功能!") + QStringLiteral("如果有问题,请参考README_DIY.TXT.");
}

// The layout is chosen by words in the kind. 怪兽 writes every monster field, 魔法 or 陷阱 writes a
// class prefix from the kind's first two characters, and anything else gives an empty string. For
// example, "速攻魔法" gives "魔法种类：速攻,效果：" + effect. Nothing is escaped, so a comma typed into race
// ends up as a separator.
QString BuildKindLine(const Fields &f)
{
    if (f.kind.contains(QStringLiteral("怪兽"))) {
        return f.kind + QStringLiteral(",种族：") + f.race + QStringLiteral(",属性：") + f.attribute
            + QStringLiteral(",星级：") + f.level + QStringLiteral(",攻击：") + f.atk + QStringLiteral(",防御：")
            + f.def + QStringLiteral(",效果：") + f.effect;
    }
    if (f.kind.contains(QStringLiteral("魔法")))
        return QStringLiteral("魔法种类：") + f.kind.left(2) + QStringLiteral(",效果：") + f.effect;
    if (f.kind.contains(QStringLiteral("陷阱")))
        return QStringLiteral("陷阱种类：") + f.kind.left(2) + QStringLiteral(",效果：") + f.effect;
    return {};
}

// Only the first comma-separated field decides the class. For "陷阱种类：反击,效果：x", the text after
// "陷阱种类：" plus the word gives "反击陷阱", which must then be in Kinds().
std::optional<Fields> ParseKindLine(const QString &kindLine)
{
    const QString first = kindLine.section(QLatin1Char(','), 0, 0);
    Fields f;
    if (first.contains(QStringLiteral("魔法")) || first.contains(QStringLiteral("陷阱"))) {
        const QString word = first.contains(QStringLiteral("魔法")) ? QStringLiteral("魔法") : QStringLiteral("陷阱");
        const QString label = word + QStringLiteral("种类：");
        const qsizetype at = first.indexOf(label);
        if (at < 0)
            return std::nullopt;
        f.kind = first.mid(at + label.size()) + word;
    } else if (first.contains(QStringLiteral("怪兽"))) {
        f.kind = first;
    } else {
        return std::nullopt;
    }
    if (!Kinds().contains(f.kind))
        return std::nullopt;

    // Each label is searched from where the previous value ended, so each value is the text
    // between two labels. "效果怪兽,种族：龙,属性：光,星级：8,攻击：3000,防御：2500,效果：a,b" gives race 龙, level 8 and
    // effect "a,b", which is the remainder.
    if (f.kind.contains(QStringLiteral("怪兽"))) {
        const QString labels[] = { QStringLiteral("种族："), QStringLiteral(",属性："), QStringLiteral(",星级："),
            QStringLiteral(",攻击："), QStringLiteral(",防御："), QStringLiteral(",效果：") };
        QString *targets[] = { nullptr, &f.race, &f.attribute, &f.level, &f.atk, &f.def };
        qsizetype from = kindLine.indexOf(labels[0]);
        if (from < 0)
            return std::nullopt;
        from += labels[0].size();
        for (int i = 1; i < 6; ++i) {
            const qsizetype at = kindLine.indexOf(labels[i], from);
            if (at < 0)
                return std::nullopt;
            *targets[i] = kindLine.mid(from, at - from);
            from = at + labels[i].size();
        }
        f.effect = kindLine.mid(from);
        return f;
    }
    // Spell and trap lines carry only the effect; the other fields keep their Fields defaults.
    const qsizetype at = kindLine.indexOf(EffectLabel);
    if (at < 0)
        return std::nullopt;
    f.effect = kindLine.mid(at + EffectLabel.size());
    return f;
}

// Only the text before the first "效果：" is split: its commas become line breaks and its class words
// become shown forms, while the effect is appended as is. For example, "[X]" with "魔法种类：速攻,效果：a"
// gives the lines "卡名：[X]", "卡片种类：速攻魔法" and "效果：a".
QString CardToDisplay(const QString &nameLine, const QString &kindLine)
{
    const qsizetype at = kindLine.indexOf(EffectLabel);
    QString head = at < 0 ? kindLine : kindLine.left(at);
    const QString rest = at < 0 ? QString() : kindLine.mid(at);
    head.replace(QLatin1Char(','), CrLf);
    for (const auto &[stored, shown] : KindWords())
        head.replace(stored, shown);
    return QStringLiteral("卡名：") + nameLine + CrLf + head + rest;
}

// Line breaks become commas. The field before the first comma is the name field, and the rest is
// the kind line with shown class words turned back. So the CardToDisplay example returns
// "魔法种类：速攻,效果：a" with nameLine "[X]". Line breaks typed in the effect come back as commas.
QString DisplayToCard(const QString &display, QString *nameLine)
{
    QString text = JoinLines(display);
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    const QString nameField = comma < 0 ? text : text.left(comma);
    text = comma < 0 ? QString() : text.mid(comma + 1);
    if (nameLine) {
        const QString label = QStringLiteral("卡名：");
        const qsizetype at = nameField.indexOf(label);
        *nameLine = at < 0 ? QString() : nameField.mid(at + label.size());
    }
    for (const auto &[stored, shown] : KindWords())
        text.replace(shown, stored);
    return text;
}

// CR LF goes first so that a Windows line break becomes one comma, not two.
QString JoinLines(const QString &text)
{
    QString joined = text;
    joined.replace(CrLf, QStringLiteral(","));
    joined.replace(QLatin1Char('\n'), QLatin1Char(','));
    joined.replace(QLatin1Char('\r'), QLatin1Char(','));
    return joined;
}

// The first failing check wins, in this order: brackets, blank name, inner brackets, control
// characters. "[]" fails as empty, and "[a]b]" fails on its inner bracket.
QString NameLineError(const QString &nameLine)
{
    if (!nameLine.startsWith(QLatin1Char('[')) || !nameLine.endsWith(QLatin1Char(']')) || nameLine.size() < 2)
        return QStringLiteral("卡名必须写在[]之中!");
    const QString name = nameLine.mid(1, nameLine.size() - 2);
    if (name.trimmed().isEmpty())
        return QStringLiteral("卡名不能为空!");
    if (name.contains(QLatin1Char('[')) || name.contains(QLatin1Char(']')))
        return QStringLiteral("卡名中不能有\"[\"或\"]\"!");
    if (hasControl(name))
        return QStringLiteral("卡名中不能有控制字符!");
    return {};
}

// Spells and traps always pass. CardToDisplay would turn a comma in race or attribute into a line
// break.
QString FieldsError(const Fields &fields)
{
    if (!fields.kind.contains(QStringLiteral("怪兽")))
        return {};
    if (fields.race.contains(QLatin1Char(',')) || fields.attribute.contains(QLatin1Char(',')) || hasControl(fields.race)
        || hasControl(fields.attribute))
        return QStringLiteral("种族和属性中不能有\",\"!");
    return {};
}

// Checks shape only: one line, an effect label, and either a spell or trap prefix at the start or
// 怪兽 in the first field. The kind is not looked up in Kinds().
bool IsWellFormedKindLine(const QString &kindLine)
{
    if (kindLine.contains(QLatin1Char('\n')) || kindLine.contains(QLatin1Char('\r')))
        return false;
    if (!kindLine.contains(EffectLabel))
        return false;
    if (kindLine.startsWith(QStringLiteral("魔法种类：")) || kindLine.startsWith(QStringLiteral("陷阱种类：")))
        return true;
    return kindLine.section(QLatin1Char(','), 0, 0).contains(QStringLiteral("怪兽"));
}

// Drops one bracket at each end, then every character of the banned set. "[A:B?]" gives "AB", and
// the result may be empty.
QString PictureBaseName(const QString &nameLine)
{
    QString name = nameLine;
    if (name.startsWith(QLatin1Char('[')))
        name.remove(0, 1);
    if (name.endsWith(QLatin1Char(']')))
        name.chop(1);
    static const QRegularExpression banned(QStringLiteral("[!%,\\\\/:*?<>\"|]"));
    name.remove(banned);
    return name;
}

// The reserved-name test runs on the trimmed text and allows any extension and any case, so
// "Con.txt" and " nul " are refused. The length limit counts spaces too.
QString FileNameError(const QString &name)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("名称不能为空!");
    if (name.size() > 100)
        return QStringLiteral("名称太长了!");
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':'))
        || name.contains(QStringLiteral("..")) || hasControl(name))
        return QStringLiteral("名称中不能有\"\\\"、\"/\"、\":\"、\"..\"或控制字符!");
    static const QRegularExpression reserved(
        QStringLiteral("^(con|prn|aux|nul|com[1-9]|lpt[1-9])(\\..*)?$"), QRegularExpression::CaseInsensitiveOption);
    if (reserved.match(name.trimmed()).hasMatch())
        return QStringLiteral("不能使用系统保留的名称!");
    return {};
}

} // namespace DiyRecord
