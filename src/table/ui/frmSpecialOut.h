#pragma once

#include "core/ui/TableWindowDialog.h"
#include "core/ui/WindowControlWidgets.h"

class FaceDownViewer;
class QCheckBox;
class QListWidget;

// The face-down banished viewer: the numbered face-down cards, the reveal check box and the
// buttons.
class frmSpecialOut : public TableWindowDialog
{
    Q_OBJECT
public:
    frmSpecialOut(FaceDownViewer &viewer, QWidget *parent);

protected:
    void refresh() override;

private:
    FaceDownViewer &m_viewer;
    QListWidget *m_list;
    QCheckBox *m_reveal;
    WindowControlWidgets m_controls;
};
