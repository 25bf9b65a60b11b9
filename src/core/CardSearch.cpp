#include "core/CardSearch.h"

#include "common/NumberReader.h"
#include "common/TextHelpers.h"
#include "core/CardDatabase.h"
#include "core/CardRecord.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const QString Monster = QStringLiteral("怪兽");
const QString EffectLabel = QStringLiteral(",效果：");

QStringList choices(std::initializer_list<const char16_t *> texts)
{
    QStringList list;
    for (const char16_t *text : texts)
        list.append(QString::fromUtf16(text));
    return list;
}

// Numbers carry blanks in front so that they sort as text.
QString padded(const QString &text, int width)
{
    return text.rightJustified(width, QLatin1Char(' '));
}

bool inRange(const QString &min, const QString &max, bool monster, qint64 value)
{
    const qint64 low = NumberReader::lenient(min);
    const qint64 high = NumberReader::lenient(max);
    if (low == 0 && high == 5000)
        return true;
    return monster && low <= value && value <= high;
}

} // namespace

const QStringList &CardSearch::kindChoices()
{
    static const QStringList list = choices({ u"无限制", u"通常怪兽", u"效果怪兽", u"同调怪兽", u"XYZ怪兽", u"魔法",
        u"陷阱", u"普通&效果", u"魔法&陷阱", u"仪式", u"融合" });
    return list;
}

const QStringList &CardSearch::levelChoices()
{
    static const QStringList list = choices({ u"无限制", u"1,2,3,", u"4,", u"5,6, ", u"7,8,", u"9,10,11,12," });
    return list;
}

const QStringList &CardSearch::attributeChoices()
{
    static const QStringList list = choices({ u"无限制", u"光", u"暗", u"风", u"炎", u"地", u"水", u"神" });
    return list;
}

const QStringList &CardSearch::raceChoices()
{
    static const QStringList list = choices(
        { u"无限制", u"龙", u"水", u"兽", u"炎", u"战士", u"兽战士", u"岩石", u"魔法师", u"恐龙", u"鸟兽", u"天使",
            u"鱼", u"植物", u"恶魔", u"海龙", u"昆虫", u"不死", u"爬虫", u"雷", u"机械", u"念动力", u"幻神兽" });
    return list;
}

const QStringList &CardSearch::subKindChoices()
{
    static const QStringList list
        = choices({ u"无限制", u"通常", u"永续", u"反击", u"速攻", u"装备", u"场地", u"仪式" });
    return list;
}

CardSearch::CardSearch(const CardDatabase &cards)
{
    const int count = std::min(cards.cardCount(), MaxRows);
    m_rows.reserve(count);
    m_numbers.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString name = cards.bracketedName(cardNumber(i));
        const QString kindLine = cards.kindLine(cardNumber(i));
        const CardRecord r = CardRecord::parse(name, kindLine);
        const qsizetype effectAt = kindLine.indexOf(EffectLabel);
        Row row;
        row[Name] = name;
        row[Kind] = r.kind;
        row[Race] = r.race;
        row[Attribute] = r.attribute;
        row[Level] = padded(r.level, 2);
        row[Atk] = padded(r.atk, 4);
        row[Def] = padded(r.def, 4);
        // The effect as stored: a DIY card keeps its mark.
        row[Effect] = effectAt < 0 ? QString() : kindLine.mid(effectAt + EffectLabel.size());
        row[Number] = padded(QString::number(i), 4);
        row[FullText] = kindLine + name;
        Numbers numbers;
        numbers.monster = r.kind.contains(Monster);
        numbers.level = NumberReader::lenient(r.level);
        numbers.atk = NumberReader::lenient(r.atk);
        numbers.def = NumberReader::lenient(r.def);
        m_rows.push_back(std::move(row));
        m_numbers.push_back(numbers);
    }
}

std::vector<int> CardSearch::all() const
{
    std::vector<int> rows(m_rows.size());
    for (int i = 0; i < int(rows.size()); ++i)
        rows[i] = i;
    return rows;
}

std::vector<int> CardSearch::search(const Limits &limits) const
{
    std::vector<int> rows;
    for (int i = 0; i < rowCount(); ++i) {
        if (matches(i, limits))
            rows.push_back(i);
    }
    return rows;
}

