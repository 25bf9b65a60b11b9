// Rebuilding the table from a long battle report: every sentence read by its side's mirror,
// the saver's turn-end statements read back from their blocks. Goal: a 2,000-line report in
// under 200 ms.

#include "CardGenerator.h"
#include "common/GbkCodec.h"
#include "common/ProgramFolder.h"
#include "core/CardDatabase.h"
#include "core/ForbiddenList.h"
#include "records/Replay.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// A duel's report of about `lines` lines: both players summon, change position, destroy,
// banish, draw and lose life points, and the saver ends its turn every 40 sentences with a
// statement block.
QByteArray longReport(const CardDatabase &cards, int lines)
{
    QStringList out;
    int own = 0;
    int turn = 1;
    const auto mine = [&out, &own](const QString &body) { out << QStringLiteral("[%1] ◎→").arg(++own) + body; };
    const auto theirs = [&out](const QString &body) { out << QStringLiteral("●→") + body; };
    for (int i = 0; out.size() < lines; ++i) {
        const QString card
            = QLatin1Char('<') + cards.cardEntry(1 + (i * 37) % (cards.cardCount() - 1)) + QLatin1Char('>');
        const QString slot = QString::number(6 + i % 5);
        const std::function<void(const QString &)> say
            = i % 2 == 0 ? std::function<void(const QString &)>(mine) : std::function<void(const QString &)>(theirs);
        say(QStringLiteral("从手卡~召唤") + card + QLatin1Char('(') + slot + QLatin1Char(')'));
        say(QLatin1Char('(') + slot + QLatin1Char(')') + card + QStringLiteral("改为防守表示"));
        say(QStringLiteral("~场上(") + slot + QStringLiteral(")~的") + card + QStringLiteral("被破坏"));
        say(QStringLiteral("将墓地的") + card + QStringLiteral("从游戏中除外"));
        say(QStringLiteral("抽牌"));
        say(QStringLiteral("LP损失<100>"));
        if (i % 7 == 6) {
            out << QStringLiteral("[%1] ◎→=[0:0:0]==回合结束==<%2>=[0]").arg(++own).arg(turn)
                << QStringLiteral("LP:7000") << QStringLiteral("手卡:5") << QStringLiteral("卡组:30")
                << QStringLiteral("墓地:3") << QStringLiteral("除外:2") << QStringLiteral("前场:")
                << QStringLiteral("<表攻|") + card.mid(1) << QStringLiteral("<>") << QStringLiteral("<里守|??>")
                << QStringLiteral("<>") << QStringLiteral("<>") << QStringLiteral("后场:<??><><><><>")
                << QStringLiteral("场地|<无>") << QStringLiteral("◎→＼＼");
            turn += 2;
        }
    }
    return gbk::encode(out.mid(0, lines).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void BM_ReplayReport(benchmark::State &state)
{
    CardDatabase cards;
    cards.load(CardGenerator::officialLines(CardDatabase::MaxCards), {}, {});
    ForbiddenList forbidden;
    QTemporaryDir dir;
    const QByteArray report = longReport(cards, int(state.range(0)));
    for (auto _ : state) {
        Replay replay(cards, forbidden, ProgramFolder(dir.path()));
        replay.load(report);
        replay.seek(replay.count());
        benchmark::DoNotOptimize(replay.position());
    }
    state.SetLabel(QStringLiteral("%1 report lines").arg(state.range(0)).toStdString());
}
BENCHMARK(BM_ReplayReport)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
