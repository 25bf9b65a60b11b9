/*
 * Places the pending card, or a batch of tokens, into a chosen own zone. Judge reads the table's
 * PendingCard and PendingChoice. It enables only the empty zones, pre-presses the first free zone
 * of the fitting row and shows the position options. press routes control names or captions to
 * pressZone, choosePosition, confirm or closeBox. confirm checks the pressed zone through
 * chosenZone; then placeCard or placeTokens adds the card, tells the history, sets PendingCard to
 * Placed and closes. The opener wraps every close so that FromTopViewer is cleared before the
 * caller's continuation runs.
 */
#include "table/windows/PlacementDialog.h"

#include "common/NumberReader.h"
#include "core/Prompts.h"
#include "table/ActionHistory.h"
#include "table/TableModel.h"
#include "table/windows/TableWindows.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Zone 0 is the one Judge presses for a field spell. Zones 1-5 form the spell/trap row and zones
// 6-10 the monster row.
constexpr int FirstSpellZone = 1;
constexpr int LastSpellZone = 5;
constexpr int FirstMonsterZone = 6;
constexpr int LastMonsterZone = 10;

// The number in a control name such as "opt_chose(7)"; -1 when the name is not of that form.
int indexIn(const QString &control, const QString &name)
{
    // The pattern is static, so it is compiled once. The name part allows only letters and
    // underscores, and the index one or two digits: "opt_chose(7)" gives 7, while "opt_chose(123)"
    // gives -1.
    static const QRegularExpression form(QStringLiteral("^([A-Za-z_]+)\\((\\d{1,2})\\)$"));
    const QRegularExpressionMatch match = form.match(control);
    // A well-formed control with another name, such as "optStatue(2)" looked up as opt_chose, also
    // gives -1.
    if (!match.hasMatch() || match.captured(1) != name)
        return -1;
    return match.captured(2).toInt();
}

} // namespace

PlacementDialog::PlacementDialog(TableServices services, TableOperations &ops, bool tokens)
    : TableWindow(QStringLiteral("frmToken"))
    , m_s(services)
    , m_ops(ops)
    , m_tokens(tokens)
{
    // Every zone starts enabled, and Judge narrows this to the empty ones. The token window never
    // runs Judge, so there all eleven stay enabled and only chosenZone rejects an occupied zone.
    m_zoneEnabled.fill(true);
    if (m_tokens) {
        // Tokens may stand in attack (chosen first) or defence position.
        m_positionVisible[0] = true;
        m_positionVisible[1] = true;
        // Code 1 preselects attack, which matches option 0 because code = option + 1.
        m_positionCode = 1;
    }
}

QString PlacementDialog::caption() const
{
    return m_tokens ? QStringLiteral("token操作") : QStringLiteral("选择放置区域");
}

QString PlacementDialog::positionCaption(int option)
{
    // Indexed by option, so caption i belongs to position code i + 1.
    static const char16_t *const captions[Positions] = { u"攻击", u"防守", u"加入手卡", u"背面守备" };
    return validOption(option) ? QString::fromUtf16(captions[option]) : QString();
}

void PlacementDialog::Judge()
{
    const TableModel &t = m_s.table;
    // Only empty own zones may be chosen. This is set before the pre-press below so that occupied
    // zones are skipped.
    for (int zone = 0; zone < Zones; ++zone)
        m_zoneEnabled[zone] = t.own(zone).isEmpty();
    const QString &entry = t.PendingCard;
    // Presses the lowest enabled zone in from..to and stops there. When all of them are occupied
    // nothing is pressed, and confirm will ask for a zone.
    const auto pressFirst = [this](int from, int to) {
        for (int zone = from; zone <= to; ++zone) {
            if (m_zoneEnabled[zone]) {
                m_zonePressed[zone] = true;
                return;
            }
        }
    };
    // The entry text decides the row. A monster marker picks the monster row; anything that is not
    // a field spell picks the spell/trap row; a field spell gets zone 0, but only if it is empty.
    m_monster = entry.contains(QStringLiteral("怪兽]["));
    if (m_monster)
        pressFirst(FirstMonsterZone, LastMonsterZone);
    else if (!entry.contains(QStringLiteral("[场地魔法][")))
        pressFirst(FirstSpellZone, LastSpellZone);
    else if (m_zoneEnabled[0])
        m_zonePressed[0] = true;

    // The tens digit of PendingChoice. For example, 30 (as the top viewer sends) gives mode 3, so
    // a monster gets position options and code 1; a choice of 0-9 gives mode 0 and code 2.
    const int mode = t.PendingChoice / 10;
    const bool positions = m_tokens || (m_monster && mode >= 3);
    // Option 2 stays hidden whatever the card is.
    m_positionVisible = { positions, positions, false, positions };
    m_positionCode = mode != 0 ? 1 : 2;
    emit changed();
}

