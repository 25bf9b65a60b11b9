/*
 * Builds the card search dialog: a limits panel of combos, ATK/DEF ranges and two text boxes, a
 * hint label, a tree view over CardSearchModel, and the picture and detail boxes of the chosen
 * card. The model holds only row indices into the search table; search, reset and sorting each
 * hand the model a new index list. Releasing a mouse button or key over the list shows the
 * selected card's picture file, or a drawn face when the file fails, together with its detail
 * text.
 */
#include "core/ui/frmCardSearch.h"

#include "common/Twips.h"
#include "core/CardDatabase.h"
#include "core/CardPictures.h"
#include "core/DataSecrets.h"
#include "core/ForbidFile.h"
#include "core/SkinPicture.h"
#include "core/ui/CardFaces.h"
#include "core/ui/SkinBackground.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

// The list's rows as a model, so that ten thousand rows fill at once.
class CardSearchModel : public QAbstractTableModel
{
public:
    // The list's columns: the search table's columns in the order they show.
    static constexpr std::array<int, 8> Columns = { CardSearch::Name, CardSearch::Kind, CardSearch::Race,
        CardSearch::Attribute, CardSearch::Level, CardSearch::Atk, CardSearch::Def, CardSearch::Number };

    // Holds a reference to the search table, not a copy of it.
    explicit CardSearchModel(const CardSearch &search, QObject *parent)
        : QAbstractTableModel(parent)
        , m_search(search)
    { }

    void setRows(std::vector<int> rows)
    {
        // A full reset rather than row inserts: the view redraws once per new list whatever its
        // length, and drops its current index and selection.
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    const std::vector<int> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(Columns.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= int(m_rows.size()))
            return {};
        // Each view row maps through m_rows to a table row, and each view column through Columns
        // to a table column. For example, view column 1 reads CardSearch::Kind.
        const QString &text = m_search.row(m_rows[index.row()])[Columns[index.column()]];
        if (role == Qt::DisplayRole)
            return text;
        // Kind and attribute are coloured by their text.
        if (role == Qt::ForegroundRole && (index.column() == 1 || index.column() == 3))
            return CardSearch::colourFor(text);
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        static const char16_t *const captions[]
            = { u"卡名", u"种类", u"种族", u"属性", u"星级", u"攻击", u"守备", u"编号" };
        // captions has one entry per position in Columns, in the same order, so a section index
        // picks its caption directly.
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < int(Columns.size()))
            return QString::fromUtf16(captions[section]);
        return {};
    }

private:
    const CardSearch &m_search;
    std::vector<int> m_rows;
};

namespace {

const QString AtkHint = QStringLiteral("0-5000时为无限制");
const QString ListHint = QStringLiteral("点击表头排序");

} // namespace

