/*
 * Builds the status bar as a row of twelve labels in a horizontal layout, with panel 1 taking all
 * spare width. Phase numbers 0 to 5 map to panel numbers through PhasePanels; setInsetPanel and
 * setPhases change only bevels, boldness and enabled state. The bar filters each label's events
 * itself and reports left presses as panel numbers counted from 1.
 */
#include "table/ui/TableStatusBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

// Panel numbers of phases 0 to 5; panel 9 between BP and M2 is the damage-step menu.
constexpr int PhasePanels[] = { 5, 6, 7, 8, 10, 11 };

void setInset(QLabel *panel, bool inset)
{
    // The panel shape stays; only the shadow flips between sunken and raised.
    panel->setFrameStyle(QFrame::Panel | (inset ? QFrame::Sunken : QFrame::Raised));
}

void setBold(QLabel *panel, bool bold)
{
    QFont font = panel->font();
    // The font is replaced only when its weight changes, so repeated calls cause no relayout.
    if (font.bold() != bold) {
        font.setBold(bold);
        panel->setFont(font);
    }
}

} // namespace

TableStatusBar::TableStatusBar(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("TXT_TP"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    // A fixed grey background and black text, whatever the style's palette.
    colours.setColor(QPalette::Window, QColor(212, 208, 200));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);

    // Entry i holds the starting text of panel i + 1; the empty ones start blank (panel 1 is
    // filled through setStatusText).
    static const char16_t *const texts[Panels]
        = { u"", u"多重卡片操作", u"自定语", u"", u"DP", u"SP", u"M1", u"BP", u"↑", u"M2", u"EP", u"→" };
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(2);
    for (int i = 0; i < Panels; ++i) {
        auto *panel = new QLabel(QString::fromUtf16(texts[i]), this);
        // Object names count from 1, like the panel numbers.
        panel->setObjectName(QStringLiteral("TXT_TP_panel%1").arg(i + 1));
        panel->setAlignment(Qt::AlignCenter);
        panel->setMargin(2);
        setInset(panel, false);
        // Presses reach eventFilter here, so the labels need no subclass.
        panel->installEventFilter(this);
        m_panels[i] = panel;
        row->addWidget(panel, i == 0 ? 1 : 0);
    }
    // A long status text is cut, never widens the bar.
    panel(1)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel(1)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Panel 4 starts empty; it keeps at least 16 pixels.
    panel(4)->setMinimumWidth(16);
}

QLabel *TableStatusBar::phasePanel(int phase) const
{
    // PhasePanels has six entries, for phases 0 to 5.
    return panel(PhasePanels[phase]);
}

void TableStatusBar::setStatusText(const QString &text)
{
    panel(1)->setText(text);
}

void TableStatusBar::setInsetPanel(int number)
{
    // Only panels 5 to 11 are touched, so panel 12 is never inset; any other number, 0 for
    // instance, leaves all of them raised.
    for (int n = 5; n <= 11; ++n)
        setInset(panel(n), n == number);
}

void TableStatusBar::setPhases(int bold, const std::array<bool, 6> &enabled)
{
    for (int phase = 0; phase < 6; ++phase) {
        // A bold of -1 matches no phase, so all six go plain.
        setBold(phasePanel(phase), phase == bold);
        phasePanel(phase)->setEnabled(enabled[phase]);
    }
}

bool TableStatusBar::eventFilter(QObject *watched, QEvent *event)
{
    // A panel reports on the press, not on release, and only for the left button.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < Panels; ++i) {
            if (watched == m_panels[i]) {
                emit panelClicked(i + 1);
                break;
            }
        }
    }
    // The event is passed on, so the label still handles it.
    return QFrame::eventFilter(watched, event);
}
