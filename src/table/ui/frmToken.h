#pragma once

#include "core/ui/TableWindowDialog.h"

#include <array>

class PlacementDialog;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The placement dialog: the eleven own zones as toggle buttons laid out like the table (monster
// zones 6-10 above, spell/trap zones 1-5 below, the field zone 0 at the left), the position
// options, the token frame with its name and number boxes, "确定" (Enter) and "取消(Esc)".
class frmToken : public TableWindowDialog
{
    Q_OBJECT
public:
    frmToken(PlacementDialog &window, QWidget *parent);

protected:
    void refresh() override;

private:
    PlacementDialog &m_window;
    std::array<QPushButton *, 11> m_zones {};
    std::array<QRadioButton *, 4> m_positions {};
    QGroupBox *m_positionBox = nullptr;
    QGroupBox *m_tokenFrame = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_number = nullptr;
};
