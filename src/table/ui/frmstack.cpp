/*
 * Builds the Qt dialog for a PileViewer and only mirrors the viewer's state. The menu bar and
 * buttons come from the viewer's window controls, and the list shows the viewer's rows. Changes
 * flow back to the viewer through its check and selection calls, and refresh reads caption, rows,
 * selection, the name flag and the pile back again.
 */
#include "table/ui/frmstack.h"

#include "table/windows/PileViewer.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

frmstack::frmstack(PileViewer &viewer, QWidget *parent)
    : TableWindowDialog(viewer, parent)
    , m_viewer(viewer)
    , m_list(new QListWidget(this))
    , m_name(new QCheckBox(QStringLiteral("操作时显示卡名"), this))
{
    setObjectName(QStringLiteral("frmstack"));
    m_list->setObjectName(QStringLiteral("lstCard"));
    m_name->setObjectName(QStringLiteral("chkName"));

    auto *bar = new QMenuBar(this);
    // Menus and buttons are made from the same control set the viewer registered, so
    // m_controls.refresh can apply that set's visibility and enabling on every redraw.
    m_controls.buildMenus(bar, viewer, viewer.windowControls());

    auto *buttons = new QVBoxLayout;
    // Each name is a control name the viewer registered; cmdtodeck(0) is the deck-top button and
    // cmdtodeck(1) the deck-bottom one.
    for (const char *name : { "加入手牌", "特殊召唤", "送入墓地", "除外", "cmdtodeck(0)", "cmdtodeck(1)", "复制牌堆",
             "效果发动", "效果查询" })
        buttons->addWidget(m_controls.button(this, viewer, viewer.windowControls(), QString::fromUtf8(name)));
    buttons->addWidget(m_name);
    buttons->addStretch(1);
    buttons->addWidget(m_controls.button(this, viewer, viewer.windowControls(), QStringLiteral("退出")));

    auto *body = new QHBoxLayout;
    body->addWidget(m_list, 1);
    body->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(body);

    WindowControlWidgets::followSelection(m_list, viewer, [this] { return m_viewer.selectedRow(); });
    // The box reports under "chkName", one of the two names PileViewer::check accepts.
    connect(m_name, &QCheckBox::toggled, &viewer, [this](bool on) { m_viewer.check(QStringLiteral("chkName"), on); });
    if (const QPixmap background(viewer.backgroundPicture()); !background.isNull()) {
        QPalette palette = this->palette();
        palette.setBrush(QPalette::Window, QBrush(background));
        setPalette(palette);
    }
    resize(560, 420);
    refresh();
}

void frmstack::refresh()
{
    setWindowTitle(m_viewer.caption());
    QStringList entries;
    for (const PileViewer::Row &row : m_viewer.rows())
        entries.append(row.entry);
    WindowControlWidgets::showRows(m_list, entries, m_viewer.selectedRow());
    // Blocked so that copying the viewer's flag into the box does not fire toggled and send the
    // same value back through check.
    const QSignalBlocker blockName(m_name);
    m_name->setChecked(m_viewer.nameShown());
    // The opponent's piles are only looked at.
    const int pile = m_viewer.pile();
    m_name->setVisible(pile != 6 && pile != 7);
    m_controls.refresh(m_viewer.windowControls());
}
