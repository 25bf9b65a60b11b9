#pragma once

#include "core/TableWindow.h"
#include "core/WindowControls.h"
#include "core/tessStack.h"

#include <QStringList>

#include <array>
#include <functional>

class Prompts;
class WorkingDeck;
struct TablePiles;

// The side-deck window frmsidedeck: the working deck as two lists, the deck (main pile, then
// extra pile) above and the side pile below, cards moved between them one at a time. "确定"
// keeps the main deck's size, checks the deck and makes it the current deck copy the next
// duel is dealt from; "还原" puts back the deck the deck manager accepted.
//
// The window has no close box: it stays until "确定" succeeds. Unloaded before that (the
// player leaves the table), it puts the working deck and the current copy back as they were
// when it opened, so the next deal never uses an exchange nobody confirmed.
//
// Script form: "select N" and "type List1 N" choose row N of the deck list, "type List2 N"
// row N of the side list (rows from 1).
class SideDeckExchange : public TableWindow
{
    Q_OBJECT
public:
    static inline const QString Name = QStringLiteral("frmsidedeck");
    static inline const QString Caption = QStringLiteral("副卡组替换");
    static inline const QString SizeChanged = QStringLiteral("卡组数目必须与原来相同!");

    // showDeckError shows the deck error window (the deck's report) over this window.
    SideDeckExchange(WorkingDeck &deck, TablePiles &piles, Prompts &prompts,
        std::function<void(const QString &report)> showDeckError);

    // An entry that belongs in the extra pile: a fusion, synchro or XYZ monster.
    static bool isExtraDeckMonster(const QString &entry);

    QString caption() const override { return Caption; }
    bool press(const QString &control) override;
    // A row of the deck list (List1).
    bool select(int row) override;
    // "List1"/"List2" with a row number from 1 selects that row of the list.
    bool type(const QString &box, const QString &text) override;
    // Close requests are ignored: only a successful "确定" closes the window.
    void closeBox() override { }
    QStringList controls() const override { return m_controls.usable(); }
    int rowCount() const override { return int(m_List1.size()); }

    // A row of the side list (List2); false when there is no such row.
    bool selectSide(int row);

    const QStringList &List1() const { return m_List1; }
    const QStringList &List2() const { return m_List2; }
    // The selected rows, -1 for none.
    int List1Index() const { return m_List1Index; }
    int List2Index() const { return m_List2Index; }
    int numi() const { return m_numi; }
    const QString &Text1() const { return m_Text1; }
    const WindowControls &windowControls() const { return m_controls; }
    bool confirmed() const { return m_confirmed; }

private:
    void refill();
    void up();
    void down();
    void confirm();
    void restore();
    void undoUnconfirmed();
    void showNumi();

    WorkingDeck &m_deck;
    TablePiles &m_piles;
    Prompts &m_prompts;
    std::function<void(const QString &)> m_showDeckError;
    WindowControls m_controls;

    QStringList m_List1;
    QStringList m_List2;
    int m_List1Index = -1;
    int m_List2Index = -1;
    bool m_upEnabled = true;
    bool m_downEnabled = true;
    qint16 m_numi = 0;
    QString m_Text1;
    bool m_confirmed = false;

    // The working deck (main, extra, side) and the current copy as they were at opening.
    std::array<tessStack, 3> m_openedDeck;
    std::array<tessStack, 3> m_openedCopy;
};
