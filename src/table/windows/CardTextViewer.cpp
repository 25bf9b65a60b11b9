/*
 * Holds a fixed text for the frmcardview window; its one control, "Enter", hands that text to the
 * history's sendCardText.
 */
#include "table/windows/CardTextViewer.h"

#include "table/ActionHistory.h"

CardTextViewer::CardTextViewer(ActionHistory &history, const QString &text)
    : TableWindow(QStringLiteral("frmcardview"))
    , m_history(history)
    , m_text(text)
{ }

bool CardTextViewer::press(const QString &control)
{
    if (control != QLatin1String("Enter"))
        return false;
    m_history.sendCardText(m_text);
    return true;
}