bool PlacementDialog::press(const QString &control)
{
    if (!isOpen())
        return false;
    // A zone can be named by its control or by its bare caption. The round-trip check rejects a
    // form like "07", which toInt alone would read as 7.
    int zone = indexIn(control, QStringLiteral("opt_chose"));
    if (zone < 0) {
        bool number = false;
        const int caption = control.toInt(&number);
        if (number && control == QString::number(caption))
            zone = caption;
    }
    // An out-of-range number such as "11" fails zoneEnabled and is refused here, instead of
    // falling through to the other controls.
    if (zone >= 0) {
        if (!zoneEnabled(zone))
            return false;
        pressZone(zone);
        return true;
    }
    int option = indexIn(control, QStringLiteral("optStatue"));
    // Captions are tried only when the control was not of the form optStatue(i).
    for (int i = 0; option < 0 && i < Positions; ++i) {
        if (control == positionCaption(i))
            option = i;
    }
    if (option >= 0) {
        if (!positionVisible(option))
            return false;
        choosePosition(option);
        return true;
    }
    if (control == QLatin1String("cmdOK") || control == QStringLiteral("确定")) {
        confirm();
        return true;
    }
    if (control == QLatin1String("cmdCancel") || control == QStringLiteral("取消(Esc)")
        || control == QStringLiteral("取消")) {
        closeBox();
        return true;
    }
    return false;
}

bool PlacementDialog::type(const QString &box, const QString &text)
{
    // The text boxes exist only in the token frame, so the single-card dialog refuses typing.
    if (!isOpen() || !m_tokens)
        return false;
    if (box == QLatin1String("txtName"))
        m_name = text;
    else if (box == QLatin1String("txtNumber"))
        m_number = text;
    else
        return false;
    emit changed();
    return true;
}

void PlacementDialog::closeBox()
{
    // Nothing is placed: PendingCard keeps the card, which tells the caller so.
    m_s.table.FromTopViewer = false;
    close();
}

void PlacementDialog::pressZone(int zone)
{
    if (!zoneEnabled(zone))
        return;
    // A toggle button: pressing a pressed one releases it.
    m_zonePressed[zone] = !m_zonePressed[zone];
    // Pressing one zone releases every other enabled zone, which keeps at most one pressed.
    if (m_zonePressed[zone]) {
        for (int other = 0; other < Zones; ++other) {
            if (other != zone && m_zoneEnabled[other])
                m_zonePressed[other] = false;
        }
    }
    emit changed();
}

void PlacementDialog::choosePosition(int option)
{
    if (!positionVisible(option))
        return;
    // Option i maps to code i + 1; for example, option 3 gives code 4.
    m_positionCode = option + 1;
    emit changed();
}

int PlacementDialog::chosenZone() const
{
    // Scans up from zone 0, so the lowest pressed zone wins. The emptiness check covers the token
    // window, where Judge never disabled occupied zones.
    int zone = 0;
    while (zone < Zones && !m_zonePressed[zone])
        ++zone;
    if (zone == Zones) {
        m_s.prompts.message(QStringLiteral("请先选择放置区域!"));
        return -1;
    }
    if (!m_s.table.own(zone).isEmpty()) {
        m_s.prompts.message(QStringLiteral("该位置已有卡片存在!"));
        return -1;
    }
    return zone;
}

void PlacementDialog::confirm()
{
    if (!isOpen())
        return;
    // A failed zone check leaves the dialog open so another zone can be picked.
    const int zone = chosenZone();
    if (zone < 0)
        return;
    if (m_tokens)
        placeTokens(zone);
    else
        placeCard(zone);
}

void PlacementDialog::placeCard(int zone)
{
    TableModel &t = m_s.table;
    const QString entry = t.PendingCard;
    // Read before the activation rewrite below changes PendingChoice.
    const bool set = t.PendingChoice / 10 == 0;
    // FieldCardAdd gets the unmodified choice; only the announced choice is rewritten afterwards.
    m_ops.FieldCardAdd(entry, zone, t.PendingChoice);
    // A placement that came from the top viewer first names the deck position and the card.
    if (t.FromTopViewer) {
        m_s.history.say(QStringLiteral("己方卡组第") + QString::number(t.TopViewerPosition) + QStringLiteral("张<")
            + entry + QLatin1Char('>'));
    }
    if (set) {
        // A set is told without the entry text or a position code.
        m_s.history.History(HistoryArgs::of(1, t.PendingChoice, t.SelectedSlot, zone, QString()));
    } else {
        // Anything but a set that lands in the spell/trap row or the field zone is activated.
        if (zone <= LastSpellZone)
            t.PendingChoice = 10 + t.PendingChoice % 10;
        m_s.history.History(HistoryArgs::of(1, t.PendingChoice, t.SelectedSlot, zone, entry, m_positionCode));
    }
    // Runs after FieldCardAdd and the history, so the source loses the card only once it is on the
    // field.
    removeFromSource();

    // The position is only told for a monster zone (an activation names none), so only there
    // does it change; elsewhere the card keeps what FieldCardAdd gave it, as the sentence says.
    CardSlot &slot = t.own(zone);
    if (zone >= FirstMonsterZone) {
        if (m_positionCode == 1) {
            slot.Statue = 0;
        } else if (m_positionCode == 2) {
            slot.Statue = 1;
        } else if (m_positionCode == 4) {
            slot.Statue = 1;
            slot.Denote = 0;
        }
    }
    // Setting PendingCard to Placed is how a continuation, such as the top viewer's, tells that a
    // card landed.
    t.FromTopViewer = false;
    t.PendingCard = Placed;
    t.notify();
    close();
}

