#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

class ImageButton;
class QLabel;
class QTimer;

// The program's home: choose how to meet the opponent, open the deck manager or the forum.
// It knows none of the windows it leads to; the application answers its signals.
class FormWelcome : public QWidget
{
    Q_OBJECT
public:
    // selectedDeckName gives the current deck's name, empty when none is chosen.
    explicit FormWelcome(std::function<QString()> selectedDeckName, QWidget *parent = nullptr);

    // The program's icon; the link windows and the about window use it too.
    static QIcon icon();

public slots:
    // Timer1: keeps Label4 on the current deck's name.
    void tick();

signals:
    void chatBattleClicked();
    void directLinkClicked();
    void deckManagerClicked();
    void trialClicked();
    void closing();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    ImageButton *addButton(const QString &name, const QString &picture, int row);
    void showHover(ImageButton *hovered);
    void openForum();

    std::function<QString()> m_selectedDeckName;
    QPixmap m_background;
    QList<ImageButton *> m_buttons;
    QLabel *m_label4;
    QTimer *m_timer1;
};
