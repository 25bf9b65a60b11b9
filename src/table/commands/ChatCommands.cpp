#include "table/commands/ChatCommands.h"
#include "common/TextHelpers.h"

#include "common/NumberReader.h"
#include "core/Settings.h"
#include "table/ActionHistory.h"
#include "table/CommandTable.h"
#include "table/TableModel.h"

namespace {

const QString DeclarationMenu = QStringLiteral("sdaq");
const QString DamageStepMenu = QStringLiteral("xxdd");

// Status bar panels of the phases and the words their sentences carry on either side of a
// back-quote (the reader turns it into "~").
struct PhasePanel
{
    int panel;
    const char16_t *first;
    const char16_t *second;
};
constexpr PhasePanel PhasePanels[] = { { 5, u"抽卡", u"阶段" }, { 6, u"准备", u"阶段" }, { 7, u"主", u"阶段1" },
    { 8, u"战斗", u"阶段" }, { 10, u"主", u"阶段2" }, { 11, u"结束", u"阶段" } };

// The phase buttons' captions and the names they announce, by phase index.
constexpr const char16_t *PhaseButtons[] = { u"DP", u"SP", u"M1", u"BP", u"M2", u"EP" };
constexpr const char16_t *PhaseNames[]
    = { u"抽卡阶段", u"准备阶段", u"主要阶段", u"战斗阶段", u"主要阶段2", u"结束阶段" };

// Phase declaration menu: caption, then the text it sends.
constexpr const char16_t *Declarations[][2] = { { u"连锁！", u"我要连锁！" }, { u"连锁吗？", u"要连锁吗？" },
    { u"是否优先发动？", u"是否优先发动？？" }, { u"请继续~", u"请继续吧~" },
    { u"抱歉，稍等一下..", u"抱歉，请等一下。。。" }, { u"抽卡阶段", u"抽卡阶段" }, { u"准备阶段", u"准备阶段" },
    { u"主阶段1", u"主阶段1" }, { u"战斗阶段", u"战斗阶段" }, { u"伤害判定阶段", u"伤害判定阶段" },
    { u"伤害判断时", u"伤害判断时" }, { u"主阶段2", u"主阶段2" }, { u"结束阶段", u"结束阶段" } };

} // namespace

ChatCommands::ChatCommands(CommandServices services)
    : m_c(services)
{ }

QString ChatCommands::asFreeText(QString text)
{
    return text.replace(QStringLiteral("→"), QStringLiteral("[X]"));
}

void ChatCommands::registerIn(CommandTable &table)
{
    TableModel &t = m_c.s.table;
    TableOperations &ops = m_c.ops;
    ActionHistory &history = m_c.s.history;

    table.addTextEntry(QStringLiteral("txtLPControl"), [this](const QString &text) { sendChatLine(text); });
    // Enter in the card information panel's text box sends the card text shown there.
    table.addTextEntry(
        QStringLiteral("TXT_cardeffect"), [this](const QString &text) { m_c.s.history.sendCardText(text); });
    // The status bar passes the number of the clicked panel; the panels that pop up menus
    // (2, 3, 9, 12) are the view's.
    table.addTextEntry(QStringLiteral("TXT_TP"), [this](const QString &text) {
        if (const auto panel = NumberReader::strict(text, 1, 12))
            clickPanel(int(*panel));
    });

    for (int phase = 0; phase < TableModel::PhaseCount; ++phase) {
        table.add(
            QStringLiteral("PhaseBu(%1)").arg(phase), QString::fromUtf16(PhaseButtons[phase]),
            [&ops, &history, phase] {
                ops.ChangePhase(phase);
                // A phase button's announcement carries no role mark: the peer's reader
                // leaves it alone and it only shows in the log.
                history.History(HistoryArgs::of(6, 1, 0, 0, QString::fromUtf16(PhaseNames[phase])));
            },
            [&t, phase] { return t.phaseEnabled[phase]; });
    }

    // The damage-step items stand in both menus; one command serves both.
    for (const auto &item : Declarations) {
        const QString caption = QString::fromUtf16(item[0]);
        const QString text = QString::fromUtf16(item[1]);
        TableCommand command;
        command.name = caption;
        command.caption = caption;
        command.run = [&history, text] { history.say(text); };
        command.menus = QStringList { DeclarationMenu };
        if (caption == QStringLiteral("伤害判定阶段") || caption == QStringLiteral("伤害判断时"))
            command.menus.prepend(DamageStepMenu);
        table.add(command);
    }

    // One command per place in the custom phrase list. The view keeps the menu entries in
    // step with the list (UpMenu), so each command reads its phrase when it runs.
    Settings &settings = m_c.s.settings;
    for (int i = 0; i < Settings::MaxCustomPhrases; ++i) {
        TableCommand phrase;
        phrase.name = QStringLiteral("mnuwords(%1)").arg(i);
        phrase.run = [&settings, &history, i] {
            if (i >= settings.customPhrases.size())
                return;
            QString text = settings.customPhrases.at(i);
            text.remove(QLatin1Char('~'));
            history.History(HistoryArgs::of(7, 0, 0, 0, asFreeText(text)));
        };
        phrase.enabled = [&settings, i] { return i < settings.customPhrases.size(); };
        table.add(phrase);
    }

    table.add(QStringLiteral("imgturnend"), QStringLiteral("结束"), [this] { endTurn(); });

    registerChance(table);
}

