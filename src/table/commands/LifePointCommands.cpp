/*
 * Registers the own life-point controls and turns the text of the life-point box into a new own
 * life-point value. Every button, the Enter key in TXT_LP and each quick-menu entry first writes
 * text into lifePointBox and then calls pressButton with 0 "=", 1 "+" or 2 "-". pressButton
 * evaluates that text, refuses any result outside the 32-bit range, records the change and passes
 * the new value to setOwnLifePoints. setOwnLifePoints may start a restart, and m_restarting keeps
 * the writes made during that restart from starting another one.
 */
#include "table/commands/LifePointCommands.h"

#include "common/NumberReader.h"
#include "core/Settings.h"
#include "table/ActionHistory.h"
#include "table/CommandTable.h"
#include "table/LifePointExpression.h"
#include "table/TableModel.h"

namespace {
const QString GainMenu = QStringLiteral("addLPmenu");
const QString LossMenu = QStringLiteral("delLPmenu");
} // namespace

LifePointCommands::LifePointCommands(CommandServices services)
    : m_c(services)
{ }

void LifePointCommands::registerIn(CommandTable &table)
{
    TableModel &t = m_c.s.table;

    static const char *const captions[] = { "=", "+", "-" };
    for (int i = 0; i < 3; ++i)
        table.add(QStringLiteral("cmdlp(%1)").arg(i), QString::fromLatin1(captions[i]), [this, i] { pressButton(i); });
    // Enter in the box loses life points.
    table.addTextEntry(QStringLiteral("TXT_LP"), [this, &t](const QString &text) {
        t.lifePointBox = text;
        pressButton(2);
    });

    // The amount is computed each time the command runs, not once here, so the doubling and
    // halving entries read the life points as they stand at that moment.
    const auto quick = [&table, this, &t](const QString &name, const QString &caption, const QString &menu, int button,
                           std::function<QString()> amount) {
        TableCommand command;
        command.name = name;
        command.caption = caption;
        command.menus = QStringList { menu };
        command.run = [this, &t, button, amount] {
            t.lifePointBox = amount();
            pressButton(button);
        };
        table.add(command);
    };

    // Doubling puts the current life-point text into the box and presses "+": at 4000 the box
    // reads "4000", and the result is 8000.
    quick(QStringLiteral("Lpmul2"), QStringLiteral("LP翻倍"), GainMenu, 1, [&t] { return t.ownLifePoints; });
    static const int gains[] = { 100, 200, 300, 500, 1000 };
    for (int i = 0; i < 5; ++i) {
        const QString amount = QString::number(gains[i]);
        quick(QStringLiteral("lpadd(%1)").arg(i), QLatin1Char('+') + amount, GainMenu, 1, [amount] { return amount; });
    }

    // Halving uses integer division: at 4001 the box gets "2000" and "-" leaves 2001.
    quick(QStringLiteral("lpdiv2"), QStringLiteral("LP减半"), LossMenu, 2,
        [&t] { return QString::number(NumberReader::lenient(t.ownLifePoints) / 2); });
    static const int losses[] = { 100, 300, 800, 1500, 2400 };
    for (int i = 0; i < 5; ++i) {
        const QString amount = QString::number(losses[i]);
        quick(QStringLiteral("lpsub(%1)").arg(i), QLatin1Char('-') + amount, LossMenu, 2, [amount] { return amount; });
    }
}

void LifePointCommands::pressButton(int index)
{
    TableModel &t = m_c.s.table;
    const LifePointExpression::Result result = LifePointExpression::evaluate(t.lifePointBox);
    // A value too large for the life points changes nothing; the box keeps the text so it
    // can be mended.
    if (result.outcome == LifePointExpression::Outcome::TooLarge)
        return;
    const qint64 value = result.lifePoints();
    // A zero value on "+" or "-" only empties the box. On "=" a zero still goes through and sets
    // the life points to 0, which can start the restart.
    if (index != 0 && value == 0) {
        t.lifePointBox.clear();
        t.notify();
        return;
    }
    const qint64 own = NumberReader::lenient(t.ownLifePoints);
    // For example, 8000 with "-" and 1500 in the box gives 6500.
    const qint64 next = index == 0 ? value : index == 1 ? own + value : own - value;
    // The result is refused here without being recorded, and the box keeps its text.
    if (next < Lowest || next > Highest)
        return;

    m_c.s.history.History(HistoryArgs::of(3, index, index, 0, QString::number(value)));
    setOwnLifePoints(QString::number(next));
    t.lifePointBox.clear();
    t.notify();
}

void LifePointCommands::setOwnLifePoints(const QString &text)
{
    TableModel &t = m_c.s.table;
    // When the text does not change there is no notify and no check for a restart.
    if (t.ownLifePoints == text)
        return;
    t.ownLifePoints = text;
    t.notify();
    // The restart below writes the life points itself ("0", then "8000" when the table is
    // cleared); those writes must not start a second restart.
    if (m_restarting || !m_c.s.settings.switchOn(Settings::ResetAtZeroLife) || NumberReader::lenient(text) > 0)
        return;
    m_restarting = true;
    // Negative life points, such as -500, are shown as "0" before the restart runs.
    t.ownLifePoints = QStringLiteral("0");
    t.notify();
    m_c.ops.restart();
    m_restarting = false;
}
