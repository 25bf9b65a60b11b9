#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

class DirectLink;
class OutgoingPath;
class Prompts;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTimer;

// The link window "局域网连接": listen as server or connect as client. It drives the direct
// link and asks for the table and the welcome screen through its signals only.
class Frmnet : public QWidget
{
    Q_OBJECT
public:
    enum Tab { ServerTab = 0, ClientTab = 1 };

    // modeSetPicture gives the current skin's "ModeSet" picture file, empty when it has none.
    Frmnet(DirectLink &link, OutgoingPath &out, Prompts &prompts, std::function<QString()> modeSetPicture,
        QWidget *parent = nullptr);

    // The server panel filled and "开启监听" pressed, as the command line asks.
    void listen(int port, const QString &nickname);
    // The client panel filled and "连接服务器" pressed.
    void connectTo(const QString &host, int port, const QString &nickname);

public slots:
    // Timer1: the progress bar runs while listening and the window shows.
    void tick();

signals:
    void showTable();
    void hideTable();
    void backToWelcome();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *buildServerPanel();
    QWidget *buildClientPanel();
    QLineEdit *addLineEdit(const char *name, const QString &text = QString());
    QPushButton *addButton(const char *name, const QString &caption);
    void chooseTab(int index);
    void startListening();
    void connectToServer();
    void goBack();
    void showListening(bool on);
    void linkUp();
    void linkWindowWanted();

    DirectLink &m_link;
    OutgoingPath &m_out;
    Prompts &m_prompts;
    std::function<QString()> m_modeSetPicture;
    QPixmap m_picture;
    QTabBar *m_tabs;
    QStackedWidget *m_panels;
    QLineEdit *m_text1;
    QLineEdit *m_text2;
    QLineEdit *m_text3;
    QLineEdit *m_text4;
    QLineEdit *m_text5;
    QLineEdit *m_text6;
    QPushButton *m_command3;
    QPushButton *m_command4;
    QProgressBar *m_progress;
    QTimer *m_timer1;
};
