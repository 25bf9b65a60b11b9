/*
 * Moves cards one at a time between the working deck's main and extra piles, shown together in
 * List1, and its side pile in List2. m_numi tracks the net change in the main pile's size;
 * extra-pile monsters are left out of it. The constructor snapshots the working deck and the
 * current copy, and closing without a successful "确定" writes those snapshots back. Confirming
 * needs m_numi at zero and a passing CheckDeck, then copies the three piles into the current copy.
 * Each move, restore and refresh emits changed() so the view can redraw.
 */
#include "decks/SideDeckExchange.h"

#include "core/Prompts.h"
#include "core/TablePiles.h"
#include "decks/WorkingDeck.h"

#include <algorithm>

namespace {

// The working deck's piles and the current copy's, in the same order.
constexpr WorkingDeck::Pile DeckPiles[] = { WorkingDeck::Main, WorkingDeck::Extra, WorkingDeck::Side };
constexpr TablePiles::Index CopyPiles[]
    = { TablePiles::CurrentMain, TablePiles::CurrentExtra, TablePiles::CurrentSide };

// The row that takes the place of a removed one: the same position, or the last row.
int rowAfterRemoval(int removed, qsizetype rows)
{
    // Example: removing row 4 from a list that now has 4 rows gives min(4, 3) = 3; an emptied list
    // gives -1, no selection.
    return rows == 0 ? -1 : std::min(removed, int(rows) - 1);
}

} // namespace

SideDeckExchange::SideDeckExchange(
    WorkingDeck &deck, TablePiles &piles, Prompts &prompts, std::function<void(const QString &report)> showDeckError)
    : TableWindow(Name)
    , m_deck(deck)
    , m_piles(piles)
    , m_prompts(prompts)
    , m_showDeckError(std::move(showDeckError))
{
    // The snapshot is taken before any move, so undoUnconfirmed returns to the state at opening.
    for (int i = 0; i < 3; ++i) {
        m_openedDeck[i] = m_deck.pile(DeckPiles[i]);
        m_openedCopy[i] = m_piles[CopyPiles[i]];
    }
    // select() turns "↑↑↑" off and "↓↓↓" on, and selectSide() does the reverse, so only the move
    // away from the selected list is offered.
    m_controls.button(QStringLiteral("Command1"), QStringLiteral("↑↑↑"), [this] { up(); }).enabled
        = [this] { return m_upEnabled; };
    m_controls.button(QStringLiteral("Command2"), QStringLiteral("↓↓↓"), [this] { down(); }).enabled
        = [this] { return m_downEnabled; };
    m_controls.button(QStringLiteral("Command3"), QStringLiteral("确定"), [this] { confirm(); });
    m_controls.button(QStringLiteral("Command4"), QStringLiteral("还原"), [this] { restore(); });
    m_controls.button(QStringLiteral("Command5"), QStringLiteral("刷新"), [this] {
        refill();
        emit changed();
    });
    // The closed signal also comes when the window is unloaded. m_confirmed is false then unless
    // confirm() succeeded.
    connect(this, &TableWindow::closed, this, [this] {
        if (!m_confirmed)
            undoUnconfirmed();
    });

    m_Text1 = QStringLiteral("0");
    refill();
    // Counting starts at zero on the deck as opened.
    m_numi = 0;
}

bool SideDeckExchange::isExtraDeckMonster(const QString &entry)
{
    // Matches by the type tag inside the entry text, not by the card's name.
    return entry.contains(QStringLiteral("[XYZ怪兽]")) || entry.contains(QStringLiteral("[同调怪兽]"))
        || entry.contains(QStringLiteral("[融合怪兽]"));
}

bool SideDeckExchange::press(const QString &control)
{
    return isOpen() && m_controls.press(control);
}

bool SideDeckExchange::select(int row)
{
    if (!isOpen() || row < 0 || row >= m_List1.size())
        return false;
    m_List1Index = row;
    m_List2Index = -1;
    m_upEnabled = false;
    m_downEnabled = true;
    emit changed();
    return true;
}

bool SideDeckExchange::selectSide(int row)
{
    if (!isOpen() || row < 0 || row >= m_List2.size())
        return false;
    m_List2Index = row;
    m_List1Index = -1;
    m_upEnabled = true;
    m_downEnabled = false;
    emit changed();
    return true;
}

