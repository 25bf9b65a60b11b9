#include "table/LifePointExpression.h"

#include <QVarLengthArray>

#include <limits>
#include <numeric>

namespace {

using Outcome = LifePointExpression::Outcome;

constexpr qint64 Lowest = std::numeric_limits<qint64>::min();

// An exact value num/den in lowest terms with den > 0. num is never the lowest 64-bit value,
// so negating it is always safe.
struct Fraction
{
    qint64 num = 0;
    qint64 den = 1;
};

bool makeFraction(qint64 num, qint64 den, Fraction &out)
{
    if (num == Lowest)
        return false;
    if (den != 1) {
        const qint64 g = std::gcd(num, den);
        num /= g;
        den /= g;
    }
    out = { num, den };
    return true;
}

bool add(const Fraction &a, const Fraction &b, bool subtract, Fraction &out)
{
    const qint64 bn = subtract ? -b.num : b.num;
    if (a.den == 1 && b.den == 1) {
        qint64 sum;
        if (__builtin_add_overflow(a.num, bn, &sum))
            return false;
        return makeFraction(sum, 1, out);
    }
    const qint64 g = std::gcd(a.den, b.den);
    const qint64 aFactor = b.den / g;
    const qint64 bFactor = a.den / g;
    qint64 x, y, num, den;
    if (__builtin_mul_overflow(a.num, aFactor, &x) || __builtin_mul_overflow(bn, bFactor, &y)
        || __builtin_add_overflow(x, y, &num) || __builtin_mul_overflow(a.den, aFactor, &den))
        return false;
    return makeFraction(num, den, out);
}

bool multiply(const Fraction &a, const Fraction &b, Fraction &out)
{
    qint64 num, den;
    if (a.den == 1 && b.den == 1) {
        if (__builtin_mul_overflow(a.num, b.num, &num))
            return false;
        return makeFraction(num, 1, out);
    }
    // Cancelling across first keeps the result in lowest terms and the products small.
    const qint64 g1 = std::gcd(a.num, b.den);
    const qint64 g2 = std::gcd(b.num, a.den);
    if (__builtin_mul_overflow(a.num / g1, b.num / g2, &num) || __builtin_mul_overflow(a.den / g2, b.den / g1, &den))
        return false;
    if (num == Lowest)
        return false;
    out = { num, den };
    return true;
}

// b must not be 0.
bool divide(const Fraction &a, const Fraction &b, Fraction &out)
{
    const Fraction reciprocal = b.num < 0 ? Fraction { -b.den, -b.num } : Fraction { b.den, b.num };
    return multiply(a, reciprocal, out);
}

bool isOperator(char16_t c)
{
    return c == u'+' || c == u'-' || c == u'*' || c == u'/';
}

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// One character of a text being evaluated, or the value a bracketed part was replaced by.
// A value stands where its digits would: it is never an operator, and a negative value
// brings its own "-" cell in front, as its text would.
struct Cell
{
    char16_t ch = 0;
    bool isValue = false;
    Fraction value;
};

using Cells = QVarLengthArray<Cell, 64>;

// The leading numeric part of an item: blanks, a sign, then a value or digits with an
// optional fraction. Anything else ends it; no digits at all read as 0.
Outcome readNumber(const Cell *c, qsizetype from, qsizetype to, Fraction &out)
{
    qsizetype i = from;
    while (i < to && !c[i].isValue && isBlank(c[i].ch))
        ++i;
    bool negative = false;
    if (i < to && !c[i].isValue && (c[i].ch == u'+' || c[i].ch == u'-')) {
        negative = c[i].ch == u'-';
        ++i;
    }
    if (i < to && c[i].isValue) {
        out = c[i].value;
        if (negative)
            out.num = -out.num;
        return Outcome::Value;
    }
    qint64 num = 0;
    qint64 den = 1;
    for (; i < to && !c[i].isValue && isDigit(c[i].ch); ++i) {
        if (__builtin_mul_overflow(num, 10, &num) || __builtin_add_overflow(num, c[i].ch - u'0', &num))
            return Outcome::TooLarge;
    }
    if (i < to && !c[i].isValue && c[i].ch == u'.') {
        ++i;
        qsizetype end = i;
        while (end < to && !c[end].isValue && isDigit(c[end].ch))
            ++end;
        // Trailing zeros add nothing but would cost range.
        while (end > i && c[end - 1].ch == u'0')
            --end;
        for (; i < end; ++i) {
            if (__builtin_mul_overflow(num, 10, &num) || __builtin_add_overflow(num, c[i].ch - u'0', &num)
                || __builtin_mul_overflow(den, 10, &den))
                return Outcome::TooLarge;
        }
    }
    return makeFraction(negative ? -num : num, den, out) ? Outcome::Value : Outcome::TooLarge;
}

// A text without brackets: split into numbers and operators, read the numbers, then apply
// every * and / from the left, then every + and - from the left.
Outcome evaluateFlat(const Cells &cells, Fraction &result)
{
    const Cell *c = cells.constData();
    const qsizetype size = cells.size();
    QVarLengthArray<qsizetype, 32> starts; // item k runs from starts[k] to the next operator
    QVarLengthArray<qsizetype, 32> ends;
    QVarLengthArray<char16_t, 32> operators;

    // The first character always belongs to the first number, so a leading "-" is its sign.
    qsizetype lastOperator = -1;
    for (qsizetype k = 1; k < size; ++k) {
        if (c[k].isValue || !isOperator(c[k].ch))
            continue;
        if (k - lastOperator > 1) {
            starts.append(lastOperator + 1);
            ends.append(k);
            operators.append(c[k].ch);
            lastOperator = k;
        } else if (c[k].ch != u'-') {
            return Outcome::Failed; // "1+*2"
        }
        // A "-" right after an operator stays in the next number as its sign.
    }
    starts.append(lastOperator + 1);
    ends.append(size);

    QVarLengthArray<Fraction, 32> numbers(starts.size());
    for (qsizetype k = 0; k < starts.size(); ++k) {
        const Outcome read = readNumber(c, starts[k], ends[k], numbers[k]);
        if (read != Outcome::Value)
            return read;
    }

    QVarLengthArray<Fraction, 32> terms;
    QVarLengthArray<bool, 32> subtracted; // before term k + 1
    Fraction term = numbers[0];
    for (qsizetype k = 0; k < operators.size(); ++k) {
        const Fraction &next = numbers[k + 1];
        if (operators[k] == u'*') {
            if (!multiply(term, next, term))
                return Outcome::TooLarge;
        } else if (operators[k] == u'/') {
            if (next.num == 0)
                return Outcome::Failed;
            if (!divide(term, next, term))
                return Outcome::TooLarge;
        } else {
            terms.append(term);
            subtracted.append(operators[k] == u'-');
            term = next;
        }
    }
    terms.append(term);

    result = terms[0];
    for (qsizetype k = 1; k < terms.size(); ++k) {
        if (!add(result, terms[k], subtracted[k - 1], result))
            return Outcome::TooLarge;
    }
    return Outcome::Value;
}

// The cells of text[from, to): bracketed parts inside it were evaluated already and stand
// as their values.
void collectCells(
    QStringView text, qsizetype from, qsizetype to, const qsizetype *closeOf, const Fraction *values, Cells &cells)
{
    cells.clear();
    for (qsizetype i = from; i < to; ++i) {
        const char16_t ch = text[i].unicode();
        if (ch != u'(') {
            cells.append(Cell { ch, false, {} });
            continue;
        }
        Fraction value = values[i];
        if (value.num < 0) {
            cells.append(Cell { u'-', false, {} });
            value.num = -value.num;
        }
        cells.append(Cell { 0, true, value });
        i = closeOf[i];
    }
}

} // namespace

