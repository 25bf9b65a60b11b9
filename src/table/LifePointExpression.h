#pragma once

#include <QStringView>

// The small arithmetic language of the life-point box: + - * / with the usual precedence,
// brackets that need an operator on each side, and numbers read by their leading digits.
//
// Intermediate values are exact fractions of 64-bit integers, so 7/2*2 gives 7; every step
// is checked, and a value that leaves the 64-bit range (or a final value beyond 32 bits)
// is reported as too large instead of wrapping. The work is linear in the text's length.
class LifePointExpression
{
public:
    enum class Outcome {
        Value, // the text evaluated to `value`
        Failed, // a malformed text or a division by zero: the box counts as 0
        TooLarge, // a value that does not fit: the caller changes nothing
    };

    struct Result
    {
        Outcome outcome = Outcome::Failed;
        qint32 value = 0; // whole part toward zero; 0 unless outcome is Value

        // The value the LP buttons take: a failure counts as 0.
        qint32 lifePoints() const { return outcome == Outcome::Value ? value : 0; }
        bool operator==(const Result &) const = default;
    };

    static Result evaluate(QStringView text);
};
