// The life-point box's expression language on arbitrary text: no crash, no overflow, no
// hang, and a bracket-free text means the same alone, in brackets and after "0+".
#include "FuzzText.h"
#include "table/LifePointExpression.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzzText(data, size);
    const LifePointExpression::Result result = LifePointExpression::evaluate(text);
    if (result.outcome != LifePointExpression::Outcome::Value && result.value != 0)
        abort();
    if (!(LifePointExpression::evaluate(text) == result))
        abort();

    if (!text.contains(QLatin1Char('(')) && !text.contains(QLatin1Char(')'))) {
        const LifePointExpression::Result bracketed
            = LifePointExpression::evaluate(QLatin1Char('(') + text + QLatin1Char(')'));
        if (!(bracketed == result))
            abort();
        const LifePointExpression::Result added
            = LifePointExpression::evaluate(QStringLiteral("0+(") + text + QLatin1Char(')'));
        if (!(added == result))
            abort();
    }
    return 0;
}
