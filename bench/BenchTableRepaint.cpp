// A full repaint of a busy table at 1920x1080, as after the window is resized or maximised
// (goal: under 8 ms, one frame), and the resize itself: every part placed again at the new
// scale, then painted.
#include "BenchTableCopy.h"
#include "table/CommandTable.h"
#include "table/RecentDecks.h"
#include "table/ui/frmmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QStringList Cards { QStringLiteral("[甲]效果怪兽,种族：战士族,属性：光,星级：4,攻击：1800,防御：1500"),
    QStringLiteral("效果文"), QStringLiteral("[乙]魔法种类：速攻"), QStringLiteral("抽2张") };
const QString Monster = QStringLiteral("[效果怪兽][甲] 1800 1500");
const QString Spell = QStringLiteral("[速攻魔法][乙] ");

struct BusyTable
{
    BenchTableCopy copy { Cards };
    CommandTable commands;
    RecentDecks recent;
    std::unique_ptr<frmmain> window;

    BusyTable()
    {
        // Card pictures the size of real ones, so the cards draw scaled pictures.
        const QString pictures = copy.dir.filePath(QStringLiteral("pictures"));
        QDir().mkpath(pictures);
        for (int card = 1; card <= 2; ++card) {
            QImage picture(400, 580, QImage::Format_RGB32);
            picture.fill(card == 1 ? QColor(180, 120, 60) : QColor(40, 140, 120));
            QPainter(&picture).drawEllipse(40, 100, 320, 300);
            picture.save(QDir(pictures).filePath(QStringLiteral("%1.jpg").arg(card)));
        }
        copy.settings.CardImagePath = pictures;
        window = std::make_unique<frmmain>(
            TableServices { copy.table, copy.history, copy.cards, copy.forbidden, copy.folder, copy.runLog,
                copy.settings, copy.deck, copy.loader, copy.prompts },
            copy.ops, commands, recent, QStringLiteral("BENCH"));
        TableOperations &ops = copy.ops;
        copy.table.TurnNumber = 1;
        for (int slot = 0; slot < 11; ++slot)
            ops.FieldCardAdd(slot % 2 ? Monster : Spell, slot, slot % 3 == 0 ? 0 : 29);
        for (int k = 0; k < 8; ++k)
            ops.HandCardAdd(k % 2 ? Monster : Spell);
        for (int k = 0; k < 6; ++k)
            copy.table.appendOpponentHandCard();
        copy.table.notify();
        window->show();
        QCoreApplication::processEvents();
    }

    void resizeTable(const QSize &size)
    {
        window->resize(window->size() - window->view()->size() + size);
        QCoreApplication::processEvents();
    }
};

void BM_TableRepaint1080p(benchmark::State &state)
{
    BusyTable busy;
    busy.resizeTable({ 1920, 1080 });
    if (busy.window->view()->size() != QSize(1920, 1080)) {
        state.SkipWithError("the table did not take the size");
        return;
    }
    for (auto _ : state)
        busy.window->view()->repaint();
}
BENCHMARK(BM_TableRepaint1080p)->Unit(benchmark::kMillisecond);

// Between two sizes, so that every round places and draws everything anew.
void BM_TableResizeTo1080p(benchmark::State &state)
{
    BusyTable busy;
    bool large = false;
    for (auto _ : state) {
        large = !large;
        busy.resizeTable(large ? QSize(1920, 1080) : QSize(1600, 900));
        busy.window->view()->repaint();
    }
}
BENCHMARK(BM_TableResizeTo1080p)->Unit(benchmark::kMillisecond);

} // namespace