void ChatCommands::sendChatLine(const QString &text)
{
    TableModel &t = m_c.s.table;
    QString line = text;
    line.remove(QLatin1Char('\r'));
    line.remove(QLatin1Char('\n'));
    t.chatBox.clear();
    t.notify();
    if (line.isEmpty())
        return;
    // Without role mark: a chat line is no move.
    m_c.s.history.History(HistoryArgs::of(6, 1, 1, 1, QStringLiteral("┊") + asFreeText(line) + QStringLiteral("┊")));
}

void ChatCommands::clickPanel(int panel)
{
    TableModel &t = m_c.s.table;
    for (const PhasePanel &phase : PhasePanels) {
        if (phase.panel != panel)
            continue;
        if (t.opponentPhasePanel == panel)
            return;
        t.opponentPhasePanel = panel;
        t.notify();
        m_c.s.history.say(QString::fromUtf16(phase.first) + QChar(u'`') + QString::fromUtf16(phase.second));
        return;
    }
}

QString ChatCommands::turnEndSummary() const
{
    const TableModel &t = m_c.s.table;
    const auto counted = [&t](int slot) {
        const QString &counter = t.counters[slot];
        return NumberReader::lenient(counter) != 0 ? QLatin1Char('(') + counter + QLatin1Char(')') : QString();
    };
    const auto number = [](qsizetype n) { return QString::number(n); };

    const auto &clock = t.chatClock;
    QStringList lines;
    lines << QStringLiteral("=[") + number(clock[0]) + QLatin1Char(':') + number(clock[1]) + QLatin1Char(':')
            + number(clock[2]) + QStringLiteral("]==回合结束==<") + number(t.TurnNumber) + QStringLiteral(">=[")
            + number(t.DeckViewCount) + QLatin1Char(']');
    lines << QStringLiteral("LP:") + t.ownLifePoints;
    lines << QStringLiteral("手卡:") + number(t.HandCount());
    lines << QStringLiteral("卡组:") + number(t.piles[TablePiles::OwnDeck].Count());
    lines << QStringLiteral("墓地:") + number(t.piles[TablePiles::OwnGraveyard].Count());
    QString banished = QStringLiteral("除外:") + number(t.piles[TablePiles::OwnBanished].Count());
    if (t.piles.FaceDownPile.Count() > 0)
        banished += QStringLiteral(" (背面：") + number(t.piles.FaceDownPile.Count()) + QLatin1Char(')');
    lines << banished << m_c.ops.fieldStatement(counted);
    lines << m_c.s.history.RoleMark + QStringLiteral("→＼＼") + CleanPhrase(m_c.s.settings.phrases[5]);
    return lines.join(CrLf);
}

void ChatCommands::endTurn()
{
    TableModel &t = m_c.s.table;
    m_c.s.history.say(turnEndSummary());
    t.TurnNumber += 2;
    t.opponentPhasePanel = 0;
    t.notify();
}
