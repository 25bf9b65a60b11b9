/*
 * Dialog for a PlacementDialog window with four parts: a grid of checkable zone buttons, a row of
 * position radio buttons, a token frame with name and number fields, and OK and cancel. Each
 * widget only reports to the window through pressZone, choosePosition, type, confirm and closeBox.
 * refresh then copies the window's state back: which zones are enabled and pressed, which
 * positions show and which is chosen, whether the token frame shows, and the field texts. The
 * layout is fixed to its size hint, so hiding the position box or the token frame shrinks the
 * dialog.
 */
#include "table/ui/frmToken.h"

#include "common/Twips.h"
#include "table/windows/PlacementDialog.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A zone button is about a card's width on the table, scaled down.
constexpr int ZoneWidthTwips = 600;
constexpr int ZoneHeightTwips = 450;

} // namespace

frmToken::frmToken(PlacementDialog &window, QWidget *parent)
    : TableWindowDialog(window, parent)
    , m_window(window)
{
    setObjectName(QStringLiteral("frmToken"));
    setWindowTitle(window.caption());

    auto *zoneBox = new QGroupBox(QStringLiteral("放置区域"), this);
    auto *zones = new QGridLayout(zoneBox);
    zones->setSpacing(4);
    const QSize zoneSize(Twips::toPixels(ZoneWidthTwips), Twips::toPixels(ZoneHeightTwips));
    for (int zone = 0; zone < PlacementDialog::Zones; ++zone) {
        auto *button = new QPushButton(QString::number(zone), zoneBox);
        button->setObjectName(QStringLiteral("opt_chose(%1)").arg(zone));
        button->setCheckable(true);
        // With autoDefault off, a focused zone button does not take over Enter, which stays with
        // OK.
        button->setAutoDefault(false);
        button->setFixedSize(zoneSize);
        // The window decides what is pressed; the button shows it on the next refresh.
        connect(button, &QPushButton::clicked, this, [this, zone] {
            m_window.pressZone(zone);
            // Clicking a checkable button toggles it by itself, and this refresh replaces that
            // with the window's verdict. A zone the window refuses therefore ends up unchecked.
            refresh();
        });
        m_zones[zone] = button;
        // Zone 0 spans both rows in column 0, and zones 1-5 form the bottom row in columns 1-5.
        // Zones 6 and up form the top row starting at column 1, so zone 6 sits above zone 1.
        if (zone == 0)
            zones->addWidget(button, 0, 0, 2, 1, Qt::AlignVCenter);
        else if (zone <= 5)
            zones->addWidget(button, 1, zone);
        else
            zones->addWidget(button, 0, zone - 5);
    }
    // Column 0 is kept at least a zone button wide plus some room for the tall zone 0 button.
    zones->setColumnMinimumWidth(0, zoneSize.width() + 8);

    m_positionBox = new QGroupBox(QStringLiteral("表示形式"), this);
    auto *positions = new QHBoxLayout(m_positionBox);
    for (int option = 0; option < PlacementDialog::Positions; ++option) {
        auto *radio = new QRadioButton(PlacementDialog::positionCaption(option), m_positionBox);
        radio->setObjectName(QStringLiteral("optStatue(%1)").arg(option));
        // Checked only as the window says, so that no option may show as chosen.
        radio->setAutoExclusive(false);
        connect(radio, &QRadioButton::clicked, this, [this, option] {
            m_window.choosePosition(option);
            refresh();
        });
        m_positions[option] = radio;
        positions->addWidget(radio);
    }
    positions->addStretch();

    m_tokenFrame = new QGroupBox(QStringLiteral("token"), this);
    m_tokenFrame->setObjectName(QStringLiteral("fratoken"));
    auto *token = new QFormLayout(m_tokenFrame);
    m_name = new QLineEdit(window.nameText(), m_tokenFrame);
    m_name->setObjectName(QStringLiteral("txtName"));
    m_number = new QLineEdit(window.numberText(), m_tokenFrame);
    m_number->setObjectName(QStringLiteral("txtNumber"));
    token->addRow(QStringLiteral("名称"), m_name);
    token->addRow(QStringLiteral("数量"), m_number);
    // textEdited fires only for the player's edits, not for setText, so refresh writing the
    // window's text back is not echoed to the window.
    connect(m_name, &QLineEdit::textEdited, this,
        [this](const QString &text) { m_window.type(QStringLiteral("txtName"), text); });
    connect(m_number, &QLineEdit::textEdited, this,
        [this](const QString &text) { m_window.type(QStringLiteral("txtNumber"), text); });

    auto *ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    // Neither OK nor cancel calls accept or reject here; they only tell the window, which decides
    // about closing.
    connect(ok, &QPushButton::clicked, this, [this] { m_window.confirm(); });
    auto *cancel = new QPushButton(QStringLiteral("取消(Esc)"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    // Cancel is not an auto-default button, so Enter keeps going to OK even when cancel has focus.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, [this] { m_window.closeBox(); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(zoneBox);
    layout->addWidget(m_positionBox);
    layout->addWidget(m_tokenFrame);
    layout->addLayout(buttons);
    // SetFixedSize makes the dialog follow the layout's size hint, so it resizes whenever refresh
    // shows or hides a group.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    refresh();
}

void frmToken::refresh()
{
    for (int zone = 0; zone < PlacementDialog::Zones; ++zone) {
        m_zones[zone]->setEnabled(m_window.zoneEnabled(zone));
        m_zones[zone]->setChecked(m_window.zonePressed(zone));
    }
    bool anyPosition = false;
    for (int option = 0; option < PlacementDialog::Positions; ++option) {
        const bool shown = m_window.positionVisible(option);
        m_positions[option]->setVisible(shown);
        // positionCode counts from 1 against the 0-based option. For example, code 1 checks option
        // 0, while code 0 matches no option and leaves all unchecked.
        m_positions[option]->setChecked(m_window.positionCode() == option + 1);
        anyPosition = anyPosition || shown;
    }
    // The whole position group is hidden when the window shows none of its options.
    m_positionBox->setVisible(anyPosition);
    m_tokenFrame->setVisible(m_window.tokenFrameShown());
    // setText only runs when the text differs, since it would otherwise move the cursor while the
    // player is typing.
    if (m_name->text() != m_window.nameText())
        m_name->setText(m_window.nameText());
    if (m_number->text() != m_window.numberText())
        m_number->setText(m_window.numberText());
}
