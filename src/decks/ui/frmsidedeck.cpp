/*
 * Builds the side-deck window from a SideDeckExchange, which holds both lists, their selected
 * rows, the count text and the button states. Row choices in the side list go to the exchange, and
 * refresh redraws everything from it. The window centres itself on its screen the first time it is
 * shown.
 */
#include "decks/ui/frmsidedeck.h"

#include "common/Twips.h"
#include "decks/SideDeckExchange.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

frmsidedeck::frmsidedeck(SideDeckExchange &exchange, QWidget *parent)
    : TableWindowDialog(exchange, parent)
    , m_exchange(exchange)
    , m_List1(new QListWidget(this))
    , m_List2(new QListWidget(this))
    , m_Text1(new QLineEdit(this))
{
    setObjectName(SideDeckExchange::Name);
    setWindowTitle(SideDeckExchange::Caption);
    setWindowIcon(QApplication::windowIcon());
    // A title bar without close, minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_List1->setObjectName(QStringLiteral("List1"));
    m_List2->setObjectName(QStringLiteral("List2"));
    m_Text1->setObjectName(QStringLiteral("Text1"));
    m_Text1->setReadOnly(true);
    m_Text1->setAlignment(Qt::AlignCenter);
    m_Text1->setFixedWidth(Twips::toPixels(900));

    const WindowControls &controls = exchange.windowControls();
    auto *buttons = new QHBoxLayout;
    // Command1 and Command2 sit left of the count box. The stretch pushes Command3 to Command5 to
    // the right edge.
    for (const char *name : { "Command1", "Command2" })
        buttons->addWidget(m_controls.button(this, exchange, controls, QString::fromLatin1(name)));
    buttons->addWidget(m_Text1);
    buttons->addStretch(1);
    for (const char *name : { "Command3", "Command4", "Command5" })
        buttons->addWidget(m_controls.button(this, exchange, controls, QString::fromLatin1(name)));

    auto *layout = new QVBoxLayout(this);
    // The deck list takes three parts of the spare height and the side list takes two.
    layout->addWidget(m_List1, 3);
    layout->addLayout(buttons);
    layout->addWidget(m_List2, 2);

    WindowControlWidgets::followSelection(m_List1, exchange, [this] { return m_exchange.List1Index(); });
    connect(m_List2, &QListWidget::itemSelectionChanged, &exchange, [this] {
        const QList<QListWidgetItem *> items = m_List2->selectedItems();
        const int row = items.isEmpty() ? -1 : m_List2->row(items.first());
        // A row equal to the exchange's index is not sent back, so refresh selecting that row
        // again starts no loop. An empty selection gives -1 and is ignored.
        if (row >= 0 && row != m_exchange.List2Index())
            m_exchange.selectSide(row);
    });
    resize(Twips::size(6600, 7200));
    refresh();
}

void frmsidedeck::refresh()
{
    WindowControlWidgets::showRows(m_List1, m_exchange.List1(), m_exchange.List1Index());
    WindowControlWidgets::showRows(m_List2, m_exchange.List2(), m_exchange.List2Index());
    m_Text1->setText(m_exchange.Text1());
    m_controls.refresh(m_exchange.windowControls());
}

void frmsidedeck::showEvent(QShowEvent *event)
{
    TableWindowDialog::showEvent(event);
    // Only the first show centres the window; later shows leave it where it was moved.
    if (m_centred)
        return;
    m_centred = true;
    // Centred on the screen, not over the table.
    if (const QScreen *screen = this->screen() ? this->screen() : QApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}
