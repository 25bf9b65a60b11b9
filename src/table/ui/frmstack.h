#pragma once

#include "core/ui/TableWindowDialog.h"
#include "core/ui/WindowControlWidgets.h"

class PileViewer;
class QCheckBox;
class QListWidget;

// The pile viewer: the filter and whole-list menus above, the pile's list lstCard on the left,
// the row buttons and the name check box chkName on the right.
class frmstack : public TableWindowDialog
{
    Q_OBJECT
public:
    frmstack(PileViewer &viewer, QWidget *parent);

protected:
    void refresh() override;

private:
    PileViewer &m_viewer;
    QListWidget *m_list;
    QCheckBox *m_name;
    WindowControlWidgets m_controls;
};