bool SideDeckExchange::type(const QString &box, const QString &text)
{
    bool ok = false;
    // Rows are typed from 1: "3" gives row 2. A non-number is refused here, and "0" becomes -1,
    // which the select methods refuse.
    const int row = text.trimmed().toInt(&ok) - 1;
    if (!ok)
        return false;
    if (box == QLatin1String("List1"))
        return select(row);
    if (box == QLatin1String("List2"))
        return selectSide(row);
    return false;
}

void SideDeckExchange::refill()
{
    m_List1 = m_deck.pile(WorkingDeck::Main).CardInfos() + m_deck.pile(WorkingDeck::Extra).CardInfos();
    m_List2 = m_deck.pile(WorkingDeck::Side).CardInfos();
    m_List1Index = -1;
    m_List2Index = -1;
}

void SideDeckExchange::up()
{
    if (m_List2Index < 0)
        return;
    const int row = m_List2Index;
    const QString entry = m_List2.at(row);
    const bool extra = isExtraDeckMonster(entry);
    // A full pile takes nothing: the card stays on the side.
    if (!m_deck.pile(extra ? WorkingDeck::Extra : WorkingDeck::Main).PushData(entry))
        return;
    // Only the main pile's size must match at confirmation, so an extra-deck monster leaves m_numi
    // unchanged.
    if (!extra)
        ++m_numi;
    // The entry goes to the end of List1 whichever pile took it. The main-then-extra order comes
    // back only on refill.
    m_List1.append(entry);
    // The push is done before this removal, so a refused push leaves the side pile as it was.
    m_deck.pile(WorkingDeck::Side).DeletaByData(entry);
    m_List2.removeAt(row);
    m_List2Index = rowAfterRemoval(row, m_List2.size());
    showNumi();
}

void SideDeckExchange::down()
{
    if (m_List1Index < 0)
        return;
    const int row = m_List1Index;
    const QString entry = m_List1.at(row);
    if (!m_deck.pile(WorkingDeck::Side).PushData(entry))
        return;
    m_List2.append(entry);
    if (isExtraDeckMonster(entry)) {
        m_deck.pile(WorkingDeck::Extra).DeletaByData(entry);
    } else {
        m_deck.pile(WorkingDeck::Main).DeletaByData(entry);
        // Example: one main card moved down and nothing moved up leaves m_numi at -1, and
        // confirm() refuses.
        --m_numi;
    }
    m_List1.removeAt(row);
    m_List1Index = rowAfterRemoval(row, m_List1.size());
    showNumi();
}

void SideDeckExchange::confirm()
{
    if (m_numi != 0) {
        m_prompts.message(SizeChanged);
        return;
    }
    if (!m_deck.CheckDeck()) {
        // Only this check's findings and sizes: refused lines of an earlier import are no
        // part of this deck.
        m_deck.MakeDeckReport(false);
        if (m_showDeckError)
            m_showDeckError(m_deck.DeckReport());
        return;
    }
    // Only a deck that passed the check reaches the current copy.
    for (int i = 0; i < 3; ++i)
        m_piles[CopyPiles[i]].CopyFrom(m_deck.pile(DeckPiles[i]), true);
    // This is set before close() so that the closed handler does not undo the confirmed exchange.
    m_confirmed = true;
    close();
}

void SideDeckExchange::restore()
{
    m_deck.clearPiles();
    // The current copy is refreshed from the accepted piles first, because the working piles are
    // then copied from the current copy.
    m_piles[TablePiles::CurrentMain].CopyFrom(m_piles[TablePiles::AcceptedMain], true);
    m_piles[TablePiles::CurrentSide].CopyFrom(m_piles[TablePiles::AcceptedSide], true);
    m_piles[TablePiles::CurrentExtra].CopyFrom(m_piles[TablePiles::AcceptedExtra], true);
    for (int i = 0; i < 3; ++i)
        m_deck.pile(DeckPiles[i]).CopyFrom(m_piles[CopyPiles[i]], true);
    refill();
    m_numi = 0;
    m_Text1 = QStringLiteral("0");
    emit changed();
}

void SideDeckExchange::undoUnconfirmed()
{
    for (int i = 0; i < 3; ++i) {
        m_deck.pile(DeckPiles[i]) = m_openedDeck[i];
        m_piles[CopyPiles[i]] = m_openedCopy[i];
    }
}

void SideDeckExchange::showNumi()
{
    m_Text1 = QString::number(m_numi);
    emit changed();
}
