#pragma once

#include "core/TableWindow.h"

class ActionHistory;

// The card text viewer frmcardview: one locked text box; Enter sends its whole text.
class CardTextViewer : public TableWindow
{
    Q_OBJECT
public:
    static inline const QString Caption = QStringLiteral("按回车发送文本信息");

    CardTextViewer(ActionHistory &history, const QString &text);

    QString caption() const override { return Caption; }
    const QString &text() const { return m_text; }
    // "Enter" sends the text, line breaks included, once per press.
    bool press(const QString &control) override;

private:
    ActionHistory &m_history;
    QString m_text;
};
