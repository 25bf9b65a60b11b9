#pragma once

#include "core/TablePiles.h"
#include "table/CardSlot.h"

#include <QObject>
#include <QString>

#include <array>
#include <vector>

// Both halves of the table as the player sees them: slots, hand, piles, counters, life points,
// phase buttons, the selection and what the status bar, hint label and info panel show.
// Widgets observe it and repaint; commands and the mirror change it.
class TableModel : public QObject
{
    Q_OBJECT
public:
    static constexpr int FieldSlots = 11; // 0 field spell, 1-5 spell/trap, 6-10 monsters
    static constexpr int MaxHand = 250;
    static constexpr int CounterBoxes = 22; // 0-10 own slots, 11-21 opponent slots 0-10
    static constexpr int PhaseCount = 6;
    static constexpr int PileImages = 9;
    static inline const QString StartLifePoints = QStringLiteral("8000");

    enum Area { OwnSlotArea = 9, OpponentSlotArea = 10 };

    // What a pile image shows.
    struct PileImage
    {
        enum Face { Blank, Back, Picture } face = Blank;
        QString picture; // with Picture: the file
        int card = 0; // with Back: the top card's number, whose face is drawn when known
    };

    // The card information panel's content.
    struct InfoPanel
    {
        QString text;
        QString note;
        QString picture;
        int card = 0; // drawn when there is no picture
    };

    explicit TableModel(QObject *parent = nullptr);

    // Own slots: 0-10 field, 10 + k the k-th hand card. Opponent slots 0-10.
    bool hasOwnSlot(int index) const { return index >= 0 && index <= FieldSlots - 1 + HandCount(); }
    bool hasOpponentSlot(int index) const { return index >= 0 && index < FieldSlots; }
    CardSlot &own(int index);
    const CardSlot &own(int index) const;
    CardSlot &opponent(int index) { return m_opponent.at(index); }
    const CardSlot &opponent(int index) const { return m_opponent.at(index); }

    int HandCount() const { return int(m_hand.size()); }

    // The opponent's hand: face-down cards, hand card k is CardR 10 + k.
    static constexpr int MaxOpponentHand = 255;
    int opponentHandCount() const { return int(m_opponentHand.size()); }
    CardSlot &opponentHandCard(int k) { return m_opponentHand.at(k - 1); }
    bool appendOpponentHandCard();
    void removeLastOpponentHandCard();
    // Adds an empty own slot at the end of the hand; false when the hand is full.
    bool appendHandSlot();
    void removeLastHandSlot();
    void clearHand();

    TablePiles piles;
    std::array<QString, CounterBoxes> counters;
    // Whether a counter box shows; it is hidden until used and its visibility changes apart
    // from its text (an opponent's face-down card keeps the box as it was).
    std::array<bool, CounterBoxes> counterShown {};
    std::array<PileImage, PileImages> pileImages;

    int HandOffset = 50;
    int TurnNumber = 0;
    int DeckViewCount = 0;
    QString ownLifePoints = StartLifePoints;
    // The life-point expression box TXT_LP and the chat box txtLPControl: the view shows
    // these texts and the commands empty them after use.
    QString lifePointBox;
    QString chatBox;
    qint64 opponentLifePoints = 8000; // shown in TXT_Rinfo
    int RstDeckNum = 0; // the opponent's deck count from its last full-state block
    // Status panel 5-11 drawn inset, 0 none: the phase last declared by either player (one
    // bevel for both, as on the status bar).
    int opponentPhasePanel = 0;
    bool deckTurnedOver = false;

    // The hand-over to the placement dialog and the pile windows.
    QString PendingCard;
    int PendingChoice = 0; // mode * 10 + source; the top-X viewer's X
    bool FromTopViewer = false;
    bool PileViewerOpen = false;
    // Pile positions (1 = bottom) the placement dialog removes a placed card from: the pile
    // viewer's selected row while PileViewerOpen, the top-X viewer's selected row (nowindex)
    // while FromTopViewer. The viewers set them before they open the dialog.
    int PileViewerPosition = 0;
    int TopViewerPosition = 0;
    // Set while an automatic placement runs, so a second one started meanwhile does nothing.
    bool Summoning = false;
    QString LastDrawn; // the card or cards drawn last

    int CurrentArea = 4;
    int SelectedSlot = 0;

    // Own field slots with a delayed step still to come (a card turned face down after a
    // pause): commands leave such a card alone until the step has run.
    std::array<bool, FieldSlots> slotBusy {};
    bool ownSlotBusy(int index) const { return index >= 0 && index < FieldSlots && slotBusy[index]; }

    std::array<bool, PhaseCount> phaseEnabled { true, true, true, true, true, true };
    int boldPhase = -1;
    bool duelButtonsEnabled = true; // "先攻" / "后攻"
    bool onceMenusVisible = true; // "先攻(一次性)" / "后攻(一次性)"
    bool sideDeckMenuEnabled = true; // "副卡组替换"

    // The chat link's clock (hours, minutes, seconds); all 0 while no chat runs.
    std::array<int, 3> chatClock { 0, 0, 0 };

    QString statusText; // status bar panel 1
    QString hintText = QStringLiteral("GO!决斗了 >_< 祝你好运...");
    InfoPanel info;

    // The duel log TXT_info. Setting a text equal to the one held changes nothing, so the
    // reader runs exactly once per real change. The log holds at most MaxLogChars characters:
    // a longer text loses whole lines at its front (a peer could otherwise fill it with a few
    // huge lines; the line-count trimming of the link does not bound those).
    static constexpr qsizetype MaxLogChars = 256 * 1024;
    const QString &logText() const { return m_log; }
    void setLogText(const QString &text);
    void appendLog(const QString &text) { setLogText(m_log + text); }

    // Tell the views that something changed; commands call it once per step.
    void notify() { emit changed(); }

signals:
    void changed();
    void logChanged();

private:
    std::array<CardSlot, FieldSlots> m_own;
    std::vector<CardSlot> m_hand;
    std::array<CardSlot, FieldSlots> m_opponent;
    std::vector<CardSlot> m_opponentHand;
    QString m_log;
};