LifePointExpression::Result LifePointExpression::evaluate(QStringView text)
{
    const qsizetype size = text.size();

    // Each "(" closes at the first ")" after it that no later "(" took: the pairs the
    // innermost-first replacement finds. A ")" without "(" stays as text.
    QVarLengthArray<qsizetype, 64> closeOf(size);
    QVarLengthArray<qsizetype, 16> open;
    bool bracketed = false;
    for (qsizetype i = 0; i < size; ++i) {
        if (text[i] == u'(') {
            closeOf[i] = -1;
            open.append(i);
            bracketed = true;
        } else if (text[i] == u')' && !open.isEmpty()) {
            closeOf[open.back()] = i;
            open.removeLast();
        }
    }

    // Brackets from the last "(" backwards, each replaced by its value; the character
    // before "(" and after ")" must be an operator (or the text's edge).
    QVarLengthArray<Fraction, 64> values(bracketed ? size : 0);
    Cells cells;
    for (qsizetype p = bracketed ? size - 1 : -1; p >= 0; --p) {
        if (text[p] != u'(')
            continue;
        const qsizetype q = closeOf[p];
        if (q < 0)
            return {};
        if (p > 0 && !isOperator(text[p - 1].unicode()))
            return {};
        if (q < size - 1 && !isOperator(text[q + 1].unicode()))
            return {};
        collectCells(text, p + 1, q, closeOf.constData(), values.constData(), cells);
        const Outcome inner = evaluateFlat(cells, values[p]);
        if (inner != Outcome::Value)
            return { inner, 0 };
    }

    collectCells(text, 0, size, closeOf.constData(), values.constData(), cells);
    Fraction result;
    const Outcome outcome = evaluateFlat(cells, result);
    if (outcome != Outcome::Value)
        return { outcome, 0 };
    const qint64 whole = result.num / result.den;
    if (whole < std::numeric_limits<qint32>::min() || whole > std::numeric_limits<qint32>::max())
        return { Outcome::TooLarge, 0 };
    return { Outcome::Value, qint32(whole) };
}
