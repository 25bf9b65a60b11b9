// Start-up on a full-size installation: the data checks alone, and the whole entry up to the
// welcome screen.

#include "CardGenerator.h"
#include "app/VarkonaApp.h"
#include "common/LineFile.h"
#include "core/DataSecrets.h"
#include "core/DigestList.h"
#include "core/ForbidFile.h"
#include "core/SilentPrompts.h"
#include "core/StartupData.h"
#include "link/ui/FormWelcome.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A sealed installation with the largest card database the program accepts.
const QTemporaryDir &fullSizeInstallation()
{
    static QTemporaryDir dir;
    static const bool made = [] {
        const ProgramFolder folder(dir.path());
        QDir(dir.path()).mkpath(QStringLiteral("data/deck"));
        LineFile::write(folder.path(QStringLiteral("/data/allcards.dll")), CardGenerator::officialLines(16383));
        LineFile::write(folder.path(QStringLiteral("/data/config.dll")), { QStringLiteral("[旧名]<[新名]>") });
        ForbidFile::write(folder, DataSecrets::defaults(), QStringLiteral("2009年3月1日禁卡表#,#*,*|,|"));
        DigestList::seal(folder, DataSecrets::defaults(), QStringLiteral("BENCH-000001"));
        return true;
    }();
    (void)made;
    return dir;
}

void BM_StartupChecks(benchmark::State &state)
{
    const ProgramFolder folder(fullSizeInstallation().path());
    for (auto _ : state) {
        StartupData data;
        const QString failure = data.loadCheckedData(folder, DataSecrets::defaults());
        if (!failure.isEmpty() || data.cards.cardCount() != 16383)
            state.SkipWithError("start-up checks failed");
        benchmark::DoNotOptimize(data.cards.cardCount());
    }
}
BENCHMARK(BM_StartupChecks)->Unit(benchmark::kMillisecond);

void BM_StartupToWelcome(benchmark::State &state)
{
    const ProgramFolder folder(fullSizeInstallation().path());
    SilentPrompts prompts;
    for (auto _ : state) {
        VarkonaApp app(folder, prompts, { QStringLiteral("Varkona") });
        if (!app.start() || !app.welcome().isVisible())
            state.SkipWithError("start-up did not reach the welcome screen");
        state.PauseTiming();
        app.welcome().hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToWelcome)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
