#pragma once

#include "core/tessStack.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class CardDatabase;
struct ForbiddenList;

// The deck read last from a deck file: its main, extra and side piles, the notes of its
// lines, the lines that named no card, and the findings of its legality check.
class WorkingDeck
{
public:
    // Called after each card line while a deck is read; the program lets its windows repaint.
    std::function<void()> keepResponsive;

    // The deck piles by number, as the table copies them.
    enum Pile { Main = 0, Extra = 3, Side = 4 };

    static constexpr int MinMainCards = 40;
    static constexpr int MaxMainCards = 60;
    static constexpr int MaxSideCards = 15;
    static constexpr int MaxExtraCards = 15;

    // Both are read through the whole run; the database counts the DIY cards of a read.
    WorkingDeck(CardDatabase &cards, const ForbiddenList &forbidden);

    // Empties the deck, then reads the file (GBK, one line per CR LF). An empty path or a
    // file that cannot be opened reads as an empty deck.
    void ReadDeck(const QString &path);
    // The same from lines already read.
    void readDeckLines(const QStringList &lines);

    // Sizes first, then forbidden cards and copy limits over the main and extra piles.
    // Sets DeckLimitText.
    bool CheckDeck();
    // Builds DeckReport from the refused lines, the findings and the pile sizes. A check of a
    // deck that was not just read (the side-deck exchange) leaves the read's refused lines out.
    void MakeDeckReport(bool refusedLines = true);

    tessStack &pile(Pile which);
    const tessStack &pile(Pile which) const;
    void clearPiles();

    // (card entry, note) in the order the lines were read.
    const QList<QPair<QString, QString>> &DeckNotes() const { return m_notes; }
    int DiyUseCount() const { return m_diyUseCount; }
    const QString &DeckFailText() const { return m_failText; }
    const QString &DeckLimitText() const { return m_limitText; }
    const QString &DeckReport() const { return m_report; }
    void setDeckReport(const QString &report) { m_report = report; }

    // What a read left in the deck (all but the report), to put back when a later read is
    // not kept.
    struct Contents
    {
        tessStack main, extra, side;
        QList<QPair<QString, QString>> notes;
        int diyUseCount = 0;
        QString failText, limitText;
    };
    Contents contents() const;
    void restore(const Contents &contents);

private:
    enum class Section { Main, Side };

    // False when the card's pile is full; reading then stops.
    bool readCardLine(const QString &line, Section section);
    // Forbidden cards and copy limits of one pile; appends to DeckLimitText.
    bool checkPile(const tessStack &pile);
    void addFinding(const QString &bracketedName, const QString &finding);

    CardDatabase &m_cards;
    const ForbiddenList &m_forbidden;
    tessStack m_main;
    tessStack m_extra;
    tessStack m_side;
    QList<QPair<QString, QString>> m_notes;
    int m_diyUseCount = 0;
    QString m_failText;
    QString m_limitText;
    QString m_report;
};
