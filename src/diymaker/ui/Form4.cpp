#include "diymaker/ui/Form4.h"

#include "diymaker/DiyMaker.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

Form4::Form4(DiyMaker &, PackEditor &pack, QWidget *parent)
    : QDialog(parent)
    , m_pack(pack)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(pack.caption());
    setModal(false);
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("全部卡片"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("卡包中的卡片"), this), 0, 2);
    for (QListWidget **list : { &m_left, &m_right }) {
        *list = new QListWidget(this);
        (*list)->setObjectName(list == &m_left ? QStringLiteral("List1") : QStringLiteral("List2"));
        (*list)->setToolTip(QStringLiteral("双击卡名显示详细资料"));
        (*list)->setSelectionMode(QAbstractItemView::MultiSelection);
        (*list)->setMinimumSize(220, 300);
        (*list)->viewport()->installEventFilter(this);
    }
    grid->addWidget(m_left, 1, 0);
    grid->addWidget(m_right, 1, 2);

    auto *middle = new QVBoxLayout;
    middle->addStretch();
    const struct
    {
        const char *name;
        const char *caption;
        const char *tooltip;
    } commands[] = {
        { "Command1", ">>", "放入卡包" },
        { "Command2", "<<", "移出卡包" },
        { "Command3", ">>>", "全部放入卡包" },
        { "Command4", "<<<", "清空卡包" },
        { "Command5", "发布卡包", "将卡包保存到.input文件中,这样就可以和别人分享你的DIY成果啦" },
        { "Command6", "读入卡包", "从卡包文件(.input文件)中读入卡包资料,其中没有收录的卡片和效果会自动收录" },
        { "Command7", "卡组组成", "将卡包中的卡片写入卡组文件中,每张卡会放3张(这个功能也可以当作简单的组卡器用吧)" },
    };
    for (const auto &c : commands) {
        auto *button = new QPushButton(QString::fromUtf8(c.caption), this);
        button->setObjectName(QString::fromUtf8(c.name));
        button->setToolTip(QString::fromUtf8(c.tooltip));
        button->setAutoDefault(false);
        const QString control = QString::fromUtf8(c.name);
        connect(button, &QPushButton::clicked, this, [this, control] { m_pack.press(control); });
        middle->addWidget(button);
        if (control == QLatin1String("Command1"))
            m_in = button;
        if (control == QLatin1String("Command2"))
            m_out = button;
    }
    middle->addStretch();
    grid->addLayout(middle, 1, 1);

    auto *bottom = new QGridLayout;
    bottom->addWidget(new QLabel(QStringLiteral("卡包名称:"), this), 0, 0);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("Text1"));
    m_name->setToolTip(QStringLiteral("卡包的名称,也是卡包文件的文件名称(请不要输入文件名后缀)"));
    bottom->addWidget(m_name, 0, 1);
    bottom->addWidget(new QLabel(QStringLiteral("卡片数量:"), this), 0, 2);
    m_count = new QLineEdit(this);
    m_count->setObjectName(QStringLiteral("Text2"));
    m_count->setReadOnly(true);
    m_count->setFixedWidth(60);
    m_count->setToolTip(QStringLiteral("不能修改,显示已经放入卡包中(右侧列表)的卡片数量"));
    bottom->addWidget(m_count, 0, 3);
    grid->addLayout(bottom, 2, 0, 1, 3);

    connect(m_name, &QLineEdit::textEdited, this, [this](const QString &text) { m_pack.setPackName(text); });
    connect(&m_pack, &PackEditor::changed, this, &Form4::refresh);
    refresh();
}

void Form4::fill(QListWidget *list, const QStringList &items, const RowSelection &selection, qsizetype current)
{
    const QSignalBlocker block(list);
    if (list->count() != items.size()) {
        list->clear();
        list->addItems(items);
    }
    for (int i = 0; i < items.size(); ++i) {
        if (list->item(i)->text() != items.at(i))
            list->item(i)->setText(items.at(i));
        list->item(i)->setSelected(selection.isSelected(i));
    }
    if (current >= 0 && current < items.size())
        list->setCurrentRow(int(current), QItemSelectionModel::NoUpdate);
}

void Form4::refresh()
{
    fill(m_left, m_pack.items(PackEditor::Left), m_pack.selection(PackEditor::Left), m_pack.current(PackEditor::Left));
    fill(m_right, m_pack.items(PackEditor::Right), m_pack.selection(PackEditor::Right),
        m_pack.current(PackEditor::Right));
    if (m_name->text() != m_pack.packName())
        m_name->setText(m_pack.packName());
    m_count->setText(m_pack.countText());
    m_in->setEnabled(m_pack.moveInEnabled());
    m_out->setEnabled(m_pack.moveOutEnabled());
    if (!m_pack.isVisible() && isVisible())
        hide();
}

bool Form4::eventFilter(QObject *watched, QEvent *event)
{
    for (PackEditor::Side side : { PackEditor::Left, PackEditor::Right }) {
        QListWidget *target = list(side);
        if (watched != target->viewport())
            continue;
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)
            return true;
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (event->type() == QEvent::MouseButtonRelease) {
            const int row = target->indexAt(mouse->position().toPoint()).row();
            m_pack.click(side, row, mouse->modifiers() & Qt::ControlModifier, mouse->modifiers() & Qt::ShiftModifier);
            return true;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            m_pack.details(side, target->indexAt(mouse->position().toPoint()).row());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Form4::reject()
{
    close();
}

void Form4::closeEvent(QCloseEvent *event)
{
    m_pack.hide();
    event->accept();
}
