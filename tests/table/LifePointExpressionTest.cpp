#include "table/LifePointExpression.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

using Outcome = LifePointExpression::Outcome;

struct Case
{
    const char16_t *text;
    Outcome outcome;
    qint32 value;
};

std::ostream &operator<<(std::ostream &out, const Case &c)
{
    return out << QString::fromUtf16(c.text).toStdString();
}

class LifePointExpressionTest : public testing::TestWithParam<Case>
{
};

TEST_P(LifePointExpressionTest, Evaluates)
{
    const Case &c = GetParam();
    const auto result = LifePointExpression::evaluate(QString::fromUtf16(c.text));
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.value, c.value);
    EXPECT_EQ(result.lifePoints(), c.outcome == Outcome::Value ? c.value : 0);
}

constexpr Outcome V = Outcome::Value;
constexpr Outcome F = Outcome::Failed;
constexpr Outcome Big = Outcome::TooLarge;

INSTANTIATE_TEST_SUITE_P(Examples, LifePointExpressionTest,
    testing::Values(Case { u"1000+500*2", V, 2000 }, Case { u"(1000+500)*2", V, 3000 }, Case { u"(1+(2+3)*2)", V, 11 },
        Case { u"((1+2))", F, 0 }, Case { u"5*-3", V, -15 }, Case { u"-500+200", V, -300 }, Case { u"10/4", V, 2 },
        Case { u"7/2*2", V, 7 }, Case { u"10/0", F, 0 }, Case { u"1+*2", F, 0 }, Case { u"1+2)", V, 3 },
        Case { u"2*(3+4)", V, 14 }, Case { u"(2)", V, 2 }, Case { u"((2))", F, 0 }));

// Brackets need an operator (or the edge) on both sides; an unclosed "(" fails; inner
// values that are negative or fractional are read back exactly.
INSTANTIATE_TEST_SUITE_P(Brackets, LifePointExpressionTest,
    testing::Values(Case { u"2(3)", F, 0 }, Case { u"(3)2", F, 0 }, Case { u"(1)(2)", F, 0 }, Case { u"(1+2", F, 0 },
        Case { u"1+(2", F, 0 }, Case { u"()", V, 0 }, Case { u"1+()", V, 1 }, Case { u"2*(1-5)", V, -8 },
        Case { u"(1-5)*2", V, -8 }, Case { u"1-(1-5)", V, 5 }, Case { u"10*(1/3)*3", V, 10 }, Case { u"(7/2)*2", V, 7 },
        Case { u")1+(2)", V, 2 }, Case { u"-(2+3)", V, -5 },
        // "--5": the second "-" is an operator after the lone sign "-", which reads as 0.
        Case { u"-(0-5)", V, -5 }, Case { u"1*-(0-3)", V, -3 }, Case { u"(1+(2+3)*4)", V, 21 },
        Case { u"(1+(2+3)*(4))", F, 0 }));

// Numbers are their leading numeric part; fractions are exact; operators in a row fail
// unless the second is a sign.
INSTANTIATE_TEST_SUITE_P(Numbers, LifePointExpressionTest,
    testing::Values(Case { u"", V, 0 }, Case { u"abc", V, 0 }, Case { u"12abc+3", V, 15 },
        Case { u" 100 + 50 ", V, 150 }, Case { u"1.5+1.5", V, 3 }, Case { u"2.50*2", V, 5 }, Case { u"-7/2", V, -3 },
        Case { u"+5", V, 5 }, Case { u"*5", V, 0 }, Case { u"5+", V, 5 }, Case { u"5--3", V, 8 },
        Case { u"5-+3", F, 0 }, Case { u"1/3+1/3+1/3", V, 1 }, Case { u"1.000000000000000000000000000", V, 1 },
        Case { u"2/0.0", F, 0 }, Case { u"8000", V, 8000 }, Case { u"-2147483648", V, -2147483647 - 1 }));

// Values beyond the 64-bit range along the way, or beyond 32 bits at the end, are too large
// rather than wrapped; the checks stop before any step that would overflow.
INSTANTIATE_TEST_SUITE_P(Range, LifePointExpressionTest,
    testing::Values(Case { u"2147483647", V, 2147483647 }, Case { u"2147483648", Big, 0 },
        Case { u"-2147483649", Big, 0 }, Case { u"99999999999999999999", Big, 0 },
        Case { u"9223372036854775807", Big, 0 }, Case { u"9223372036854775807+1", Big, 0 },
        Case { u"3037000500*3037000500", Big, 0 }, Case { u"100000*100000/100000", V, 100000 },
        Case { u"-9223372036854775807-1", Big, 0 }, Case { u"0.0000000000000000000001", Big, 0 },
        Case { u"(99999999999999999999)+(", F, 0 }, Case { u"99999999999999999999+1/0", Big, 0 },
        Case { u"9223372036854775807+9223372036854775807-1/0", F, 0 }));

TEST(LifePointExpressionLimits, LongAndDeepTextsEndQuickly)
{
    QString chain = QStringLiteral("0");
    for (int i = 0; i < 100000; ++i)
        chain += QStringLiteral("+(1)");
    EXPECT_EQ(LifePointExpression::evaluate(chain).lifePoints(), 100000);

    const QString deep = QString(200000, QLatin1Char('(')) + QLatin1Char('1') + QString(200000, QLatin1Char(')'));
    EXPECT_EQ(LifePointExpression::evaluate(deep).outcome, Outcome::Failed);

    const QString digits(100000, QLatin1Char('9'));
    EXPECT_EQ(LifePointExpression::evaluate(digits).outcome, Outcome::TooLarge);
}

} // namespace
