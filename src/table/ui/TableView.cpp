/*
 * Builds and drives the duel table widget: field picture, own and opponent card slots, hand cards,
 * pile images, counter boxes, hint label, opponent life box, selection frame and drop outline,
 * each placed in twips through TableScaling. refresh() copies the TableModel's state into those
 * widgets, setting text and pictures only where they changed; resizeEvent picks a new scale,
 * re-places everything and refreshes. Mouse events from slots and piles become signals and hover
 * or press calls on FloatingCardInfo, while a left drag from an own slot or a pile starts a QDrag
 * whose data names the source and carries a random token of this view; drops are checked and
 * carried out through m_drops. The background picture is painted into the palette on first show
 * and again whenever size or pixel ratio changes.
 */
#include "table/ui/TableView.h"

#include "common/Twips.h"
#include "core/Settings.h"
#include "core/SkinPicture.h"
#include "core/ui/CardFaces.h"
#include "table/FloatingCardInfo.h"
#include "table/TableGeometry.h"
#include "table/ui/Card_Box.h"
#include "table/ui/TableScaling.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>

namespace {

// The MIME type of table drags; draggedBy() refuses any data that lacks it.
const QString DragFormat = QStringLiteral("application/x-varkona-table-drag");

const QString CounterStyle = QStringLiteral(
    "QLineEdit { color: black; background: rgb(255, 248, 208); border: 1px solid rgb(128, 80, 0); padding: 0; }");

// Sets the name and the twips rectangle in one step; the widget is placed at once at the table's
// current scale and again on every scale change.
template <typename W> W *placed(W *widget, const QString &name, int left, int top, int width, int height)
{
    widget->setObjectName(name);
    TableScaling::place(widget, QRect(left, top, width, height));
    return widget;
}

} // namespace

TableView::TableView(TableServices services, TableOperations &ops, FloatingCardInfo &floating, QWidget *parent)
    : QWidget(parent)
    , m_s(services)
    , m_ops(ops)
    , m_floating(floating)
{
    setObjectName(QStringLiteral("table"));
    TableScaling::makeTable(this);
    // Any size: the table scales to it, keeping its proportions.
    setMinimumSize(sizeHint() / 2);
    setMouseTracking(true);
    // The table filters its own events, so mouse moves over the bare table reach eventFilter like
    // those over the field picture.
    installEventFilter(this);
    setAcceptDrops(true);
    // draggedBy() rejects drag data whose first word is not this token, so data made by another
    // view or process is never acted on.
    m_dragToken = QRandomGenerator::global()->generate64();

    // Skin pictures load before the slots are made, because createSlot hands each slot the card
    // back; counters come last and refreshHands stacks hand cards under the first of them.
    loadSkin();
    createField();
    createPiles();
    createCounters();

    // Positions and sizes here and below are twips at the plain scale.
    m_LB_help = placed(new QLabel(this), QStringLiteral("LB_help"), 3000, 4410, 5600, 330);
    m_LB_help->setAlignment(Qt::AlignCenter);
    m_LB_help->setStyleSheet(QStringLiteral("QLabel { color: rgb(90, 160, 255); }"));

    m_TXT_Rinfo = placed(new QLineEdit(this), QStringLiteral("TXT_Rinfo"), 105, 2415, 750, 270);
    m_TXT_Rinfo->setReadOnly(true);
    // A card dropped on the box is a drop on the table (a direct attack), not text.
    m_TXT_Rinfo->setAcceptDrops(false);
    m_TXT_Rinfo->setStyleSheet(QStringLiteral("QLineEdit { padding: 0; }"));

    // The selection frame lets mouse events pass to the card under it; the note editor finds it by
    // this object name to open just below it.
    m_shpOChosen = new QWidget(this);
    m_shpOChosen->setObjectName(QStringLiteral("shpOChosen"));
    m_shpOChosen->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_shpOChosen->setAttribute(Qt::WA_StyledBackground);
    m_shpOChosen->setStyleSheet(
        QStringLiteral("#shpOChosen { border: 3px solid rgb(0, 0, 255); background: transparent; }"));
    m_shpOChosen->hide();

    // Placed with plain setGeometry in pixels rather than through TableScaling, so a rescale does
    // not move it; resizeEvent hides it instead.
    m_dropOutline = new QWidget(this);
    m_dropOutline->setObjectName(QStringLiteral("dropOutline"));
    m_dropOutline->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dropOutline->setAttribute(Qt::WA_StyledBackground);
    m_dropOutline->setStyleSheet(QStringLiteral(
        "#dropOutline { border: 3px solid rgb(255, 210, 0); border-radius: 4px; background: rgba(255, 210, 0, 40); }"));
    m_dropOutline->hide();
}

