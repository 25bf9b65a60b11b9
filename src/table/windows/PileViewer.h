#pragma once

#include "table/commands/CommandServices.h"
#include "core/TableWindow.h"
#include "core/WindowControls.h"

#include <array>
#include <vector>

// The pile viewer frmstack: one whole pile as a filtered list, with buttons that move the
// selected card and menus that filter the list or move every listed card.
class PileViewer : public TableWindow
{
    Q_OBJECT
public:
    enum Filter { Kind, Race, Attribute, Level, NameText, EffectText, FilterCount };

    struct Row
    {
        QString entry;
        int position = 0; // in the pile, 1 = bottom
    };

    PileViewer(CommandServices services, int pile);

    // The title of a viewable pile ("己方墓地" ...), "" for the others.
    static QString title(int pile);
    // Sets the table's openers of the three pile windows.
    static void installOpeners(CommandServices services);

    QString caption() const override;
    bool press(const QString &control) override;
    bool select(int row) override;
    bool check(const QString &box, bool on) override;
    void closeBox() override;
    QStringList controls() const override { return m_controls.usable(); }
    int rowCount() const override { return int(m_rows.size()); }

    int pile() const { return m_pile; }
    const QString &strFormName() const { return m_title; }
    const std::vector<Row> &rows() const { return m_rows; }
    int selectedRow() const { return m_selected; }
    const QString &filter(Filter f) const { return m_filters[f]; }
    bool nameShown() const { return m_showName; }
    const WindowControls &windowControls() const { return m_controls; }
    // The skin's background picture of the window, "" for none.
    QString backgroundPicture() const;
    // The caption as it goes out in a sentence: the typed filter texts cannot carry the
    // characters the peer's reader splits a sentence on.
    QString sentCaption() const;

    void reset();
    // Refills the list from the pile with every filter; exclude keeps extra-deck monsters out.
    void filter(bool exclude = false);

private:
    void addControls();
    void addFilterMenus();
    void setFilters(const QString &kind, Filter f = FilterCount, const QString &value = {});
    void askText(Filter f, const QString &prompt);
    bool listed(const QString &entry, bool exclude) const;
    // The row's entry, or "" after the message "请先选择一张卡!" when no row is selected.
    const Row *chosen();
    // Where the row's card is taken from: in a public pile the lowest equal entry, the one
    // the peer's picture removes, so both keep the same order.
    int takePosition(const Row &row) const;
    void take(const Row &row);
    void toHand();
    void summon();
    void toGraveyard();
    void banish();
    void toDeck(int bottom);
    void copyPile();
    void activate();
    void showText();
    void sendAll(int k);
    void banishFaceDown();

    CommandServices m_c;
    int m_pile;
    QString m_title;
    std::array<QString, FilterCount> m_filters;
    std::vector<Row> m_rows;
    int m_selected = -1;
    bool m_showName = true;
    WindowControls m_controls;
};
