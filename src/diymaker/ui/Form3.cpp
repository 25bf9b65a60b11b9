#include "diymaker/ui/Form3.h"

#include "diymaker/DiyMaker.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Form3::Form3(DiyMaker &maker, QWidget *parent)
    : QDialog(parent)
    , m_maker(maker)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("设置"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QHBoxLayout(this);

    auto *left = new QVBoxLayout;
    auto *frame = new QGroupBox(QStringLiteral("个人偏好设置"), this);
    auto *checks = new QVBoxLayout(frame);
    const struct
    {
        const char *caption;
        const char *tooltip;
    } boxes[] = {
        { "悬停选择",
            "如果开启这个功能,鼠标移动到[星级]/[攻击]/[防守]/[种族]栏目上的时候就会自动选中.可以利用这个功能来提高效率,"
            "不过如果觉得这个功能会带来麻烦,也可以关闭它." },
        { "自动保存上次输入的卡片资料",
            "如果开启这个功能,程序自动保存上次输入的卡片资料,如卡名/效果等.可以利用这个功能来提高效率,"
            "不过如果觉得这个功能会带来麻烦,也可以关闭它." },
        { "当选择不保存退出时提示我",
            "如果开启这个功能,在退出程序时如果选择不保存卡片资料,程序会再次确认.可以利用这个功能来防止误删除,"
            "不过如果觉得这个功能会带来麻烦,也可以关闭它." },
        { "SHIFT选中卡片时只正向选择",
            "如果开启这个功能,SHIFT选中卡片时只正向选择,可以利用这个功能来增加效率,不过有时这个功能会带来麻烦" },
    };
    const SettingsForm *form = maker.settingsForm();
    const bool values[4] = { form->Check1, form->Check2, form->Check3, form->Check4 };
    for (int i = 0; i < 4; ++i) {
        m_checks[i] = new QCheckBox(QString::fromUtf8(boxes[i].caption), frame);
        m_checks[i]->setObjectName(QStringLiteral("Check%1").arg(i + 1));
        m_checks[i]->setToolTip(QString::fromUtf8(boxes[i].tooltip));
        m_checks[i]->setChecked(values[i]);
        checks->addWidget(m_checks[i]);
    }
    left->addWidget(frame);
    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("Command12"));
    auto *cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("Command13"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    left->addLayout(buttons);
    left->addStretch();
    layout->addLayout(left);

    auto *help = new QGroupBox(this);
    auto *grid = new QGridLayout(help);
    grid->addWidget(new QLabel(QStringLiteral("将鼠标悬停在选项上查看详细说明."), help), 0, 0, 1, 3);
    const struct
    {
        const char *name;
        const char *caption;
        const char *tooltip;
    } tips[] = {
        { "Command1", "编辑卡片", "在新窗口中编辑选中的卡片" },
        { "Command2", "增加卡片", "添加1张卡片" },
        { "Command3", "删除卡片", "删除选中的所有卡片" },
        { "Command6", "读入新卡",
            "从卡包文件中获得卡片的信息.如果卡片的效果有变化,它会被更新.如果是没有的卡片,它就会被录入."
            "完全相同的卡片不会做任何处理." },
        { "Command7", "发布新卡", "把选中的卡片资料输入到卡包文件中,以便和别人分享你的DIY成果." },
        { "Command8", "自动组卡", "将选中的卡片放进卡组中.每张卡会放3张." },
        { "Command5", "全部选择", "选择全部的卡片" },
        { "Command9", "反向选择", "把原来选中的卡片变成未选中的,把原先未选中的卡片变成选中的." },
        { "Command11", "关于作者", "" },
        { "Command10", "复制卡片", "添加1张和当前卡片完全相同的卡片,制作系列主题卡时可能可以使用." },
        { "Command4", "保存数据", "保存对卡片资料所作的更改." },
    };
    int i = 0;
    for (const auto &t : tips) {
        auto *button = new QPushButton(QString::fromUtf8(t.caption), help);
        button->setObjectName(QString::fromUtf8(t.name));
        button->setToolTip(QString::fromUtf8(t.tooltip));
        button->setAutoDefault(false);
        grid->addWidget(button, 1 + i / 3, i % 3);
        ++i;
    }
    layout->addWidget(help);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Form3::done(int result)
{
    if (SettingsForm *form = m_maker.settingsForm()) {
        if (result == Accepted) {
            form->Check1 = m_checks[0]->isChecked();
            form->Check2 = m_checks[1]->isChecked();
            form->Check3 = m_checks[2]->isChecked();
            form->Check4 = m_checks[3]->isChecked();
            m_maker.settingsConfirm();
        } else {
            m_maker.settingsCancel();
        }
    }
    QDialog::done(result);
}
