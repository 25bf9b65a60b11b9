#pragma once

#include <QString>

namespace PileNumbers {

// The numeric value of a typed answer: its leading decimal number (sign, digits, fraction,
// exponent); 0 when it starts with none; infinite when it is too large for a double.
double answerValue(const QString &text);

} // namespace PileNumbers
