/*
 * Dialog for a FaceDownViewer: a list of the viewer's rows, a column of command buttons made by
 * WindowControlWidgets from the viewer's window controls, and a check box. Each toggle of the box
 * is sent to the viewer as a check under the box's caption. refresh reads back the caption, rows,
 * selection, check state and control states. The constructor calls it once so the dialog opens
 * already filled.
 */
#include "table/ui/frmSpecialOut.h"

#include "table/windows/FaceDownViewer.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

frmSpecialOut::frmSpecialOut(FaceDownViewer &viewer, QWidget *parent)
    : TableWindowDialog(viewer, parent)
    , m_viewer(viewer)
    , m_list(new QListWidget(this))
    , m_reveal(new QCheckBox(QStringLiteral("操作时公开卡名"), this))
{
    setObjectName(QStringLiteral("frmSpecialOut"));
    m_list->setObjectName(QStringLiteral("lstCard"));
    // The object name is the same string that the toggled handler passes to check().
    m_reveal->setObjectName(QStringLiteral("操作时公开卡名"));
    const WindowControls &controls = viewer.windowControls();
    auto *buttons = new QVBoxLayout;
    for (const char *name : { "查看", "加入手牌", "回卡组顶端", "卡堆洗切" })
        buttons->addWidget(m_controls.button(this, viewer, controls, QString::fromUtf8(name)));
    buttons->addWidget(m_reveal);
    buttons->addStretch(1);
    buttons->addWidget(m_controls.button(this, viewer, controls, QStringLiteral("退出")));

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    // followSelection ties the list to the viewer; the lambda supplies the viewer's current row.
    WindowControlWidgets::followSelection(m_list, viewer, [this] { return m_viewer.selectedRow(); });
    connect(m_reveal, &QCheckBox::toggled, &viewer,
        [this](bool on) { m_viewer.check(QStringLiteral("操作时公开卡名"), on); });
    resize(360, 300);
    refresh();
}

void frmSpecialOut::refresh()
{
    setWindowTitle(m_viewer.caption());
    WindowControlWidgets::showRows(m_list, m_viewer.rows(), m_viewer.selectedRow());
    // Blocking signals keeps setChecked from firing toggled, which would send the viewer's own
    // state back to it as if the player had clicked.
    const QSignalBlocker blockReveal(m_reveal);
    m_reveal->setChecked(m_viewer.namesRevealed());
    m_controls.refresh(m_viewer.windowControls());
}
