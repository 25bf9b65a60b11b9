/*
 * Shows the working deck's report as read-only text in a tool window that has only a title and a
 * close button. The text is copied when GetInfo runs, so a report rebuilt later shows only after
 * GetInfo is called again.
 */
#include "decks/ui/FormDeckError.h"

#include "common/Twips.h"
#include "decks/WorkingDeck.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

FormDeckError::FormDeckError(const WorkingDeck &deck, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_deck(deck)
    , m_text1(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("FormDeckError"));
    setWindowTitle(QStringLiteral("卡组中有错误"));
    m_text1->setObjectName(QStringLiteral("text1"));
    m_text1->setReadOnly(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text1);
    resize(Twips::size(9000, 5400));
}

void FormDeckError::GetInfo()
{
    m_text1->setPlainText(m_deck.DeckReport());
}
