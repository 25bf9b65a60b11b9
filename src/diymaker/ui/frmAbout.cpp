#include "diymaker/ui/frmAbout.h"

#include "diymaker/DiyMaker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmAbout::frmAbout(DiyMaker &maker, QWidget *parent)
    : QDialog(parent)
    , m_maker(maker)
{
    setObjectName(QStringLiteral("frmAbout"));
    const QString title = QStringLiteral("VKA-DIY");
    setWindowTitle(QStringLiteral("关于 ") + title);
    setModal(false);
    auto *layout = new QVBoxLayout(this);
    auto *name = new QLabel(title, this);
    QFont big = name->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    name->setFont(big);
    layout->addWidget(name);
    const QStringList version = QStringLiteral(VARKONA_VERSION).split(QLatin1Char('.'));
    auto *versionLabel = new QLabel(QStringLiteral("版本 ") + version.value(0, QStringLiteral("0")) + QLatin1Char('.')
            + version.value(1, QStringLiteral("0")) + QLatin1Char('.') + version.value(2, QStringLiteral("0")),
        this);
    versionLabel->setObjectName(QStringLiteral("lblVersion"));
    layout->addWidget(versionLabel);
    auto *description
        = new QLabel(QStringLiteral("一个VKA的插件.用来创建和管理自定义的卡片并提供自动写入资料的功能."), this);
    description->setWordWrap(true);
    layout->addWidget(description);
    layout->addWidget(new QLabel(QStringLiteral("感谢所有制作和分享自制卡片的玩家."), this));
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setReadOnly(true);
    m_text->setMinimumSize(520, 320);
    layout->addWidget(m_text, 1);
    auto *row = new QHBoxLayout;
    row->addStretch();
    auto *ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    row->addWidget(ok);
    layout->addLayout(row);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(&m_maker, &DiyMaker::changed, this, [this] {
        if (!m_maker.aboutBox() && isVisible())
            hide();
    });
}

void frmAbout::refresh()
{
    const AboutBox *about = m_maker.aboutBox();
    if (!about)
        return;
    m_text->setPlainText(QString(about->helpText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_text->setVisible(about->helpVisible);
    adjustSize();
}

void frmAbout::done(int result)
{
    if (m_maker.aboutBox())
        m_maker.closeAbout();
    QDialog::done(result);
}
