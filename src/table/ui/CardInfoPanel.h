#pragma once

#include <QPixmap>
#include <QWidget>

class CardDatabase;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The card information panel: the card's picture, its text (white on dark grey) and its
// note in the top-left corner.
class CardInfoPanel : public QWidget
{
    Q_OBJECT
public:
    explicit CardInfoPanel(QWidget *parent = nullptr);

    // The picture shown while a card has none.
    void setDefaultPicture(const QPixmap &picture);
    // The database that cards without a picture are drawn from.
    void setCards(const CardDatabase *cards) { m_cards = cards; }
    // Text, note ("" hides the note label), picture file and card number: the picture, else
    // the card's drawn face, else the default picture.
    void setCard(const QString &text, const QString &note, const QString &picture, int card = 0);

    QLabel *cardpicture() const { return m_cardpicture; }
    QPlainTextEdit *TXT_cardeffect() const { return m_TXT_cardeffect; }
    QLabel *lb_cardtag() const { return m_lb_cardtag; }

signals:
    // The mouse moved over the panel or its picture.
    void hovered();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_cardpicture;
    QPlainTextEdit *m_TXT_cardeffect;
    QLabel *m_lb_cardtag;
    QLineEdit *m_search;
    QPushButton *m_searchButton;
    QPixmap m_default;
    QString m_picture;
    int m_card = 0;
    const CardDatabase *m_cards = nullptr;
};
