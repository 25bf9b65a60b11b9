#pragma once

#include "table/TableOperations.h"
#include "core/TableWindow.h"

#include <QString>

#include <array>
#include <functional>

class TableWindows;

// The placement dialog frmToken: puts PendingCard into a chosen own zone in a chosen position,
// announces it and takes the card off where it came from; with its token frame shown it makes
// tokens instead. The zone buttons opt_chose(0)-(10) are toggle buttons acting as one radio
// group; the position options optStatue(0)-(3) set the position code (1 attack, 2 defence,
// 3 to hand, 4 face-down defence).
class PlacementDialog : public TableWindow
{
    Q_OBJECT
public:
    static constexpr int Zones = 11;
    static constexpr int Positions = 4;
    static constexpr int MaxTokens = 5;
    // What PendingCard reads after a card was placed.
    static inline const QString Placed = QStringLiteral("132");

    PlacementDialog(TableServices services, TableOperations &ops, bool tokens);

    // Prepares the zones and positions for PendingCard and PendingChoice.
    void Judge();

    QString caption() const override;
    // "opt_chose(n)" or its caption "n", "optStatue(i)" or its caption, "cmdOK" / "确定",
    // "cmdCancel" / "取消(Esc)" / "取消".
    bool press(const QString &control) override;
    // "txtName" and "txtNumber", while the token frame shows.
    bool type(const QString &box, const QString &text) override;
    // Closing the window places nothing.
    void closeBox() override;

    // What the widget draws.
    bool tokenFrameShown() const { return m_tokens; }
    bool zoneEnabled(int zone) const { return validZone(zone) && m_zoneEnabled[zone]; }
    bool zonePressed(int zone) const { return validZone(zone) && m_zonePressed[zone]; }
    bool positionVisible(int option) const { return validOption(option) && m_positionVisible[option]; }
    // The chosen position code, 0 while none is chosen.
    int positionCode() const { return m_positionCode; }
    const QString &nameText() const { return m_name; }
    const QString &numberText() const { return m_number; }
    // The token name follows every edit of the name box.
    const QString &TokenName() const { return m_name; }
    static QString positionCaption(int option);

    void pressZone(int zone);
    void choosePosition(int option);
    void confirm();

private:
    static bool validZone(int zone) { return zone >= 0 && zone < Zones; }
    static bool validOption(int option) { return option >= 0 && option < Positions; }
    // The lowest pressed zone, -1 when none; messages when none or when it holds a card.
    int chosenZone() const;
    void placeCard(int zone);
    void placeTokens(int zone);
    void removeFromSource();

    TableServices m_s;
    TableOperations &m_ops;
    bool m_tokens;
    std::array<bool, Zones> m_zoneEnabled;
    std::array<bool, Zones> m_zonePressed {};
    std::array<bool, Positions> m_positionVisible {};
    int m_positionCode = 0;
    bool m_monster = false;
    QString m_name = QStringLiteral(" 0/0");
    QString m_number = QStringLiteral("1");
};

namespace Placement {

// Sets the openers of the placement dialog and the token window. Whatever way the dialog
// closes, FromTopViewer is cleared before the caller's continuation runs; a caller tells a
// placed card by PendingCard reading PlacementDialog::Placed.
void installOpeners(TableWindows &windows, TableServices services, TableOperations &ops);

} // namespace Placement
