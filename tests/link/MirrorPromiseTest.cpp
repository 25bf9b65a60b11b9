// The mirror promise under random play: seeded random command sequences on both copies over
// the real link; once the link is idle each copy's picture of the other's half must equal that
// half in all that is public. A failing seed prints its moves as a duel script to replay.

#include "link/MirrorPromise.h"
#include "decks/SideDeckExchange.h"
#include "link/DuelScript.h"
#include "link/DuelSession.h"
#include "table/windows/PlacementDialog.h"
#include "table/windows/TableWindows.h"

#include "InstalledCopy.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Commands that leave the duel or need a window of their own are not part of random play.
bool playable(const TableCommand &command)
{
    static const QStringList left { QStringLiteral("Command5"), QStringLiteral("mnu_exitqq"),
        QStringLiteral("mnuQQhwnd") };
    return !left.contains(command.name);
}

class RandomPlay
{
public:
    RandomPlay(DuelScript &script, unsigned seed)
        : m_script(script)
        , m_random(seed)
    { }

    // Runs one random move of one copy; false (with the script's error) when a line failed.
    bool move()
    {
        const int copy = pick(2);
        const QString who = copy == 0 ? QStringLiteral("A ") : QStringLiteral("B ");
        DuelSession &session = m_script.copy(copy);
        for (int i = 0; i < 2; ++i) {
            if (!line(who + QStringLiteral("answer ") + QString::number(1 + pick(3))))
                return false;
        }
        // A window the copy opened takes its input until it is closed.
        if (TableWindow *window = session.windows().top())
            return inWindow(*window, who);
        if (pick(4) == 0)
            return drag(session, who);
        if (!select(session, who))
            return false;
        std::vector<QString> enabled;
        for (const TableCommand &command : session.commands().all()) {
            if (playable(command) && command.isEnabled())
                enabled.push_back(command.name);
        }
        if (enabled.empty())
            return true;
        // Placements through the dialog, tokens and the side-deck window are a few of very many
        // commands: they are picked more often so that every seed plays some.
        static const QStringList placing { QStringLiteral("mnuToken"), QStringLiteral("mnu_quicktoken"),
            QStringLiteral("mnu_Deck_Summon"), QStringLiteral("mnuSPBeckon"), QStringLiteral("mnuSet"),
            QStringLiteral("mnu_sidedeck") };
        if (pick(6) == 0) {
            std::vector<QString> open;
            for (const QString &name : enabled) {
                if (placing.contains(name))
                    open.push_back(name);
            }
            if (!open.empty())
                return line(who + QStringLiteral("press ") + open[pick(int(open.size()))]);
        }
        return line(who + QStringLiteral("press ") + enabled[pick(int(enabled.size()))]);
    }

    bool line(const QString &text)
    {
        m_lines << text;
        return m_script.runLine(text);
    }

    QString replay() const { return m_lines.join(QLatin1Char('\n')); }
    // How many lines were played inside a window.
    int windowLines() const { return int(m_lines.filter(QStringLiteral(" in ")).size()); }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    // One step inside the window: in the placement dialog a zone, a position, a token count,
    // "确定" (most often) or "取消(Esc)"; in another window a row, a control usable now or
    // the close box.
    bool inWindow(TableWindow &window, const QString &who)
    {
        const QString in = who + QStringLiteral("in ") + window.name() + QLatin1Char(' ');
        auto *dialog = qobject_cast<PlacementDialog *>(&window);
        if (!dialog) {
            // The side-deck window's second list is chosen by typing its row.
            auto *side = qobject_cast<SideDeckExchange *>(&window);
            if (side && !side->List2().isEmpty() && pick(4) == 0)
                return line(in + QStringLiteral("type List2 ") + QString::number(1 + pick(int(side->List2().size()))));
            const int r = pick(10);
            QStringList controls = window.controls();
            // The deck manager's export and editor reach outside the copy's folder.
            for (const char *outside : { "Command2", "OutDeck", "Command5", "EditDeck" })
                controls.removeAll(QString::fromLatin1(outside));
            if (r < 4 && window.rowCount() > 0)
                return line(in + QStringLiteral("select ") + QString::number(1 + pick(window.rowCount())));
            if (r < 9 && !controls.isEmpty())
                return line(in + QStringLiteral("press ") + controls.at(pick(int(controls.size()))));
            return line(in + QStringLiteral("close"));
        }
        std::vector<QString> steps { QStringLiteral("press 确定"), QStringLiteral("press 确定"),
            QStringLiteral("press 取消(Esc)") };
        for (int zone = 0; zone < PlacementDialog::Zones; ++zone) {
            if (dialog->zoneEnabled(zone))
                steps.push_back(QStringLiteral("press opt_chose(%1)").arg(zone));
        }
        for (int option = 0; option < PlacementDialog::Positions; ++option) {
            if (dialog->positionVisible(option))
                steps.push_back(QStringLiteral("press optStatue(%1)").arg(option));
        }
        if (dialog->tokenFrameShown())
            steps.push_back(QStringLiteral("type txtNumber %1").arg(pick(7)));
        return line(in + steps[pick(int(steps.size()))]);
    }

