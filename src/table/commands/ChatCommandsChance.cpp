// The chance tools: coin, die and random number.
#include "table/commands/ChatCommands.h"

#include "common/NumberReader.h"
#include "core/Prompts.h"
#include "core/Settings.h"
#include "table/ActionHistory.h"
#include "table/CommandTable.h"
#include "table/RandomSource.h"

#include <cmath>
#include <optional>

namespace {

const QString ChanceMenu = QStringLiteral("发言");

// Bounds of the random number beyond this are refused: N × a value in [0, 1) must still be
// a whole 64-bit number.
constexpr qint64 BoundLimit = qint64(1) << 62;

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The leading numeric part of a text (blanks, sign, digits, a fraction), 0 when there is none.
double leadingNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
    }
    bool ok = false;
    const double value = QStringView(text).mid(start, i - start).toDouble(&ok);
    return ok ? value : 0.0;
}

// The whole text as a plain decimal number (blanks around it allowed); nothing otherwise.
std::optional<double> plainNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    qsizetype i = 0;
    if (i < trimmed.size() && (trimmed[i] == QLatin1Char('+') || trimmed[i] == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    for (; i < trimmed.size() && isDigit(trimmed[i]); ++i)
        ++digits;
    if (i < trimmed.size() && trimmed[i] == QLatin1Char('.'))
        for (++i; i < trimmed.size() && isDigit(trimmed[i]); ++i)
            ++digits;
    if (digits == 0 || i != trimmed.size())
        return std::nullopt;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace

void ChatCommands::registerChance(CommandTable &table)
{
    TableCommand coin;
    coin.name = QStringLiteral("mnuCoin");
    coin.caption = QStringLiteral("抛硬币");
    coin.run = [this] { tossCoin(); };
    coin.menus = QStringList { ChanceMenu };
    coin.separatorBefore = true;
    table.add(coin);

    TableCommand die;
    die.name = QStringLiteral("mnuDice");
    die.caption = QStringLiteral("掷骰子");
    die.shortcut = QKeySequence(Qt::Key_F3);
    die.run = [this] { rollDie(); };
    die.menus = QStringList { ChanceMenu };
    table.add(die);

    TableCommand random;
    random.name = QStringLiteral("mnu_Randa");
    random.caption = QStringLiteral("随机数操作");
    random.run = [this] { randomNumber(); };
    random.menus = QStringList { ChanceMenu };
    table.add(random);
}

// The duel's one random source is seeded once (a scripted duel seeds it to repeat a run), so
// the coin does not reseed it; it still drops three values before the one that decides.
void ChatCommands::tossCoin()
{
    QRandomGenerator &generator = m_c.random.generator();
    for (int i = 0; i < 3; ++i)
        generator.generateDouble();
    const double r = generator.generateDouble();
    m_c.s.history.say(CleanPhrase(m_c.s.settings.phrases[8]) + QStringLiteral("抛硬币,结果为")
        + (r <= 0.5 ? QStringLiteral("正面") : QStringLiteral("反面")));
}

void ChatCommands::rollDie()
{
    const qint64 n = m_c.random.inRange(1, 6);
    m_c.s.history.say(CleanPhrase(m_c.s.settings.phrases[9]) + QStringLiteral("掷骰子,结果为") + QString::number(n));
}

void ChatCommands::randomNumber()
{
    const QString answer
        = m_c.s.prompts.input(QStringLiteral("输入一个整数，决斗盘会产生一个1到你输入的数之间的随机数"), QString());
    if (std::nearbyint(leadingNumber(answer)) == 0)
        return;

    // r = whole part of N × [0, 1), plus 1: for a whole N that is a number from 1 to N (or
    // from N + 1 to 0 when N is negative), drawn exactly.
    qint64 r = 0;
    if (const auto whole = NumberReader::strict(answer, -BoundLimit, BoundLimit)) {
        r = *whole >= 1 ? m_c.random.inRange(1, *whole) : m_c.random.inRange(*whole + 1, 0);
    } else if (const auto bound = plainNumber(answer)) {
        if (std::fabs(*bound) >= double(BoundLimit))
            return; // too large to answer with a whole number
        r = qint64(std::floor(*bound * m_c.random.generator().generateDouble())) + 1;
    }
    // Otherwise the answer starts with a number but goes on with other characters: r stays 0.
    m_c.s.history.say(
        QStringLiteral("产生一个1到") + asFreeText(answer) + QStringLiteral("之间的随机数为") + QString::number(r));
}
