#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class CardDatabase;

// The card search: one row of text columns per card of the database (at most MaxRows), the
// eight limits a search applies, sorting by a column as text, and the texts the search window
// shows for a row. The window, vkatool and the benchmark share it.
class CardSearch
{
public:
    static constexpr int MaxRows = 10001;
    enum Column { Name, Kind, Race, Attribute, Level, Atk, Def, Effect, Number, FullText, ColumnCount };
    using Row = std::array<QString, ColumnCount>;

    static inline const QString NoLimit = QStringLiteral("无限制");

    // The limit boxes; every text is matched as typed, like a listed choice.
    struct Limits
    {
        QString kind = NoLimit;
        QString level = NoLimit;
        QString attribute = NoLimit;
        QString race = NoLimit;
        QString subKind = NoLimit;
        QString atkMin = QStringLiteral("0");
        QString atkMax = QStringLiteral("5000");
        QString defMin = QStringLiteral("0");
        QString defMax = QStringLiteral("5000");
        QString text1;
        QString text2;
    };

    // The lists of the five limit boxes, "无限制" first.
    static const QStringList &kindChoices();
    static const QStringList &levelChoices();
    static const QStringList &attributeChoices();
    static const QStringList &raceChoices();
    static const QStringList &subKindChoices();

    explicit CardSearch(const CardDatabase &cards);

    int rowCount() const { return int(m_rows.size()); }
    const Row &row(int index) const { return m_rows.at(index); }
    // The card number of a row.
    static int cardNumber(int row) { return row + 1; }

    // Every row, in database order.
    std::vector<int> all() const;
    // The rows that pass every limit, in database order.
    std::vector<int> search(const Limits &limits) const;
    bool matches(int row, const Limits &limits) const;
    // Sorts rows by a column as text (stable, so equal texts keep their order).
    void sort(std::vector<int> &rows, int column, bool descending) const;

    // The text colour of a kind or attribute column text.
    static QColor colourFor(const QString &text);
    // The selected card's text in the detail box, lines joined with CR LF.
    QString detailText(int row) const;

    // The forbidden/limited list view from the deciphered list text: the title, then the three
    // lists under their headings, one name a line, every line ending with CR LF.
    static QString forbiddenListText(const QString &plain);

private:
    struct Numbers
    {
        bool monster = false;
        qint64 level = 0;
        qint64 atk = 0;
        qint64 def = 0;
    };

    std::vector<Row> m_rows;
    std::vector<Numbers> m_numbers;
};