    bool select(DuelSession &session, const QString &who)
    {
        const TableModel &t = session.table();
        std::vector<QString> places;
        for (int i = 0; i < TableModel::FieldSlots; ++i) {
            if (!t.own(i).isEmpty())
                places.push_back(QStringLiteral("own %1").arg(i));
        }
        for (int k = 1; k <= t.HandCount(); ++k)
            places.push_back(QStringLiteral("hand %1").arg(k));
        for (int p : { 0, 1, 2, 3 })
            places.push_back(QStringLiteral("pile %1").arg(p));
        return line(who + QStringLiteral("select ") + places[pick(int(places.size()))]);
    }

    // A drag of a random own card or pile image onto a random place where the drop acts.
    bool drag(DuelSession &session, const QString &who)
    {
        const TableModel &t = session.table();
        std::vector<QString> sources;
        for (int i = 0; i < TableModel::FieldSlots; ++i) {
            if (!t.own(i).isEmpty())
                sources.push_back(QStringLiteral("own %1").arg(i));
        }
        for (int k = 1; k <= t.HandCount(); ++k)
            sources.push_back(QStringLiteral("hand %1").arg(k));
        for (int p : { 0, 1, 2 }) {
            if (t.piles[p].Count() > 0)
                sources.push_back(QStringLiteral("pile %1").arg(p));
        }
        if (sources.empty())
            return true;
        const QString from = sources[pick(int(sources.size()))];
        QStringList places { QStringLiteral("info"), QStringLiteral("handrow"), QStringLiteral("table 5000 800") };
        for (int i = 0; i < TableModel::FieldSlots; ++i)
            places << QStringLiteral("own %1").arg(i) << QStringLiteral("opponent %1").arg(i);
        for (int k = 1; k <= t.HandCount(); ++k)
            places << QStringLiteral("hand %1").arg(k);
        for (int p : { 0, 1, 2, 3 })
            places << QStringLiteral("pile %1").arg(p);
        const bool ctrl = pick(3) == 0;
        // The press selects as the script's drag will, so the drop is judged as it will be.
        DropActions &drops = session.drops();
        const int n = from.section(QLatin1Char(' '), 1).toInt();
        const DragSource source = from.startsWith(QLatin1String("pile")) ? drops.pressPile(n)
            : from.startsWith(QLatin1String("hand")) ? drops.pressOwnCard(TableModel::FieldSlots - 1 + n)
                                                     : drops.pressOwnCard(n);
        std::vector<QString> acting;
        for (const QString &place : places) {
            QPoint at;
            if (DuelScript::dropPoint(t, place.split(QLatin1Char(' ')), &at)
                && drops.preview(source, drops.targetAt(at), ctrl).acts)
                acting.push_back(place);
        }
        if (acting.empty())
            return true;
        return line(who + QStringLiteral("drag ") + from + QLatin1Char(' ') + acting[pick(int(acting.size()))]
            + (ctrl ? QStringLiteral(" ctrl") : QString()));
    }

    DuelScript &m_script;
    std::mt19937 m_random;
    QStringList m_lines;
};

class MirrorPromise : public ::testing::TestWithParam<unsigned>
{
};

TEST_P(MirrorPromise, HoldsAfterRandomPlay)
{
    InstalledCopy installation;
    if (installation.path().isEmpty())
        GTEST_SKIP() << "VARKONA_BUILD_DIR is not set (run through ctest)";
    DuelScript script { ProgramFolder(installation.path()) };
    ASSERT_TRUE(script.start()) << script.error().toStdString();
    const unsigned seed = GetParam();
    RandomPlay play(script, seed);
    // Seeds from 100 on play over the simulated messenger instead of the direct link.
    if (seed >= 100)
        ASSERT_TRUE(play.line(QStringLiteral("mode chat"))) << script.error().toStdString();
    for (const QString &opening : { QStringLiteral("seed %1").arg(seed), QStringLiteral("A deck 烈焰战团"),
             QStringLiteral("B deck 潮汐秘仪"), QStringLiteral("A press imgfir"), QStringLiteral("B press imgsec") })
        ASSERT_TRUE(play.line(opening)) << script.error().toStdString();

    constexpr int Moves = 60;
    for (int i = 0; i < Moves; ++i) {
        ASSERT_TRUE(play.move()) << script.error().toStdString() << "\nreplay:\n" << play.replay().toStdString();
        if (i % 3 != 2)
            continue;
        ASSERT_TRUE(play.line(QStringLiteral("wait"))) << script.error().toStdString();
        for (int copy : { 0, 1 }) {
            const QStringList differences = MirrorDifferences(script.copy(copy).table(), script.copy(1 - copy).table());
            ASSERT_TRUE(differences.isEmpty())
                << (copy == 0 ? "A" : "B") << " as the other copy sees it:\n"
                << differences.join(QLatin1Char('\n')).toStdString() << "\nseed " << seed << ", replay:\n"
                << play.replay().toStdString();
        }
    }
    EXPECT_GT(play.windowLines(), 0) << "no window was played:\n" << play.replay().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Seeds, MirrorPromise, ::testing::Values(1u, 2u, 3u, 4u, 102u, 103u));

} // namespace
