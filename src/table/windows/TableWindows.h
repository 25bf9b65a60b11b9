#pragma once

#include "core/TableWindow.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// How the table's commands open its secondary windows. Each is set once that window exists;
// a command whose window is unset stays disabled.
struct TableWindowOpeners
{
    // The placement dialog frmToken for PendingCard and PendingChoice (judge: prepare zones
    // and positions first); then runs once it has closed, placed or not.
    std::function<void(bool judge, std::function<void()> then)> placement;
    // The token window (frmToken with its token frame).
    std::function<void()> tokens;
    std::function<void(int pile)> pileViewer;
    std::function<void()> topViewer; // X in PendingChoice
    std::function<void()> faceDownViewer;
    // The card text viewer frmcardview showing the text.
    std::function<void(const QString &text)> cardText;
    // The built-in card search window frmCardSearch (modeless, beside the table).
    std::function<void()> cardSearch;
    // The command console FormDebug (modeless).
    std::function<void()> console;
    // The side-deck window frmsidedeck over the working deck.
    std::function<void()> sideDeck;
    // The deck manager SelectDeck; then runs once it has closed.
    std::function<void(std::function<void()> then)> deckManager;
};

// The table's open secondary windows, topmost last. Every one of them is modal over the
// table: while one is open the table takes no input, but timers and arriving sentences go on.
class TableWindows : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~TableWindows() override;

    TableWindowOpeners openers;

    // Shows the window over the table; then runs once it has closed.
    TableWindow &open(std::unique_ptr<TableWindow> window, std::function<void()> then = {});
    // The topmost open window of that form name, nullptr when none.
    TableWindow *find(const QString &name) const;
    TableWindow *top() const;
    bool anyOpen() const { return !m_open.empty(); }
    // Unloads every open window, topmost first, without their closing steps.
    void closeAll();

signals:
    // A window was opened; its widget is made now.
    void opened(TableWindow *window);

private:
    struct Open
    {
        std::unique_ptr<TableWindow> window;
        std::function<void()> then;
    };
    void onClosed(TableWindow *window);

    std::vector<Open> m_open;
};
