#include "BenchPeer.h"
#include "BenchTableCopy.h"
#include "CardGenerator.h"
#include "common/GbkCodec.h"
#include "link/WireFormat.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// One copy of the program on the direct link.
struct LinkedCopy : BenchTableCopy
{
    explicit LinkedCopy(const QStringList &official)
        : BenchTableCopy(official)
    {
        out.setTransportMode(TransportMode::Direct);
        reader.setTransportMode(int(TransportMode::Direct));
        reader.attach();
    }
};

// From SendToPeer on one copy until the other copy's log has changed and its reader has
// mirrored the sentence (the timing slot runs after the reader's).
void BM_LinkSentenceLatency(benchmark::State &state)
{
    const QStringList official = CardGenerator::officialLines(2000);
    LinkedCopy a(official);
    LinkedCopy b(official);
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    a.link.listen(port, QStringLiteral("甲"));
    b.link.connectTo(QStringLiteral("127.0.0.1"), port, QStringLiteral("乙"));
    if (!runUntil([&] { return a.link.tagCheck() && b.link.tagCheck() && !a.link.peerNickname().isEmpty(); }, 5000)) {
        state.SkipWithError("the link did not come up");
        return;
    }
    runUntil([] { return false; }, 100); // let the announcements settle
    for (int i = 0; i < 5; ++i)
        b.mirror.Rhandcard(1);

    const QString card = a.cards.cardEntry(a.cards.cardCount() - 3);
    const QStringList lines {
        QStringLiteral("◎→从手卡~召唤<") + card + QStringLiteral(">(7)"),
        QStringLiteral("◎→~场上(7)~的<") + card + QStringLiteral(">被破坏"),
        QStringLiteral("◎→从墓地取<") + card + QStringLiteral(">加入手卡"),
    };
    constexpr int Sentences = 1000;
    std::vector<double> micros;
    micros.reserve(Sentences);
    QEventLoop wait;
    QElapsedTimer clock;
    QObject::connect(&b.table, &TableModel::logChanged, &wait, [&] {
        micros.push_back(clock.nsecsElapsed() / 1000.0);
        wait.quit();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &wait, &QEventLoop::quit);

    for (auto _ : state) {
        micros.clear();
        for (int n = 0; n < Sentences; ++n) {
            QString line = lines[n % 3];
            const size_t before = micros.size();
            clock.start();
            a.out.SendToPeer(line);
            guard.start(5000);
            if (micros.size() == before)
                wait.exec();
            if (micros.size() == before) {
                state.SkipWithError("a sentence did not arrive");
                return;
            }
            if (n % 300 == 299) { // a duel is not thousands of lines long
                a.history.clearLists();
                b.history.clearLists();
                a.table.setLogText(QString());
            }
        }
    }
    // The last sentence was a summon: the mirror must have placed the card.
    if (b.table.opponent(7).CardName().isEmpty()) {
        state.SkipWithError("the sentences were not mirrored");
        return;
    }
    std::sort(micros.begin(), micros.end());
    const double median = micros[micros.size() / 2];
    const double p99 = micros[(micros.size() * 99 + 99) / 100 - 1];
    state.counters["median_us"] = median;
    state.counters["p99_us"] = p99;
    state.counters["max_us"] = micros.back();
    std::printf("link latency over %zu sentences: median %.1f us, p99 %.1f us, max %.1f us\n", micros.size(), median,
        p99, micros.back());
}
BENCHMARK(BM_LinkSentenceLatency)->Iterations(1)->Unit(benchmark::kMillisecond);

// A burst of short tagged sentences from a peer, read by the direct link into the table
// model's log (no reader, no window): the rate at which the link takes them in.
void BM_LinkReadBurst(benchmark::State &state)
{
    constexpr int Sentences = 100000;
    BenchTableCopy copy({});
    QTcpSocket peer;
    if (const char *failure = linkRawPeer(copy, peer); *failure) {
        state.SkipWithError(failure);
        return;
    }

    const QByteArray burst = sentenceBurst(Sentences);
    qint64 shown = 0;
    QObject::connect(&copy.link, &DirectLink::flashTable, [&shown] { ++shown; });
    const QString last = QStringLiteral("(%1)").arg(Sentences - 1);

    for (auto _ : state) {
        const qint64 target = shown + Sentences;
        peer.write(burst);
        if (!runUntil([&] { return shown >= target; }, 120000)) {
            state.SkipWithError("the burst did not arrive");
            return;
        }
    }
    if (!copy.table.logText().endsWith(last) || copy.table.logText().contains(QStringLiteral("tip:"))) {
        state.SkipWithError("the sentences were not shown verified");
        return;
    }
    state.counters["sentences_per_s"]
        = benchmark::Counter(double(Sentences) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["burst_bytes"] = double(burst.size());
}
BENCHMARK(BM_LinkReadBurst)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
