#pragma once

#include <QWidget>

// The borderless picture shown while the program starts.
class frmSplash : public QWidget
{
    Q_OBJECT
public:
    explicit frmSplash(QWidget *parent = nullptr);
    // Shows the window centred on the screen and lets it paint.
    void showAndPaint();

protected:
    void paintEvent(QPaintEvent *event) override;
};
