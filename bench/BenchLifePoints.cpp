#include "table/LifePointExpression.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace {

// A 40-character expression with brackets, fractions and every operator: the goal is
// 1 µs or less per evaluation.
void BM_LifePointExpression40(benchmark::State &state)
{
    const QString text = QStringLiteral("(8000-1500)*2/3+(2400-(300+5)*2)-100/7.5");
    if (text.size() != 40 || LifePointExpression::evaluate(text).outcome != LifePointExpression::Outcome::Value)
        state.SkipWithError("the sample is not a 40-character expression");
    for (auto _ : state)
        benchmark::DoNotOptimize(LifePointExpression::evaluate(text));
}
BENCHMARK(BM_LifePointExpression40);

// What the LP box usually holds.
void BM_LifePointPlainNumber(benchmark::State &state)
{
    const QString text = QStringLiteral("1500");
    for (auto _ : state)
        benchmark::DoNotOptimize(LifePointExpression::evaluate(text));
}
BENCHMARK(BM_LifePointPlainNumber);

} // namespace
