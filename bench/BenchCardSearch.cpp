#include "CardGenerator.h"
#include "core/CardDatabase.h"
#include "core/CardSearch.h"

#include <benchmark/benchmark.h>

namespace {

// The search window over a full-size installation: 16383 generated cards, of which the
// list holds the first 10001.
const CardDatabase &fullDatabase()
{
    static const CardDatabase database = [] {
        CardDatabase d;
        d.load(CardGenerator::officialLines(CardDatabase::MaxCards), {}, {});
        return d;
    }();
    return database;
}

const CardSearch &fullSearch()
{
    static const CardSearch search(fullDatabase());
    return search;
}

void BM_CardSearch_Build(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CardSearch(fullDatabase()).rowCount());
}
BENCHMARK(BM_CardSearch_Build)->Unit(benchmark::kMillisecond);

// The goal: a query with a text limit answers in well under 20 ms.
void BM_CardSearch_TextLimit(benchmark::State &state)
{
    const CardSearch &search = fullSearch();
    CardSearch::Limits limits;
    limits.text1 = QStringLiteral("龙");
    limits.text2 = QStringLiteral("效果");
    for (auto _ : state)
        benchmark::DoNotOptimize(search.search(limits).size());
}
BENCHMARK(BM_CardSearch_TextLimit)->Unit(benchmark::kMillisecond);

void BM_CardSearch_AllLimits(benchmark::State &state)
{
    const CardSearch &search = fullSearch();
    CardSearch::Limits limits;
    limits.kind = QStringLiteral("普通&效果");
    limits.level = QStringLiteral("7,8,");
    limits.attribute = QStringLiteral("光");
    limits.atkMin = QStringLiteral("1000");
    limits.atkMax = QStringLiteral("3000");
    limits.text1 = QStringLiteral("星");
    for (auto _ : state)
        benchmark::DoNotOptimize(search.search(limits).size());
}
BENCHMARK(BM_CardSearch_AllLimits)->Unit(benchmark::kMillisecond);

void BM_CardSearch_SortByAtk(benchmark::State &state)
{
    const CardSearch &search = fullSearch();
    for (auto _ : state) {
        std::vector<int> rows = search.all();
        search.sort(rows, CardSearch::Atk, true);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_CardSearch_SortByAtk)->Unit(benchmark::kMillisecond);

} // namespace