QPixmap TableView::skinPicture(const QString &name, const QString &builtIn) const
{
    const QString path = SkinPicture(m_s.folder, m_s.settings.DefaultSkin, name);
    QPixmap picture;
    // The skin's picture is used when the skin has one that loads, otherwise the built-in
    // resource; if neither loads the result is a null pixmap.
    if (path.isEmpty() || !picture.load(path))
        picture.load(builtIn);
    return picture;
}

void TableView::loadSkin()
{
    m_cardBack = skinPicture(QStringLiteral("CardBack"), QStringLiteral(":/table/images/cardback.png"));
    m_deckStack = skinPicture(QStringLiteral("DeckStack"), QStringLiteral(":/table/images/deckstack.png"));
    m_blankPile.load(QStringLiteral(":/table/images/blankpile.png"));
}

void TableView::showEvent(QShowEvent *event)
{
    // The table picture is large; a program that stays at the welcome screen never decodes it.
    if (!m_backgroundSet) {
        m_backgroundSet = true;
        setBackground();
    }
    QWidget::showEvent(event);
}

QSize TableView::sizeHint() const
{
    // The natural size is the whole table at the plain scale; the constructor allows down to half
    // of it.
    return Twips::size(TableGeometry::WindowWidth, TableGeometry::WindowHeight);
}

