/*
 * Builds the fixed-size about dialog in a vertical layout: a bold heading, a three-line version
 * list, an optional selectable folder label and an OK button that accepts the dialog.
 */
#include "core/ui/FrmAbout.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

FrmAbout::FrmAbout(const QString &versionText, const QString &dataVersion, const QString &folderText, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_list(new QListWidget(this))
    , m_folder(new QLabel(folderText, this))
{
    setObjectName(QStringLiteral("FrmAbout"));
    setWindowTitle(QStringLiteral("关于Varkona"));
    setWindowIcon(QApplication::windowIcon());

    auto *heading = new QLabel(QStringLiteral("Varkona — Tessara 双人决斗盘"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    heading->setFont(bold);

    m_list->setObjectName(QStringLiteral("List1"));
    m_list->addItems({ QStringLiteral("Varkona - ") + versionText,
        QStringLiteral("内核版本：2.7.2.2 (更新时间：20120113)"), QStringLiteral("资料版本：") + dataVersion });

    auto *ok = new QPushButton(QStringLiteral("确定"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_list);
    m_folder->setObjectName(QStringLiteral("lblFolder"));
    m_folder->setWordWrap(true);
    m_folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // An empty folder text hides the label, so the layout leaves no gap for it.
    m_folder->setVisible(!folderText.isEmpty());
    layout->addWidget(m_folder);
    layout->addWidget(ok, 0, Qt::AlignRight);
    // The list is sized to its content. Its width is the widest line plus 40 px, and its height is
    // three rows plus both frame edges plus 8 px. For example, 18 px rows and a 1 px frame give
    // 18*3+2+8 = 64 px.
    m_list->setMinimumWidth(m_list->sizeHintForColumn(0) + 40);
    m_list->setFixedHeight(m_list->sizeHintForRow(0) * 3 + 2 * m_list->frameWidth() + 8);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
