#include "core/RunLog.h"

#include <gtest/gtest.h>

namespace {

// Only the arguments switch the run log on: the program's own path may contain "/check"
// (a folder named check, checkout, ...) without asking for anything.
TEST(RunLogSwitchTest, OnlyTheArgumentsAfterTheProgramCount)
{
    const struct
    {
        QStringList arguments;
        bool on;
    } cases[] = {
        { { QStringLiteral("/home/check/Varkona") }, false },
        { { QStringLiteral("/opt/CheckOut/Varkona"), QStringLiteral("--trial") }, false },
        { { QStringLiteral("C:/games/check/Varkona.exe"), QStringLiteral("--deck"), QStringLiteral("测试") }, false },
        { { QStringLiteral("/home/check/Varkona"), QStringLiteral("/CHECK") }, true },
        { { QStringLiteral("Varkona"), QStringLiteral("--trial"), QStringLiteral("/check") }, true },
        { { QStringLiteral("Varkona"), QStringLiteral("x/checkx") }, true },
        { {}, false },
    };
    for (const auto &c : cases)
        EXPECT_EQ(RunLog::requested(c.arguments), c.on) << c.arguments.join(QLatin1Char(' ')).toStdString();
}

} // namespace
