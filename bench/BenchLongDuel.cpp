// One command's whole cost in a long duel: the sender's model and sentence, both logs, the
// receiver's reader and mirror, with a log already holding many lines.

#include "link/SessionPair.h"

#include <benchmark/benchmark.h>

namespace {

const QStringList Records { QStringLiteral("[甲]效果怪兽,种族：战士族,属性：光,星级：4,攻击：1800,防御：1500"),
    QStringLiteral("效果文") };
const QString Monster = QStringLiteral("[效果怪兽][甲] 1800 1500");

void BM_CommandInLongDuel(benchmark::State &state)
{
    SessionPair pair(Records);
    DuelSession &a = pair.copy(0);
    QString filler;
    for (int i = 0; i < state.range(0); ++i)
        filler += QStringLiteral("\r\n[%1] ◎→聊天：一句闲话").arg(i);
    a.table().setLogText(filler);
    pair.copy(1).table().setLogText(filler);
    a.operations().FieldCardAdd(Monster, 6, 12);
    a.operations().clickOwnSlot(6);
    for (auto _ : state)
        a.run(QStringLiteral("mnuStatueMon"));
    state.SetLabel(QStringLiteral("%1 log lines").arg(state.range(0)).toStdString());
}
BENCHMARK(BM_CommandInLongDuel)->Arg(0)->Arg(5000);

} // namespace