frmCardSearch::frmCardSearch(
    const CardDatabase &cards, ProgramFolder folder, QString skin, QString cardImagePath, QWidget *parent)
    : QDialog(parent)
    , m_cards(cards)
    , m_folder(std::move(folder))
    , m_cardImagePath(std::move(cardImagePath))
    , m_searchTable(cards)
    , m_model(new CardSearchModel(m_searchTable, this))
    , m_list(new QTreeView(this))
    , m_picture(new QLabel(this))
    , m_info(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("frmCardSearch"));
    setWindowTitle(QStringLiteral("VKA内置微型查卡器"));
    setWindowIcon(QApplication::windowIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    applySkinBackground(this, m_folder, skin, QStringLiteral("frmCardSearch"));

    m_picture->setObjectName(QStringLiteral("IMG_Card"));
    m_picture->setFixedSize(Twips::size(2160, 3150));
    m_picture->setScaledContents(true);
    m_picture->setFrameShape(QFrame::StyledPanel);
    // A skin may supply a default card picture, which is kept in m_defaultPicture and shown until
    // a card is chosen.
    const QString skinCard = SkinPicture(m_folder, skin, QStringLiteral("IMG_Card"));
    if (!skinCard.isEmpty() && m_defaultPicture.load(skinCard))
        m_picture->setPixmap(m_defaultPicture);

    m_info->setObjectName(QStringLiteral("TXT_CardInfo"));
    m_info->setReadOnly(true);
    m_info->setFixedWidth(m_picture->width());

    m_list->setObjectName(QStringLiteral("LV_AllCards"));
    m_list->setToolTip(ListHint);
    m_list->setModel(m_model);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAlternatingRowColors(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view's own sorting stays off; header clicks go to sortByColumn, which sorts the index
    // list through the search table instead.
    m_list->setSortingEnabled(false);
    QHeaderView *header = m_list->header();
    header->setSectionsClickable(true);
    header->setStretchLastSection(false);
    const int widths[] = { 104, 62, 52, 32, 32, 40, 40, 40 };
    for (int i = 0; i < int(std::size(widths)); ++i)
        header->resizeSection(i, widths[i]);
    connect(header, &QHeaderView::sectionClicked, this, &frmCardSearch::sortByColumn);
    // The viewport receives the mouse releases and moves, and the view itself the key releases, so
    // eventFilter watches both.
    m_list->viewport()->installEventFilter(this);
    m_list->installEventFilter(this);
    m_list->setMouseTracking(true);

    m_help = new QLabel(this);
    m_help->setObjectName(QStringLiteral("LB_Help"));
    m_help->setMinimumHeight(18);

    auto *left = new QVBoxLayout;
    left->addWidget(m_picture);
    left->addWidget(m_info, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(createLimits());
    right->addWidget(m_help);
    right->addWidget(m_list, 1);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(left);
    layout->addLayout(right, 1);

    resize(Twips::toPixels(8910), Twips::toPixels(8400));
    showRows(m_searchTable.all());
}

frmCardSearch::~frmCardSearch()
{
    // The list and its model read the search table, a member that goes before the children.
    delete m_list;
    delete m_model;
}

// Builds the limits panel on a grid. The five combos go two per row over rows 0 to 2, each with
// its label in the column before it. The ATK and DEF ranges fill row 3, the two text limits row 4,
// and the buttons take the right half of row 2.
QWidget *frmCardSearch::createLimits()
{
    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    const struct
    {
        const char16_t *caption;
        const QStringList &choices;
    } limits[] = {
        { u"卡种限制", CardSearch::kindChoices() },
        { u"等级限制", CardSearch::levelChoices() },
        { u"属性限制", CardSearch::attributeChoices() },
        { u"种族限制", CardSearch::raceChoices() },
        { u"图表限制", CardSearch::subKindChoices() },
    };
    for (int i = 0; i < 5; ++i) {
        auto *combo = new QComboBox(panel);
        combo->setObjectName(QStringLiteral("C%1").arg(i));
        // The combo is editable with NoInsert, so the user may type a limit that is not in the
        // list; it is read as currentText without being added.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(limits[i].choices);
        combo->setMinimumWidth(96);
        m_limits[i] = combo;
        // For example, i = 3 goes to row 1, with its label in column 2 and the combo in column 3.
        const int row = i / 2, column = (i % 2) * 2;
        grid->addWidget(new QLabel(QString::fromUtf16(limits[i].caption), panel), row, column);
        grid->addWidget(combo, row, column + 1);
    }

    // Builds a min/max pair of boxes preset to 0 and 5000, with the label between them; the
    // dialog's filter watches both boxes for hover.
    const auto range = [this, panel](std::array<QLineEdit *, 2> &boxes, const QString &name, const QString &label) {
        auto *line = new QHBoxLayout;
        for (int i = 0; i < 2; ++i) {
            boxes[i] = new QLineEdit(i == 0 ? QStringLiteral("0") : QStringLiteral("5000"), panel);
            boxes[i]->setObjectName(name + QString::number(i));
            boxes[i]->setFixedWidth(52);
            boxes[i]->setMouseTracking(true);
            boxes[i]->installEventFilter(this);
            line->addWidget(boxes[i]);
            if (i == 0)
                line->addWidget(new QLabel(label, panel));
        }
        line->addStretch();
        return line;
    };
    grid->addLayout(range(m_atk, QStringLiteral("Card_ATK"), QStringLiteral("<=攻击力<=")), 3, 0, 1, 2);
    grid->addLayout(range(m_def, QStringLiteral("Card_DEF"), QStringLiteral("<=守备力<=")), 3, 2, 1, 2);

    for (int i = 0; i < 2; ++i) {
        m_text[i] = new QLineEdit(panel);
        m_text[i]->setObjectName(QStringLiteral("Card_Str%1").arg(i));
        grid->addWidget(new QLabel(QStringLiteral("字符限制%1").arg(i + 1), panel), 4, i * 2);
        grid->addWidget(m_text[i], 4, i * 2 + 1);
    }

    m_search = new QPushButton(QStringLiteral("查询"), panel);
    m_search->setObjectName(QStringLiteral("CMD_Search"));
    m_search->setDefault(true);
    m_reset = new QPushButton(QStringLiteral("复位"), panel);
    m_reset->setObjectName(QStringLiteral("CMD_Rest"));
    m_forbidden = new QPushButton(QStringLiteral("禁限卡表"), panel);
    m_forbidden->setObjectName(QStringLiteral("Command1"));
    connect(m_search, &QPushButton::clicked, this, &frmCardSearch::search);
    connect(m_reset, &QPushButton::clicked, this, &frmCardSearch::reset);
    connect(m_forbidden, &QPushButton::clicked, this, &frmCardSearch::showForbiddenList);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_search);
    buttons->addWidget(m_reset);
    buttons->addWidget(m_forbidden);
    grid->addLayout(buttons, 2, 2, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return panel;
}

const std::vector<int> &frmCardSearch::shownRows() const
{
    return m_model->rows();
}

void frmCardSearch::showRows(std::vector<int> rows)
{
    m_model->setRows(std::move(rows));
    // A list from search or reset has not been sorted by a header click, so the arrow stays hidden
    // until the next one.
    m_list->header()->setSortIndicatorShown(false);
}

void frmCardSearch::search()
{
    // Each limit is passed as the raw text typed or chosen, and interpreting it is left to
    // CardSearch.
    CardSearch::Limits limits;
    limits.kind = m_limits[0]->currentText();
    limits.level = m_limits[1]->currentText();
    limits.attribute = m_limits[2]->currentText();
    limits.race = m_limits[3]->currentText();
    limits.subKind = m_limits[4]->currentText();
    limits.atkMin = m_atk[0]->text();
    limits.atkMax = m_atk[1]->text();
    limits.defMin = m_def[0]->text();
    limits.defMax = m_def[1]->text();
    limits.text1 = m_text[0]->text();
    limits.text2 = m_text[1]->text();
    showRows(m_searchTable.search(limits));
}

void frmCardSearch::reset()
{
    // The list goes back to all cards first; no search runs here, so the boxes reset afterwards
    // are not read.
    showRows(m_searchTable.all());
    for (QComboBox *combo : m_limits) {
        combo->setCurrentIndex(0);
        // The edit text is set after the index, so currentText returns CardSearch::NoLimit
        // whatever item 0 holds.
        combo->setEditText(CardSearch::NoLimit);
    }
    for (auto *boxes : { &m_atk, &m_def }) {
        (*boxes)[0]->setText(QStringLiteral("0"));
        (*boxes)[1]->setText(QStringLiteral("5000"));
    }
    for (QLineEdit *box : m_text)
        box->clear();
}

void frmCardSearch::sortByColumn(int column)
{
    if (column < 0 || column >= int(CardSearchModel::Columns.size()))
        return;
    // One toggle serves every column. Each header click flips the order whichever column it is on,
    // so two clicks on different columns sort in opposite directions.
    m_descending = !m_descending;
    std::vector<int> rows = m_model->rows();
    // Only the rows shown are sorted, so sorting keeps the current search result.
    m_searchTable.sort(rows, CardSearchModel::Columns[column], m_descending);
    m_model->setRows(std::move(rows));
    m_list->header()->setSortIndicatorShown(true);
    m_list->header()->setSortIndicator(column, m_descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void frmCardSearch::showSelected()
{
    // A release over the list with nothing selected has no card to show.
    const QModelIndex current = m_list->currentIndex();
    // currentIndex can stay valid after the selection is cleared, so the selection is checked as
    // well.
    if (!current.isValid() || !m_list->selectionModel()->isSelected(current))
        return;
    const int row = m_model->rows().at(current.row());
    // The view row gives a table row, and the table row gives the card number used for the picture
    // and face lookups.
    const int number = CardSearch::cardNumber(row);
    QPixmap picture(CardPicturePath(m_cards, m_folder, m_cardImagePath, number));
    // A picture path that does not load gives a null pixmap. The face is then drawn at the label's
    // size for the screen's pixel ratio. A card the database lacks leaves the previous picture in
    // place.
    if (picture.isNull())
        picture = CardFaces::face(m_cards, number, m_picture->size(), devicePixelRatioF());
    if (!picture.isNull())
        m_picture->setPixmap(picture);
    m_info->setPlainText(m_searchTable.detailText(row));
}

QString frmCardSearch::forbiddenListText() const
{
    return CardSearch::forbiddenListText(ForbidFile::read(m_folder, DataSecrets::defaults()));
}

void frmCardSearch::showForbiddenList()
{
    const QString text = forbiddenListText();
    // showText, when set, takes the text instead of the built-in viewer dialog.
    if (showText) {
        showText(text);
        return;
    }
    // A modal viewer that does not block this call and deletes itself when closed.
    auto *view = new QDialog(this);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setWindowTitle(QStringLiteral("禁限卡表"));
    auto *box = new QPlainTextEdit(text, view);
    box->setReadOnly(true);
    auto *layout = new QVBoxLayout(view);
    layout->addWidget(box);
    view->resize(320, 420);
    view->setModal(true);
    view->show();
}

bool frmCardSearch::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Acting on release means the view has already updated its selection, which covers both clicks
    // and arrow-key moves.
    if ((watched == m_list->viewport() && type == QEvent::MouseButtonRelease)
        || (watched == m_list && type == QEvent::KeyRelease))
        showSelected();
    // Hovering over either ATK box or the list shows its hint, and the hint stays until another
    // such hover replaces it.
    if (type == QEvent::MouseMove || type == QEvent::Enter) {
        if (watched == m_atk[0] || watched == m_atk[1])
            m_help->setText(AtkHint);
        else if (watched == m_list->viewport())
            m_help->setText(ListHint);
    }
    return QDialog::eventFilter(watched, event);
}
