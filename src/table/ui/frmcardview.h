#pragma once

#include "core/ui/TableWindowDialog.h"

class CardTextViewer;
class QPlainTextEdit;

// The card text viewer: a locked text box filling the window; Enter sends the text.
class frmcardview : public TableWindowDialog
{
    Q_OBJECT
public:
    frmcardview(CardTextViewer &viewer, QWidget *parent);

    QPlainTextEdit *Text1() const { return m_text; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    CardTextViewer &m_viewer;
    QPlainTextEdit *m_text;
};
