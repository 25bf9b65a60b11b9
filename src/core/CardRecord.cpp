#include "core/CardRecord.h"

#include "common/TextHelpers.h"

namespace {

const QString EffectLabel = QStringLiteral(",效果：");
const QString DiyMark = QStringLiteral("[DIY]");

} // namespace

CardRecord CardRecord::parse(const QString &bracketedName, const QString &kindLine)
{
    CardRecord r;
    r.name = bracketedName;
    r.kindLine = kindLine;
    r.spellOrTrap = kindLine.startsWith(QStringLiteral("魔法")) || kindLine.startsWith(QStringLiteral("陷阱"));
    const qsizetype effectAt = kindLine.indexOf(EffectLabel);
    r.effect = effectAt < 0 ? QString() : kindLine.mid(effectAt + EffectLabel.size());
    // DIY cards carry their mark in front of the effect text.
    if (r.effect.startsWith(DiyMark)) {
        r.effect.remove(0, DiyMark.size());
        r.diy = true;
    }
    if (r.spellOrTrap) {
        // "魔法种类：" + two-character sub-kind, as the card entries read it
        r.kind = kindLine.mid(5, 2) + kindLine.left(2);
        return r;
    }
    const qsizetype comma = kindLine.indexOf(QLatin1Char(','));
    r.kind = comma < 0 ? kindLine : kindLine.left(comma);
    r.race = TextBetween(kindLine, QStringLiteral(",种族："), QStringLiteral(",属性："));
    r.attribute = TextBetween(kindLine, QStringLiteral(",属性："), QStringLiteral(",星级："));
    r.level = TextBetween(kindLine, QStringLiteral("星级："), QStringLiteral(",攻击："));
    r.atk = TextBetween(kindLine, QStringLiteral(",攻击："), QStringLiteral(",防御："));
    // A record without an effect part ends with its DEF.
    const qsizetype defAt = kindLine.indexOf(QStringLiteral(",防御："));
    if (defAt >= 0)
        r.def = kindLine.mid(defAt + 4, effectAt < 0 ? -1 : effectAt - defAt - 4);
    return r;
}

QString CardRecord::cardClass() const
{
    return spellOrTrap ? kindLine.left(2) : QString();
}

QString CardRecord::subKind() const
{
    return spellOrTrap ? kind.left(kind.size() - 2) : QString();
}

QString CardRecord::plainName() const
{
    QString plain = name;
    if (plain.startsWith(QLatin1Char('[')))
        plain.remove(0, 1);
    if (plain.endsWith(QLatin1Char(']')))
        plain.chop(1);
    return plain;
}
