// The chat-window link over the simulated messenger: how soon a sentence typed on one side is
// in the other side's log, and what the link costs while nothing happens.

#include "BenchPeer.h"
#include "BenchTableCopy.h"
#include "CardGenerator.h"
#include "link/SimulatedDesktop.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct ChatCopy : BenchTableCopy
{
    ChatCopy(const QStringList &official, SimulatedDesktop &desktop)
        : BenchTableCopy(official)
    {
        session.setTransportMode(TransportMode::ChatWindow);
        session.chat().setWindows(&desktop);
    }
};

// Two copies on one conversation, A linked up first.
struct ChatPair
{
    ChatConversation conversation;
    SimulatedDesktop desktop;
    SimulatedDesktop::ChatWindow windowA
        = desktop.addChatWindow(QStringLiteral("与 乙 交谈中"), QStringLiteral("甲"), conversation);
    SimulatedDesktop::ChatWindow windowB
        = desktop.addChatWindow(QStringLiteral("与 甲 交谈中"), QStringLiteral("乙"), conversation);
    ChatCopy a;
    ChatCopy b;

    explicit ChatPair(const QStringList &official)
        : a(official, desktop)
        , b(official, desktop)
    { }

    bool link()
    {
        a.session.chat().linkUp({ windowA.input, windowA.send, windowA.display });
        if (!runUntil([this] { return !a.session.chat().sending() && !conversation.text().isEmpty(); }, 5000))
            return false;
        b.session.chat().linkUp({ windowB.input, windowB.send, windowB.display });
        return runUntil(
            [this] { return !b.session.chat().sending() && a.table.logText() == conversation.text(); }, 5000);
    }
};

// From SendToPeer on A until B's log holds the sentence (and B's reader has read it).
void BM_ChatSentenceLatency(benchmark::State &state)
{
    const QStringList official = CardGenerator::officialLines(200);
    ChatPair pair(official);
    if (!pair.link()) {
        state.SkipWithError("the chat link did not come up");
        return;
    }
    constexpr int Sentences = 300;
    std::vector<double> millis;
    QElapsedTimer clock;
    for (auto _ : state) {
        millis.clear();
        for (int n = 0; n < Sentences; ++n) {
            QString line = QStringLiteral("●→LP损失<%1>").arg(n);
            clock.start();
            pair.a.out.SendToPeer(line);
            if (!runUntil([&] { return pair.b.table.logText().endsWith(line); }, 5000)) {
                state.SkipWithError("a sentence did not arrive");
                return;
            }
            millis.push_back(clock.nsecsElapsed() / 1e6);
            runUntil([&] { return !pair.a.session.chat().sending(); }, 5000);
        }
    }
    std::sort(millis.begin(), millis.end());
    const double median = millis[millis.size() / 2];
    const double p99 = millis[(millis.size() * 99 + 99) / 100 - 1];
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = p99;
    state.counters["max_ms"] = millis.back();
    std::printf("chat latency over %zu sentences: median %.2f ms, p99 %.2f ms, max %.2f ms (goal < 50 ms)\n",
        millis.size(), median, p99, millis.back());
}
BENCHMARK(BM_ChatSentenceLatency)->Iterations(1)->Unit(benchmark::kMillisecond);

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Both copies linked and idle for the given seconds: their timers run, nothing changes. The
// figure is the process's CPU time over the wall time, in percent of one core.
void BM_ChatIdleCpu(benchmark::State &state)
{
    const QStringList official = CardGenerator::officialLines(200);
    ChatPair pair(official);
    if (!pair.link()) {
        state.SkipWithError("the chat link did not come up");
        return;
    }
    runUntil([] { return false; }, 500);
    const int seconds = int(state.range(0));
    for (auto _ : state) {
        const int readsBefore = pair.desktop.reads();
        const double cpuBefore = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        const double percent = 100.0 * (cpuSeconds() - cpuBefore) / (wall.nsecsElapsed() / 1e9);
        state.counters["cpu_percent"] = percent;
        state.counters["reads_per_s"] = (pair.desktop.reads() - readsBefore) / double(seconds);
        std::printf("chat idle over %d s, two linked copies: %.3f%% of a core (goal < 1%%)\n", seconds, percent);
    }
}
BENCHMARK(BM_ChatIdleCpu)->Arg(30)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
