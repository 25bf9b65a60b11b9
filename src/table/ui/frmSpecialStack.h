#pragma once

#include "core/ui/TableWindowDialog.h"
#include "core/ui/WindowControlWidgets.h"

class QListWidget;
class TopViewer;

// The top-X viewer: the top cards of the deck, deepest first, and the buttons beside them.
class frmSpecialStack : public TableWindowDialog
{
    Q_OBJECT
public:
    frmSpecialStack(TopViewer &viewer, QWidget *parent);

protected:
    void refresh() override;

private:
    TopViewer &m_viewer;
    QListWidget *m_list;
    WindowControlWidgets m_controls;
};
