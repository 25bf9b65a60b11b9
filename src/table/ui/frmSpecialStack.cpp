/*
 * Dialog for a TopViewer, built like frmSpecialOut but without the check box. The list sits on the
 * left, with the command buttons, a row holding the two CMD_up buttons, and the exit button at the
 * bottom. Clicks and list selection reach the viewer through WindowControlWidgets. refresh rereads
 * the caption, rows, selected row and control states, and the constructor calls it so the dialog
 * opens filled.
 */
#include "table/ui/frmSpecialStack.h"

#include "table/windows/TopViewer.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmSpecialStack::frmSpecialStack(TopViewer &viewer, QWidget *parent)
    : TableWindowDialog(viewer, parent)
    , m_viewer(viewer)
    , m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("frmSpecialStack"));
    m_list->setObjectName(QStringLiteral("lstCard"));
    const WindowControls &controls = viewer.windowControls();
    auto *buttons = new QVBoxLayout;
    for (const char *name : { "加入手卡", "回卡组底部", "送入墓地", "除外", "特殊召唤", "发送卡组" })
        buttons->addWidget(m_controls.button(this, viewer, controls, QString::fromUtf8(name)));
    auto *moves = new QHBoxLayout;
    // The two CMD_up buttons share one horizontal row, index 0 first, under the column of
    // commands.
    moves->addWidget(m_controls.button(this, viewer, controls, QStringLiteral("CMD_up(0)")));
    moves->addWidget(m_controls.button(this, viewer, controls, QStringLiteral("CMD_up(1)")));
    buttons->addLayout(moves);
    buttons->addStretch(1);
    buttons->addWidget(m_controls.button(this, viewer, controls, QStringLiteral("退出")));

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    WindowControlWidgets::followSelection(m_list, viewer, [this] { return m_viewer.selectedRow(); });
    resize(480, 320);
    refresh();
}

void frmSpecialStack::refresh()
{
    setWindowTitle(m_viewer.caption());
    // Both the rows and the selected row come from the viewer, so the list shows the viewer's
    // state rather than the last click.
    WindowControlWidgets::showRows(m_list, m_viewer.rows(), m_viewer.selectedRow());
    m_controls.refresh(m_viewer.windowControls());
}
