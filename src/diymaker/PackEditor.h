#pragma once

#include "diymaker/RowSelection.h"

#include <QObject>
#include <QString>
#include <QStringList>

class DiyMaker;
class MakerPrompts;

// The pack editor "卡包编辑": the cards not in the pack (left) and the pack (right), the pack
// name, the pack file NAME.input and the deck list deck_NAME.txt. Items are bracketed names; the
// cards behind them are looked up by name in the main lists, so deleting rows there never
// leaves an item pointing at another card.
class PackEditor : public QObject
{
    Q_OBJECT
public:
    enum Side { Left, Right };

    PackEditor(DiyMaker &maker, MakerPrompts &prompts);

    QString caption() const { return QStringLiteral("卡包编辑"); }
    bool isVisible() const { return m_visible; }
    bool edited() const { return m_edited; }
    const QStringList &items(Side side) const { return side == Left ? m_left : m_right; }
    const RowSelection &selection(Side side) const { return side == Left ? m_leftSel : m_rightSel; }
    qsizetype current(Side side) const { return side == Left ? m_leftCurrent : m_rightCurrent; }
    const QString &packName() const { return m_name; }
    QString countText() const { return QString::number(m_right.size()); }
    // ">>" and "<<" are enabled while their list has a current item.
    bool moveInEnabled() const { return m_leftCurrent >= 0; }
    bool moveOutEnabled() const { return m_rightCurrent >= 0; }

    void show();
    void hide();
    void click(Side side, qsizetype row, bool ctrl = false, bool shift = false);
    void setPackName(const QString &name);

    void moveIn(); // ">>"
    void moveOut(); // "<<"
    void moveAllIn(); // ">>>"
    void moveAllOut(); // "<<<"
    // "卡片效果查询" for an item (a double click).
    void details(Side side, qsizetype row);
    // Writes NAME.input; false (after saying why) when it could not.
    bool publish_kb();
    // "读入卡包"
    void readPack();
    // "卡组组成": deck_NAME.txt with each pack card three times.
    bool exportDeck();

    void RenameInPacks(const QString &oldName, const QString &newName);
    void PruneAllCards();
    // "加入卡包" of the main window: the given names join the pack.
    void addCards(const QStringList &names);
    // After the main lists changed: items of cards that are gone leave, new cards appear left.
    void syncWithMain();

    // A control by name or caption.
    bool press(const QString &control);

signals:
    void changed();

private:
    void ensureLoaded();
    void refillLeft();
    void moveSelected(Side from);
    QString packPath(const QString &prefix, const QString &suffix) const;

    DiyMaker &m_maker;
    MakerPrompts &m_prompts;
    QStringList m_left;
    QStringList m_right;
    RowSelection m_leftSel;
    RowSelection m_rightSel;
    qsizetype m_leftCurrent = -1;
    qsizetype m_rightCurrent = -1;
    QString m_name = QStringLiteral("newcards");
    bool m_edited = false;
    bool m_loaded = false;
    bool m_visible = false;
};
