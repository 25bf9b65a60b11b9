/*
 * Holds the deck being built as main, extra and side piles, along with per-card notes, a DIY-card
 * count, the refused lines and the rule findings. readDeckLines fills the piles from a deck file's
 * lines. CheckDeck checks pile sizes and forbidden or limited counts and writes its findings to
 * m_limitText. MakeDeckReport turns the refused lines, the findings and any size errors into the
 * report text. contents() and restore() save and put back the whole state.
 */
#include "decks/WorkingDeck.h"

#include "common/LineFile.h"
#include "common/TextHelpers.h"
#include "core/CardDatabase.h"
#include "core/ForbiddenList.h"

#include <algorithm>

namespace {

const QString HelpText
    = QStringLiteral("当卡片无法识别时：\r\n"
                     "1:请确认你的卡组规格是中括号加卡名,参见范例卡组\r\n"
                     "2:请确认你的卡名是从配套卡查或者内置卡查里复制的\r\n"
                     "如果你有使用DIY卡片，请先在data目录中的diycards.dll进行修改（没有该文件自行新建）");

} // namespace

WorkingDeck::WorkingDeck(CardDatabase &cards, const ForbiddenList &forbidden)
    : m_cards(cards)
    , m_forbidden(forbidden)
{ }

WorkingDeck::Contents WorkingDeck::contents() const
{
    return Contents { m_main, m_extra, m_side, m_notes, m_diyUseCount, m_failText, m_limitText };
}

void WorkingDeck::restore(const Contents &contents)
{
    m_main = contents.main;
    m_extra = contents.extra;
    m_side = contents.side;
    m_notes = contents.notes;
    m_diyUseCount = contents.diyUseCount;
    m_failText = contents.failText;
    m_limitText = contents.limitText;
}

void WorkingDeck::ReadDeck(const QString &path)
{
    // An empty path, or a file that cannot be read, yields no lines, so the deck is simply
    // cleared.
    readDeckLines(path.isEmpty() ? QStringList() : LineFile::read(path).value_or(QStringList()));
}

void WorkingDeck::readDeckLines(const QStringList &lines)
{
    clearPiles();
    m_notes.clear();
    m_failText.clear();
    // Findings belong to the deck they were found in; a report on this deck must not show
    // those of the one before.
    m_limitText.clear();
    // The database's DIY counter is reset so that the count taken at the end covers this deck
    // alone.
    m_cards.resetDiyUseCount();
    m_diyUseCount = 0;

    Section section = Section::Main;
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        // "====" goes back to the main section, "####" switches to the side section, and "$$$$"
        // ends the reading. A card line that a full pile refuses also stops the reading.
        if (line.contains(QStringLiteral("====")))
            section = Section::Main;
        else if (line.contains(QStringLiteral("$$$$")))
            break;
        else if (line.contains(QStringLiteral("####")))
            section = Section::Side;
        else if (!readCardLine(line, section))
            break;
        // A long deck must not freeze the window; the deck manager refuses a second load meanwhile.
        if (keepResponsive)
            keepResponsive();
    }
    m_diyUseCount = m_cards.DiyUseCount();
}

bool WorkingDeck::readCardLine(const QString &line, Section section)
{
    // The note is the text between '#' marks on the card line.
    const QString note = TextBetween(line, QStringLiteral("#"), QStringLiteral("#"));
    const QString name = m_cards.ResolveAlias(line);
    if (m_cards.FindCard(name) == 0) {
        // An unknown card is recorded and skipped; reading goes on with the next line.
        m_failText += line + QStringLiteral("--导入失败!") + CrLf;
        return true;
    }
    const QString entry = m_cards.MakeCardEntry(name);
    // In the side section every card goes to the side pile. Elsewhere, extra-deck monsters go to
    // the extra pile even when listed in the main section.
    tessStack &target = section == Section::Side ? m_side : CardDatabase::isExtraDeckMonster(entry) ? m_extra : m_main;
    if (!target.PushData(entry))
        return false;
    if (!note.isEmpty())
        m_notes.append({ entry, note });
    return true;
}

bool WorkingDeck::CheckDeck()
{
    m_limitText.clear();
    // A size failure returns before any pile is checked, so m_limitText stays empty in that case.
    if (m_main.Count() < MinMainCards || m_main.Count() > MaxMainCards || m_side.Count() > MaxSideCards
        || m_extra.Count() > MaxExtraCards)
        return false;
    // The side pile is free; main and extra are counted apart.
    const bool mainPassed = checkPile(m_main);
    // Both piles are checked into separate variables so that a failing main pile does not skip the
    // extra pile's findings.
    const bool extraPassed = checkPile(m_extra);
    return mainPassed && extraPassed;
}

bool WorkingDeck::checkPile(const tessStack &pile)
{
    bool passed = true;
    const QStringList entries = pile.CardInfos();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString &entry = entries.at(i);
        const int number = m_cards.FindCard(entry);
        if (number == 0)
            continue;
        const QString name = m_cards.bracketedName(number);
        if (m_forbidden.isForbidden(name)) {
            addFinding(name, QStringLiteral("放了禁卡") + name);
            // A forbidden card ends this pile's check at once, without counting copies.
            return false;
        }
        const int allowed = m_forbidden.isLimited(name) ? 1 : m_forbidden.isSemiLimited(name) ? 2 : 3;
        // Counts identical entries after position i. Example: a semi-limited card (allowed 2) at
        // positions 0, 4 and 7 gives later = 2 at position 0, so it is reported.
        const qsizetype later = std::count(entries.cbegin() + i + 1, entries.cend(), entry);
        if (later >= allowed) {
            addFinding(name, name + QStringLiteral("数目过多"));
            passed = false;
        }
    }
    return passed;
}

void WorkingDeck::addFinding(const QString &bracketedName, const QString &finding)
{
    // One finding per card, however many copies or positions break the rule.
    if (!m_limitText.contains(bracketedName))
        m_limitText += finding + CrLf;
}

void WorkingDeck::MakeDeckReport(bool refusedLines)
{
    QString report;
    // Refused import lines are included only when the caller asks for them. Each part of the
    // report is followed by an empty line.
    if (refusedLines && !m_failText.isEmpty())
        report += m_failText + CrLf;
    if (!m_limitText.isEmpty())
        report += m_limitText + CrLf;
    // These use the same bounds as CheckDeck, so a size failure there always shows up here.
    if (m_main.Count() < MinMainCards || m_main.Count() > MaxMainCards)
        report += QStringLiteral("你主卡组有效卡片为：") + QString::number(m_main.Count()) + CrLf
            + QStringLiteral("请确定有效卡片为：40-60 张") + CrLf;
    if (m_side.Count() > MaxSideCards)
        report
            += QStringLiteral("你副卡组有") + QString::number(m_side.Count()) + QStringLiteral("张卡，超过15张") + CrLf;
    if (m_extra.Count() > MaxExtraCards)
        report += QStringLiteral("你额外卡组有") + QString::number(m_extra.Count()) + QStringLiteral("张卡，超过15张")
            + CrLf;
    // The help text always ends the report, even when no problem was found.
    m_report = report + CrLf + HelpText;
}

tessStack &WorkingDeck::pile(Pile which)
{
    // Any value other than Main or Extra selects the side pile.
    return which == Main ? m_main : which == Extra ? m_extra : m_side;
}

const tessStack &WorkingDeck::pile(Pile which) const
{
    return which == Main ? m_main : which == Extra ? m_extra : m_side;
}

void WorkingDeck::clearPiles()
{
    m_main.Clear();
    m_extra.Clear();
    m_side.Clear();
}
