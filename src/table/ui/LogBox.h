#pragma once

#include <QPlainTextEdit>

// The duel log box TXT_info. It follows the model's log text by adding only what is new and
// dropping what the model dropped at the front, so a long flood of short lines costs little;
// it holds at most MaxLines lines and about MaxChars characters, the newest ones.
class LogBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    static constexpr int MaxLines = 2000;
    static constexpr qsizetype MaxChars = 128 * 1024;

    explicit LogBox(QWidget *parent = nullptr);

    // Shows the log's new text.
    void follow(const QString &log);
    // Keeps the top strip of the given height free of text (a button lies there).
    void setTopStrip(int pixels) { setViewportMargins(0, pixels, 0, 0); }

private:
    void rebuild(const QString &log);

    QString m_shown; // the model's text the box last followed
    bool m_exact = true; // the box holds exactly m_shown (no cap cut it)
};