void PlacementDialog::removeFromSource()
{
    TableModel &t = m_s.table;
    // From an own zone the card is deleted by slot. From a pile it is removed only while the pile
    // viewer is open and CurrentArea names a pile.
    if (t.CurrentArea == TableModel::OwnSlotArea) {
        m_ops.CardDel(t.SelectedSlot);
        return;
    }
    if (!t.PileViewerOpen || t.CurrentArea < 0 || t.CurrentArea >= TableModel::PileImages)
        return;
    tessStack &pile = t.piles[t.CurrentArea];
    // PileViewerPosition is 1-based and bounds-checked, so a position outside the pile removes
    // nothing.
    if (t.PileViewerPosition >= 1 && t.PileViewerPosition <= pile.Count())
        pile.popdata(t.PileViewerPosition);
}

void PlacementDialog::placeTokens(int zone)
{
    TableModel &t = m_s.table;
    // The name travels inside a sentence: an arrow would read as a sentence mark.
    QString name = m_name;
    name.replace(QStringLiteral("→"), QStringLiteral("[X]"));
    const QString entry = QStringLiteral("Token ") + name;
    const bool defence = m_positionCode == 2;
    const int choice = defence ? 56 : 46;
    // The typed count is capped at MaxTokens. Any value not above 1 places a single token in the
    // pressed zone.
    const double wanted = qMin(NumberReader::decimal(m_number), double(MaxTokens));

    int placed = 0;
    int lastZone = zone;
    if (!(wanted > 1)) {
        m_ops.FieldCardAdd(entry, zone, choice);
        placed = 1;
    } else {
        // More than one token ignores the pressed zone and fills free monster zones upward from 6.
        // For example, a wanted count of 2.5 places 3, because 2 < 2.5 lets the loop go on; fewer
        // are placed when zones run out.
        for (int z = FirstMonsterZone; z <= LastMonsterZone && placed < wanted; ++z) {
            if (!t.own(z).isEmpty())
                continue;
            m_ops.FieldCardAdd(entry, z, choice);
            t.own(z).Statue = defence ? 1 : 0;
            lastZone = z;
            ++placed;
        }
    }
    if (placed == 0) {
        // No monster zone was free: nothing happened, so nothing is told.
        close();
        return;
    }
    // The token choice replaces PendingChoice, so the table reads it as the last placement.
    t.PendingChoice = choice;
    if (placed == 1) {
        // One token is told with its zone; a count of one would read as zone 10.
        t.own(lastZone).Statue = defence ? 1 : 0;
        m_s.history.History(HistoryArgs::of(1, choice, t.SelectedSlot, lastZone, entry));
    } else {
        // For example, three tokens are told with 30 where a zone number would go.
        m_s.history.History(HistoryArgs::of(1, choice, t.SelectedSlot, 10 * placed, entry));
    }
    t.PendingCard = Placed;
    t.notify();
    close();
}

namespace Placement {

void installOpeners(TableWindows &windows, TableServices services, TableOperations &ops)
{
    TableWindows *w = &windows;
    TableOperations *o = &ops;
    // Captures w and o as raw pointers, so the windows and the operations must outlive this
    // opener.
    windows.openers.placement = [w, services, o](bool judge, std::function<void()> then) {
        auto dialog = std::make_unique<PlacementDialog>(services, *o, false);
        // Judge runs before open, so the widget made on the opened signal already sees the
        // prepared zones.
        if (judge)
            dialog->Judge();
        TableModel *t = &services.table;
        // A cancelled dialog must not leave the top-X viewer's hand-over behind: the next
        // placement would announce that deck position and name the card.
        w->open(std::move(dialog), [t, then = std::move(then)] {
            t->FromTopViewer = false;
            if (then)
                then();
        });
    };
    // The token window skips Judge and runs no continuation.
    windows.openers.tokens = [w, services, o] { w->open(std::make_unique<PlacementDialog>(services, *o, true)); };
}

} // namespace Placement
