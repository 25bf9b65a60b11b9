#include "core/ui/frmSplash.h"

#include "common/Twips.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

frmSplash::frmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(Twips::size(4035, 1650));
}

void frmSplash::showAndPaint()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    QApplication::processEvents();
}

void frmSplash::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
    gradient.setColorAt(0, QColor(24, 32, 64));
    gradient.setColorAt(1, QColor(90, 40, 110));
    painter.fillRect(rect(), gradient);
    painter.setPen(QColor(240, 210, 120));
    QFont title = font();
    title.setPointSize(24);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(rect().adjusted(0, 0, 0, -height() / 3), Qt::AlignCenter, QStringLiteral("Varkona"));
    QFont line = font();
    line.setPointSize(10);
    painter.setFont(line);
    painter.setPen(QColor(220, 220, 235));
    painter.drawText(
        rect().adjusted(0, height() / 2, 0, 0), Qt::AlignCenter, QStringLiteral("Tessara 决斗盘正在启动……"));
}