void TableView::setBackground()
{
    // The large picture is loaded once and kept; only the scaled background is redrawn.
    if (m_tablePicture.isNull())
        m_tablePicture = skinPicture(QStringLiteral("frmmain"), QStringLiteral(":/table/images/table.png"));
    // Drawn once per size and screen, at the screen's pixels; beside the table's area, black.
    const qreal ratio = devicePixelRatioF();
    // The pixmap is in device pixels: a 1000 by 700 widget at ratio 1.5 gives 1500 by 1050 pixels,
    // which paint back over 1000 by 700 logical pixels once the ratio is set.
    QPixmap background(size() * ratio);
    background.setDevicePixelRatio(ratio);
    background.fill(Qt::black);
    {
        QPainter painter(&background);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The table's rectangle at the current scale, shifted by its origin; the rest of the
        // widget stays black.
        const QRect area
            = TableScaling::scaleOf(this).rect(QRect(0, 0, TableGeometry::WindowWidth, TableGeometry::WindowHeight));
        painter.drawPixmap(
            area, m_tablePicture.scaled(area.size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    // paintEvent compares this pair to notice a move to a screen of another ratio.
    m_backgroundKey = { size(), ratio };
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setBrush(QPalette::Window, background);
    setPalette(colours);
    setAutoFillBackground(true);
}

void TableView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const Twips::Scale scale
        = Twips::Scale::fit(size(), QSize(TableGeometry::WindowWidth, TableGeometry::WindowHeight));
    const Twips::Scale held = TableScaling::scaleOf(this);
    // Only a changed factor or origin re-places the children and refreshes; a resize that yields
    // the same scale just redraws the background.
    if (scale.factor != held.factor || scale.origin != held.origin) {
        TableScaling::setScale(this, scale);
        // Drawn card faces on the piles were drawn for the former size.
        for (TableModel::PileImage &shown : m_shownPiles)
            shown.card = -1;
        // Its pixel geometry belongs to the former scale, and TableScaling would not move it.
        m_dropOutline->hide();
        refresh();
        // Emitted after refresh(), so receivers see the widgets already at the new scale.
        emit rescaled();
    }
    // The background pixmap is sized to the widget, so every resize after the first show redraws
    // it.
    if (m_backgroundSet)
        setBackground();
}

void TableView::paintEvent(QPaintEvent *event)
{
    // Moved to a screen of another scale factor: the background follows its pixels.
    if (m_backgroundSet && m_backgroundKey != std::pair(size(), devicePixelRatioF()))
        setBackground();
    QWidget::paintEvent(event);
}

Card_Box *TableView::createSlot(bool own, int index)
{
    auto *box = new Card_Box(this);
    // Hand boxes get index FieldSlots plus their place in the hand, matching what CardO() and
    // CardR() map back.
    box->setObjectName((own ? QStringLiteral("CardO%1") : QStringLiteral("CardR%1")).arg(index));
    box->setCardBack(m_cardBack);
    box->setCards(&m_s.cards);
    box->hide();
    if (index >= TableModel::FieldSlots && !own)
        return box; // the opponent's hand only shows card backs
    connect(box, &Card_Box::clicked, this, [this, own, index] { emit slotClicked(own, index); });
    connect(
        box, &Card_Box::rightPressed, this, [this, own, index] { emit slotRightPressed(own, index, QCursor::pos()); });
    connect(box, &Card_Box::doubleClicked, this, [this, own, index] { emit slotDoubleClicked(own, index); });
    if (own) {
        connect(box, &Card_Box::pressed, this, [this, index](Qt::MouseButton button) {
            // Tells the floating card info the button is down until the box reports its release or
            // a drag ends.
            m_floating.setPressed(true);
            // A left press selects the card at once: it may be dragged from here.
            if (button == Qt::LeftButton)
                emit slotClicked(true, index);
        });
        connect(box, &Card_Box::dragStarted, this, [this, box, index](const QPoint &pressedAt) {
            // The box's own snapshot is the drag picture, with the press point as hot spot so it
            // stays where it was grabbed under the cursor.
            startDrag(DragSource::ownCard(m_s.table, index), box->grab(), pressedAt);
        });
        connect(box, &Card_Box::released, this, [this] { m_floating.setPressed(false); });
        connect(box, &Card_Box::hovered, this, [this, index](Qt::KeyboardModifiers keys) {
            // Hovering with Ctrl held is passed on as a flag, both for own and opponent slots.
            m_floating.overOwnSlot(index, keys.testFlag(Qt::ControlModifier));
        });
    } else {
        connect(box, &Card_Box::hovered, this, [this, index](Qt::KeyboardModifiers keys) {
            m_floating.overOpponentSlot(index, keys.testFlag(Qt::ControlModifier));
        });
    }
    return box;
}

void TableView::createField()
{
    m_Image1 = placed(new QLabel(this), QStringLiteral("Image1"), 1965, 1575, 6855, 5835);
    m_Image1->setScaledContents(true);
    m_Image1->setMouseTracking(true);
    // Mouse moves over the field picture are reported in eventFilter as table positions.
    m_Image1->installEventFilter(this);
    for (int i = 0; i < TableModel::FieldSlots; ++i) {
        m_CardR[i] = createSlot(false, i);
        m_CardO[i] = createSlot(true, i);
    }
}

void TableView::createPiles()
{
    for (int pile = 0; pile < TableModel::PileImages; ++pile) {
        // The OwnSide pile gets no picture; refreshPiles skips any pile without one.
        if (pile == TablePiles::OwnSide)
            continue;
        auto *image = new QLabel(this);
        image->setObjectName(QStringLiteral("imgStack%1").arg(pile));
        TableScaling::place(image, TableGeometry::pileImage(pile));
        image->setScaledContents(true);
        // The own deck's tooltip offers drawing on double click, the others viewing.
        image->setToolTip(pile == TablePiles::OwnDeck ? QStringLiteral("双击抽卡") : QStringLiteral("双击查看"));
        image->setMouseTracking(true);
        image->installEventFilter(this);
        m_imgStack[pile] = image;
        m_shownPiles[pile].face = TableModel::PileImage::Picture; // forces the first refresh
    }
    // Lies over the deck while it is turned over; clicks fall through to the deck.
    m_LBstack = new QLabel(QStringLiteral("已翻转"), this);
    m_LBstack->setObjectName(QStringLiteral("LBstack"));
    TableScaling::place(m_LBstack, TableGeometry::pileImage(TablePiles::OwnDeck));
    m_LBstack->setAlignment(Qt::AlignCenter);
    m_LBstack->setStyleSheet(
        QStringLiteral("QLabel { color: yellow; background: rgba(0, 0, 0, 120); font-weight: bold; }"));
    m_LBstack->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_LBstack->hide();
}

void TableView::createCounters()
{
    for (int box = 0; box < TableModel::CounterBoxes; ++box) {
        // Boxes below FieldSlots sit on own slots, the rest on opponent slots, as refreshCounters
        // places them.
        auto *counter = new QLineEdit(this);
        counter->setObjectName(QStringLiteral("TXT_counter%1").arg(box));
        counter->setReadOnly(true);
        counter->setAlignment(Qt::AlignCenter);
        counter->setStyleSheet(CounterStyle);
        QFont font = counter->font();
        font.setBold(true);
        counter->setFont(font);
        // 11 pixels at the plain scale; TableScaling scales it and keeps the bold weight set just
        // before.
        TableScaling::setFontPixels(counter, 11);
        counter->setAcceptDrops(false);
        // Hidden until refreshCounters finds the box used.
        counter->hide();
        m_TXT_counter[box] = counter;
    }
}

Card_Box *TableView::CardO(int index) const
{
    // Below FieldSlots an index is a field slot; from FieldSlots on it is a hand card, so
    // FieldSlots + 2 gives m_hand[2]; anything out of range gives nullptr.
    if (index >= 0 && index < TableModel::FieldSlots)
        return m_CardO[index];
    const int k = index - TableModel::FieldSlots;
    return k >= 0 && k < int(m_hand.size()) ? m_hand[k] : nullptr;
}

Card_Box *TableView::CardR(int index) const
{
    if (index >= 0 && index < TableModel::FieldSlots)
        return m_CardR[index];
    const int k = index - TableModel::FieldSlots;
    return k >= 0 && k < int(m_opponentHand.size()) ? m_opponentHand[k] : nullptr;
}

QLabel *TableView::imgStack(int pile) const
{
    return pile >= 0 && pile < TableModel::PileImages ? m_imgStack[pile] : nullptr;
}

bool TableView::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Only moves, presses and double clicks are handled here; anything else goes to the default
    // filter untouched.
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (watched == this || watched == m_Image1) {
        if (type == QEvent::MouseMove) {
            // The point is mapped to table coordinates and then to twips, so moves over the field
            // picture and over the bare table report positions in the same space.
            const QPoint at = static_cast<QWidget *>(watched)->mapTo(this, mouse->position().toPoint());
            m_floating.overTable(TableScaling::scaleOf(this).twipsAt(at));
        }
        // false lets the table and the field picture still receive the event.
        return false;
    }
    for (int pile = 0; pile < TableModel::PileImages; ++pile) {
        if (watched != m_imgStack[pile])
            continue;
        if (type == QEvent::MouseMove) {
            m_floating.overPile(pile, mouse->modifiers().testFlag(Qt::ControlModifier));
            const QPoint at = mouse->position().toPoint();
            // A drag starts once the mouse has moved the platform's drag distance with the left
            // button held; m_pilePressed is cleared first, so one press starts at most one drag.
            if (m_pilePressed == pile && mouse->buttons().testFlag(Qt::LeftButton)
                && (at - m_pilePressedAt).manhattanLength() >= QApplication::startDragDistance()) {
                m_pilePressed = -1;
                startDrag(DragSource::pile(m_s.table, pile), m_imgStack[pile]->grab(), m_pilePressedAt);
            }
        } else if (type == QEvent::MouseButtonDblClick) {
            emit pileDoubleClicked(pile);
        } else if (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton) {
            // A left press may become a drag of the pile once the mouse moves with it held.
            m_pilePressed = mouse->button() == Qt::LeftButton ? pile : -1;
            m_pilePressedAt = mouse->position().toPoint();
            emit pilePressed(pile, mouse->button(), mouse->globalPosition().toPoint());
        }
        break;
    }
    // The pile label still receives the event after the signal.
    return QWidget::eventFilter(watched, event);
}

void TableView::refresh()
{
    const TableModel &t = m_s.table;
    for (int i = 0; i < TableModel::FieldSlots; ++i) {
        // The slot's rectangle is worked out from its Statue on every refresh, so a change of it
        // moves the box.
        showSlot(m_CardO[i], t.own(i), TableGeometry::ownSlot(i, t.own(i).Statue));
        showSlot(m_CardR[i], t.opponent(i), TableGeometry::opponentSlot(i, t.opponent(i).Statue));
    }
    refreshHands();
    refreshPiles();
    refreshCounters();
    refreshSelection();
    // Text is set only when it differs, sparing a relayout and repaint on each refresh.
    if (m_LB_help->text() != t.hintText)
        m_LB_help->setText(t.hintText);
    const QString opponentLife = QString::number(t.opponentLifePoints);
    if (m_TXT_Rinfo->text() != opponentLife)
        m_TXT_Rinfo->setText(opponentLife);
    // update() reports whether the field background changed; an empty picture path clears the
    // label's pixmap.
    if (m_fieldBackground.update(t, m_s.settings.switchOn(Settings::NoFieldBackground), m_s.folder))
        m_Image1->setPixmap(m_fieldBackground.picture().isEmpty() ? QPixmap() : QPixmap(m_fieldBackground.picture()));
}

void TableView::showSlot(Card_Box *box, const CardSlot &slot, const QRect &twips)
{
    // A card's picture only changes with its number; looking it up touches the disk.
    const QString picture = slot.id == box->state().id ? box->picture() : m_ops.picturePath(slot.id);
    box->setState(slot, picture);
    // Placed on every refresh, since the twips rectangle can change between calls.
    TableScaling::place(box, twips);
    box->setVisible(slot.visible);
}

void TableView::refreshHands()
{
    TableModel &t = m_s.table; // the opponent's hand cards are only reachable for change
    const auto resize = [this](std::vector<Card_Box *> &boxes, int count, bool own) {
        while (int(boxes.size()) < count) {
            // A new box's index is FieldSlots plus its place in the hand, so its signals carry the
            // model's slot number.
            Card_Box *box = createSlot(own, TableModel::FieldSlots + int(boxes.size()));
            // Hand cards lie above the field and below counters, the frame and the window's controls.
            box->stackUnder(m_TXT_counter[0]);
            boxes.push_back(box);
        }
        while (int(boxes.size()) > count) {
            // The card may be the one whose mouse event is running.
            Card_Box *box = boxes.back();
            boxes.pop_back();
            box->hide();
            box->deleteLater();
        }
    };
    resize(m_hand, t.HandCount(), true);
    // Hand numbers k start at 1: k = 1 reads own(FieldSlots) into m_hand[0] and places it at
    // handSlot(1, HandOffset).
    for (int k = 1; k <= t.HandCount(); ++k)
        showSlot(m_hand[k - 1], t.own(TableModel::FieldSlots - 1 + k), TableGeometry::handSlot(k, t.HandOffset));
    resize(m_opponentHand, t.opponentHandCount(), false);
    for (int k = 1; k <= t.opponentHandCount(); ++k)
        showSlot(m_opponentHand[k - 1], t.opponentHandCard(k), TableGeometry::opponentHandSlot(k));
}

void TableView::refreshPiles()
{
    const TableModel &t = m_s.table;
    for (int pile = 0; pile < TableModel::PileImages; ++pile) {
        QLabel *image = m_imgStack[pile];
        const TableModel::PileImage &shown = t.pileImages[pile];
        // m_shownPiles holds what each label last showed; a pile is redrawn only when face,
        // picture or card differ from it.
        if (!image
            || (shown.face == m_shownPiles[pile].face && shown.picture == m_shownPiles[pile].picture
                && shown.card == m_shownPiles[pile].card))
            continue;
        m_shownPiles[pile] = shown;
        switch (shown.face) {
        case TableModel::PileImage::Blank:
            image->setPixmap(m_blankPile);
            break;
        case TableModel::PileImage::Back: {
            // A pile whose top card has no picture shows the card's drawn face.
            const QPixmap face = CardFaces::face(m_s.cards, shown.card, image->size(), devicePixelRatioF());
            // A null drawn face falls back to the skin's deck stack picture.
            image->setPixmap(face.isNull() ? m_deckStack : face);
            break;
        }
        case TableModel::PileImage::Picture:
            // The picture file is read from disk only when it differs from the last one shown.
            image->setPixmap(QPixmap(shown.picture));
            break;
        }
    }
    m_LBstack->setVisible(t.deckTurnedOver);
}

void TableView::refreshCounters()
{
    const TableModel &t = m_s.table;
    for (int box = 0; box < TableModel::CounterBoxes; ++box) {
        // Box FieldSlots + s belongs to opponent slot s.
        const bool own = box < TableModel::FieldSlots;
        const int slot = own ? box : box - TableModel::FieldSlots;
        const QRect slotRect = own ? TableGeometry::ownSlot(slot, t.own(slot).Statue)
                                   : TableGeometry::opponentSlot(slot, t.opponent(slot).Statue);
        QLineEdit *counter = m_TXT_counter[box];
        if (counter->text() != t.counters[box])
            counter->setText(t.counters[box]);
        // Placed from the slot's current rectangle, so the box follows the slot when its Statue
        // changes.
        TableScaling::place(counter, TableGeometry::counterBox(box, slotRect));
        // A box shows once used, and never with "0" in it (an emptied zone resets its counter).
        counter->setVisible(t.counterShown[box] && t.counters[box] != QLatin1String("0"));
    }
}

void TableView::refreshSelection()
{
    const TableModel &t = m_s.table;
    // An empty rectangle hides the frame: areas outside piles and the two slot areas, or a slot
    // that does not exist, leave it empty.
    QRect target;
    if (t.CurrentArea >= 0 && t.CurrentArea < TableModel::PileImages)
        target = TableGeometry::pileImage(t.CurrentArea);
    else if (t.CurrentArea == TableModel::OwnSlotArea && t.hasOwnSlot(t.SelectedSlot))
        target = t.SelectedSlot < TableModel::FieldSlots
            ? TableGeometry::ownSlot(t.SelectedSlot, t.own(t.SelectedSlot).Statue)
            : TableGeometry::handSlot(t.SelectedSlot - TableModel::FieldSlots + 1, t.HandOffset);
    else if (t.CurrentArea == TableModel::OpponentSlotArea && t.hasOpponentSlot(t.SelectedSlot))
        target = TableGeometry::opponentSlot(t.SelectedSlot, t.opponent(t.SelectedSlot).Statue);
    TableScaling::place(m_shpOChosen, target);
    m_shpOChosen->setVisible(!target.isEmpty());
}

QMimeData *TableView::dragData(const DragSource &source) const
{
    auto *data = new QMimeData;
    // The text is "token kind index", a line break, then the entry: token 42, kind 1, index 3 and
    // entry "x" give "42 1 3\nx"; the entry follows the break, so it may hold spaces.
    const QString text = QString::number(m_dragToken) + QLatin1Char(' ') + QString::number(int(source.kind))
        + QLatin1Char(' ') + QString::number(source.index) + QLatin1Char('\n') + source.entry;
    data->setData(DragFormat, text.toUtf8());
    return data;
}

DragSource TableView::draggedBy(const QMimeData *data) const
{
    if (!data || !data->hasFormat(DragFormat))
        return {};
    const QString text = QString::fromUtf8(data->data(DragFormat));
    const qsizetype feed = text.indexOf(QLatin1Char('\n'));
    const QStringList head = text.left(feed).split(QLatin1Char(' '));
    // The head must be exactly three words and start with this view's token; without a line break
    // the data is refused.
    if (feed < 0 || head.size() != 3 || head[0] != QString::number(m_dragToken))
        return {};
    const int kind = head[1].toInt();
    // Only the two known kinds pass; every refusal returns an empty DragSource.
    if (kind != DragSource::OwnCard && kind != DragSource::Pile)
        return {};
    return { DragSource::Kind(kind), head[2].toInt(), text.mid(feed + 1) };
}

DropTarget TableView::dropTargetAt(const QPoint &at) const
{
    // Without a drop handler, or outside the table, there is no target.
    if (!m_drops || !rect().contains(at))
        return {};
    // The window's own controls on the table (the log, the life-point boxes, the buttons)
    // take a drop and do nothing with it.
    if (QWidget *child = childAt(at)) {
        const bool tableItem = child == m_Image1 || child == m_LB_help || child == m_TXT_Rinfo
            || qobject_cast<Card_Box *>(child)
            || std::find(m_imgStack.begin(), m_imgStack.end(), child) != m_imgStack.end()
            || std::find(m_TXT_counter.begin(), m_TXT_counter.end(), child) != m_TXT_counter.end();
        if (!tableItem)
            return {};
    }
    // The target is looked up by twips position, so it does not depend on the current scale.
    return m_drops->targetAt(TableScaling::scaleOf(this).twipsAt(at));
}

void TableView::startDrag(const DragSource &source, const QPixmap &picture, const QPoint &hotSpot)
{
    // One drag at a time: m_dragging stays true while exec runs.
    if (!m_drops || source.isNothing() || m_dragging)
        return;
    // The drag runs its own event loop; it starts after the mouse event, so nothing that
    // event's widget does afterwards can meet a widget the drag has removed.
    QMetaObject::invokeMethod(
        this,
        [this, source, picture, hotSpot] {
            // By the time the queued call runs the button may have been released, or another
            // queued drag may have started.
            if (!QGuiApplication::mouseButtons().testFlag(Qt::LeftButton) || m_dragging)
                return;
            auto *drag = new QDrag(this);
            drag->setMimeData(dragData(source));
            drag->setPixmap(picture);
            drag->setHotSpot(hotSpot);
            m_dragging = true;
            // exec blocks in its own event loop until the drop or a cancel; a move is proposed by
            // default.
            drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
            m_dragging = false;
            m_dropOutline->hide();
            // The drag loop takes the mouse release, so the pressed state is cleared here.
            m_floating.setPressed(false);
        },
        Qt::QueuedConnection);
}

void TableView::dragEnterEvent(QDragEnterEvent *event)
{
    // The whole table is one target; each move says whether the drop would act there.
    if (m_drops && !draggedBy(event->mimeData()).isNothing())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TableView::dragMoveEvent(QDragMoveEvent *event)
{
    // Moves and the drop share overTable; the flag tells them apart.
    overTable(event, false);
}

void TableView::dragLeaveEvent(QDragLeaveEvent *)
{
    m_dropOutline->hide();
}

void TableView::dropEvent(QDropEvent *event)
{
    overTable(event, true);
}

void TableView::overTable(QDropEvent *event, bool drop)
{
    const DragSource source = draggedBy(event->mimeData());
    if (!m_drops || source.isNothing()) {
        event->ignore();
        return;
    }
    // The target is found at the pointer's position in table coordinates.
    const DropTarget target = dropTargetAt(event->position().toPoint());
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    if (drop) {
        m_dropOutline->hide();
        // Acceptance follows the handler's answer, so a drop that does nothing is reported as
        // ignored.
        if (m_drops->drop(source, target, ctrl))
            event->acceptProposedAction();
        else
            event->ignore();
        return;
    }
    const DropPreview preview = m_drops->preview(source, target, ctrl);
    TableModel &t = m_s.table;
    // The hint is written and the model notified only when it differs, not on every drag move.
    if (!preview.hint.isEmpty() && t.hintText != preview.hint) {
        t.hintText = preview.hint;
        t.notify();
    }
    // Where nothing would happen the outline goes and the event is ignored, so the cursor shows no
    // drop.
    if (!preview.acts) {
        m_dropOutline->hide();
        event->ignore();
        return;
    }
    // A little larger than the place, so it shows around the card being dragged over it.
    m_dropOutline->setGeometry(TableScaling::scaleOf(this).rect(preview.area).adjusted(-4, -4, 4, 4));
    m_dropOutline->show();
    // Raised each time so it lies above cards, including hand cards made after it.
    m_dropOutline->raise();
    event->acceptProposedAction();
}
