/*
 * Shows a CardTextViewer's text in a read-only, always-scrollable plain text box inside a
 * TableWindowDialog, and turns Enter typed in that box into the viewer's "Enter" press. The
 * constructor fills the box once from viewer.text() and installs this dialog as the box's event
 * filter, so the dialog sees key presses before the box does. resizeEvent keeps the box sized to
 * the window minus fixed twip margins.
 */
#include "table/ui/frmcardview.h"

#include "common/Twips.h"
#include "table/windows/CardTextViewer.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

namespace {

// The text box keeps this much of the window free: a margin at the left and a strip below.
constexpr int FreeWidth = 200;
constexpr int FreeHeight = 600;

} // namespace

frmcardview::frmcardview(CardTextViewer &viewer, QWidget *parent)
    : TableWindowDialog(viewer, parent)
    , m_viewer(viewer)
    , m_text(new QPlainTextEdit(viewer.text(), this))
{
    setObjectName(QStringLiteral("frmcardview"));
    setWindowTitle(CardTextViewer::Caption);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setReadOnly(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->installEventFilter(this);
    resize(Twips::toPixels(6600), Twips::toPixels(6000));
}

void frmcardview::resizeEvent(QResizeEvent *event)
{
    TableWindowDialog::resizeEvent(event);
    // The box sits half of FreeWidth (100 twips) in from the left and the top. Because its width
    // loses the full 200, 100 twips stay free at the right as well; of FreeHeight's 600, 100 are
    // above the box and 500 are below it.
    const int margin = Twips::toPixels(FreeWidth / 2);
    // std::max keeps both sizes at zero rather than negative when the window is smaller than the
    // free space.
    m_text->setGeometry(margin, margin, std::max(0, width() - Twips::toPixels(FreeWidth)),
        std::max(0, height() - Twips::toPixels(FreeHeight)));
}

bool frmcardview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_text && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            m_viewer.press(QStringLiteral("Enter"));
            // Returning true consumes the key, so the box never handles it itself.
            return true;
        }
    }
    return TableWindowDialog::eventFilter(watched, event);
}