bool CardSearch::matches(int index, const Limits &limits) const
{
    if (index < 0 || index >= rowCount())
        return false;
    const Row &row = m_rows[index];
    const Numbers &n = m_numbers[index];
    const QString &kind = row[Kind];

    if (limits.kind != NoLimit) {
        if (limits.kind == QStringLiteral("普通&效果")) {
            if (!kind.contains(QStringLiteral("效果怪兽")) && !kind.contains(QStringLiteral("普通怪兽")))
                return false;
        } else if (limits.kind == QStringLiteral("魔法&陷阱")) {
            if (kind.contains(Monster))
                return false;
        } else if (!kind.contains(limits.kind)) {
            return false;
        }
    }
    // "9,10,11,12," holds "1," too: a level 1 monster passes that group.
    if (limits.level != NoLimit && !(n.monster && limits.level.contains(QString::number(n.level) + QLatin1Char(','))))
        return false;
    if (limits.race != NoLimit && !(n.monster && row[Race] == limits.race))
        return false;
    if (limits.attribute != NoLimit && !(n.monster && row[Attribute] == limits.attribute))
        return false;
    if (limits.subKind != NoLimit && !(!n.monster && kind.contains(limits.subKind)))
        return false;
    if (!inRange(limits.atkMin, limits.atkMax, n.monster, n.atk))
        return false;
    if (!inRange(limits.defMin, limits.defMax, n.monster, n.def))
        return false;
    return row[FullText].contains(limits.text1) && row[FullText].contains(limits.text2);
}

void CardSearch::sort(std::vector<int> &rows, int column, bool descending) const
{
    if (column < 0 || column >= ColumnCount)
        return;
    std::stable_sort(rows.begin(), rows.end(), [this, column, descending](int a, int b) {
        const int order = QString::compare(m_rows[a][column], m_rows[b][column]);
        return descending ? order > 0 : order < 0;
    });
}

QColor CardSearch::colourFor(const QString &text)
{
    if (text.contains(QStringLiteral("魔法")))
        return { 89, 198, 57 };
    if (text.contains(QStringLiteral("陷阱")) || text == QStringLiteral("炎"))
        return { 255, 0, 0 };
    static const struct
    {
        const char16_t *text;
        QColor colour;
    } colours[] = {
        { u"效果怪兽", QColor(255, 128, 0) },
        { u"仪式怪兽", QColor(15, 111, 240) },
        { u"融合怪兽", QColor(152, 4, 251) },
        { u"普通怪兽", QColor(244, 186, 11) },
        { u"同调怪兽", QColor(139, 131, 120) },
        { u"风", QColor(0, 255, 0) },
        { u"地", QColor(201, 77, 54) },
        { u"水", QColor(0, 0, 255) },
        { u"光", QColor(241, 255, 1) },
        { u"暗", QColor(120, 3, 50) },
    };
    for (const auto &c : colours) {
        if (text == QString::fromUtf16(c.text))
            return c.colour;
    }
    return { 0, 0, 0 };
}

QString CardSearch::detailText(int index) const
{
    if (index < 0 || index >= rowCount())
        return {};
    const Row &r = m_rows[index];
    QStringList lines { QStringLiteral("卡名:") + r[Name], QStringLiteral("卡片种类:") + r[Kind] };
    if (!r[Attribute].isEmpty()) {
        lines << QStringLiteral("种族:") + r[Race] << QStringLiteral("属性:") + r[Attribute]
              << QStringLiteral("等级:") + r[Level] << QStringLiteral("攻击力:") + r[Atk]
              << QStringLiteral("守备力:") + r[Def];
    }
    lines << QStringLiteral("效果:") + r[Effect];
    return lines.join(CrLf);
}

QString CardSearch::forbiddenListText(const QString &plain)
{
    QString text = plain;
    text.replace(QStringLiteral(",,"), QStringLiteral(","));
    text.remove(QLatin1Char(','));
    const QString rest = text.mid(12);
    static const QRegularExpression bracketed(QStringLiteral("\\[([^\\]]*)\\]"));
    QString view = text.left(12) + CrLf;
    const struct
    {
        const char16_t *heading;
        QString list;
    } parts[] = {
        { u"----禁止卡----", TextBetween(rest, QStringLiteral("#"), QStringLiteral("#")) },
        { u"----限制卡----", TextBetween(rest, QStringLiteral("*"), QStringLiteral("*")) },
        { u"----准限制卡----", TextBetween(rest, QStringLiteral("|"), QStringLiteral("|")) },
    };
    for (const auto &part : parts) {
        view += QString::fromUtf16(part.heading) + CrLf;
        for (auto it = bracketed.globalMatch(part.list); it.hasNext();)
            view += it.next().captured(1) + CrLf;
    }
    return view;
}
