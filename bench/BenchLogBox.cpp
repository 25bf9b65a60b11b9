#include "BenchPeer.h"
#include "BenchTableCopy.h"
#include "common/GbkCodec.h"
#include "link/WireFormat.h"
#include "table/CommandTable.h"
#include "table/RecentDecks.h"
#include "table/ui/frmmain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextCursor>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A peer's burst of short tagged sentences read by the direct link into the table model's
// log while the table window shows it (Arg 1), no window is open (Arg 0) or the window
// follows the log the former way (Arg 2): the rate at which the log and its box take them in.
void BM_LogBoxBurst(benchmark::State &state)
{
    constexpr int Sentences = 100000;
    BenchTableCopy copy({});
    CommandTable commands;
    RecentDecks recent;
    std::unique_ptr<frmmain> window;
    if (state.range(0) != 0) {
        window = std::make_unique<frmmain>(
            TableServices { copy.table, copy.history, copy.cards, copy.forbidden, copy.folder, copy.runLog,
                copy.settings, copy.deck, copy.loader, copy.prompts },
            copy.ops, commands, recent, QStringLiteral("BENCH"));
        window->show();
    }
    QString formerShown;
    if (state.range(0) == 2) {
        // The former way, for comparison: the box took the whole text whenever the log did not
        // simply grow, and every log change redrew the whole table.
        QObject::disconnect(&copy.table, &TableModel::logChanged, window.get(), nullptr);
        QObject::connect(&copy.table, &TableModel::logChanged, window.get(), [&] {
            const QString &log = copy.table.logText();
            QPlainTextEdit *box = window->TXT_info();
            if (!formerShown.isEmpty() && log.startsWith(formerShown)) {
                QTextCursor end(box->document());
                end.movePosition(QTextCursor::End);
                end.insertText(log.mid(formerShown.size()));
            } else {
                box->setPlainText(log);
            }
            formerShown = log;
            box->moveCursor(QTextCursor::End);
            box->ensureCursorVisible();
            copy.table.notify();
        });
    }
    QTcpSocket peer;
    if (const char *failure = linkRawPeer(copy, peer); *failure) {
        state.SkipWithError(failure);
        return;
    }
    // The link's announcements change the window: let them settle before timing.
    runUntil([] { return false; }, 200);

    const QByteArray burst = sentenceBurst(Sentences);
    qint64 shown = 0;
    QObject::connect(&copy.link, &DirectLink::flashTable, [&shown] { ++shown; });
    const QString last = QStringLiteral("(%1)").arg(Sentences - 1);

    for (auto _ : state) {
        const qint64 target = shown + Sentences;
        peer.write(burst);
        if (!runUntil([&] { return shown >= target; }, 600000)) {
            state.SkipWithError("the burst did not arrive");
            return;
        }
        // The box has caught up, painted included.
        QCoreApplication::processEvents();
    }
    if (!copy.table.logText().endsWith(last) || (window && !window->TXT_info()->toPlainText().endsWith(last))) {
        state.SkipWithError("the last sentence is not shown");
        return;
    }
    state.counters["sentences_per_s"]
        = benchmark::Counter(double(Sentences) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LogBoxBurst)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
