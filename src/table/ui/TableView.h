#pragma once

#include "table/FieldBackground.h"
#include "table/TableModel.h"
#include "table/TableOperations.h"
#include "table/commands/DropActions.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <utility>
#include <vector>

class Card_Box;
class FloatingCardInfo;
class QLabel;
class QLineEdit;
class QMimeData;

// The table itself, drawn from the table model: both halves of the field, the hands, the
// pile images, the counters, the selection frame, the hint label and the opponent's life
// points, all at their twips positions over the skin's table picture. It reports what the
// player does in the table's own terms and leaves the meaning to the window.
class TableView : public QWidget
{
    Q_OBJECT
public:
    TableView(TableServices services, TableOperations &ops, FloatingCardInfo &floating, QWidget *parent = nullptr);

    // Own slots 0-10 and the hand cards from 11; opponent slots 0-10 and the opponent's hand
    // cards from 11. nullptr for a slot that does not exist.
    Card_Box *CardO(int index) const;
    Card_Box *CardR(int index) const;
    // Pile images 0-8; nullptr for pile 4, which has none.
    QLabel *imgStack(int pile) const;
    QLineEdit *TXT_counter(int box) const { return m_TXT_counter.at(box); }
    QLineEdit *TXT_Rinfo() const { return m_TXT_Rinfo; }
    QLabel *LB_help() const { return m_LB_help; }
    QLabel *Image1() const { return m_Image1; }
    QLabel *LBstack() const { return m_LBstack; }
    QWidget *shpOChosen() const { return m_shpOChosen; }
    // The skin's pictures the window's own widgets share.
    QPixmap skinPicture(const QString &name, const QString &builtIn) const;

    // The table at its plain scale; it takes any size, scaling to it.
    QSize sizeHint() const override;

    // Redraws everything from the model.
    void refresh();

    // Cards and pile images can be dragged once the drops are known.
    void setDropActions(DropActions *drops) { m_drops = drops; }
    // What a drag from this table carries, and what it carried: Nothing for anything else
    // (another window's or another program's drag).
    QMimeData *dragData(const DragSource &source) const;
    DragSource draggedBy(const QMimeData *data) const;
    // What lies under a point of the table (pixels), as a drop sees it.
    DropTarget dropTargetAt(const QPoint &at) const;
    // The outline around the place a drop would act on.
    QWidget *dropOutline() const { return m_dropOutline; }

signals:
    // own: CardO, else CardR; index as CardO/CardR count.
    void slotClicked(bool own, int index);
    void slotRightPressed(bool own, int index, const QPoint &globalPos);
    void slotDoubleClicked(bool own, int index);
    // Left or right button pressed on a pile image.
    void pilePressed(int pile, Qt::MouseButton button, const QPoint &globalPos);
    void pileDoubleClicked(int pile);
    // The table took a new scale; everything placed through TableScaling is in place again.
    void rescaled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void loadSkin();
    void setBackground();
    void createField();
    void createPiles();
    void createCounters();
    Card_Box *createSlot(bool own, int index);

    void showSlot(Card_Box *box, const CardSlot &slot, const QRect &twips);
    void refreshHands();
    void refreshPiles();
    void refreshCounters();
    void refreshSelection();

    // Starts dragging once the mouse event that asked for it is over.
    void startDrag(const DragSource &source, const QPixmap &picture, const QPoint &hotSpot);
    // A drag over the table (drop false) or its drop.
    void overTable(QDropEvent *event, bool drop);

    TableServices m_s;
    TableOperations &m_ops;
    FloatingCardInfo &m_floating;
    FieldBackground m_fieldBackground;
    bool m_backgroundSet = false;
    QPixmap m_tablePicture;
    std::pair<QSize, qreal> m_backgroundKey; // the size and pixel ratio the background was drawn for

    QPixmap m_cardBack;
    QPixmap m_deckStack;
    QPixmap m_blankPile;

    QLabel *m_Image1 = nullptr;
    std::array<Card_Box *, TableModel::FieldSlots> m_CardO {};
    std::array<Card_Box *, TableModel::FieldSlots> m_CardR {};
    std::vector<Card_Box *> m_hand;
    std::vector<Card_Box *> m_opponentHand;
    std::array<QLabel *, TableModel::PileImages> m_imgStack {};
    std::array<TableModel::PileImage, TableModel::PileImages> m_shownPiles {};
    QLabel *m_LBstack = nullptr;
    std::array<QLineEdit *, TableModel::CounterBoxes> m_TXT_counter {};
    QLabel *m_LB_help = nullptr;
    QWidget *m_shpOChosen = nullptr;
    QLineEdit *m_TXT_Rinfo = nullptr;

    DropActions *m_drops = nullptr;
    QWidget *m_dropOutline = nullptr;
    quint64 m_dragToken = 0; // tells this table's drags from any other
    bool m_dragging = false;
    int m_pilePressed = -1; // the pile image the left button was pressed on
    QPoint m_pilePressedAt;
};
