#include "link/OutgoingPath.h"
#include "common/TextHelpers.h"
#include "table/SentenceGrammar.h"

#include "core/ForbiddenList.h"
#include "core/ProgramInfo.h"
#include "core/Settings.h"
#include "link/PeerTransport.h"
#include "table/TableModel.h"

namespace {

// Web addresses and the site word must not reach the chat window.
void clean(QString &text)
{
    for (const char *piece : { "http://", ".com", ".net", ".org" })
        text.remove(QLatin1String(piece));
    const QString lower = text.toLower();
    if (lower.contains(QLatin1String("qorvn")))
        text = QString(lower).remove(QLatin1String("qorvn"));
}

} // namespace

OutgoingPath::OutgoingPath(TableModel &table, const ForbiddenList &forbidden, const Settings &settings, QObject *parent)
    : QObject(parent)
    , m_table(table)
    , m_forbidden(forbidden)
    , m_settings(settings)
{ }

void OutgoingPath::SendToPeer(QString &text)
{
    clean(text);
    if (m_mode == TransportMode::ChatWindow) {
        if (m_transport)
            m_transport->sendText(text);
    } else if (m_mode == TransportMode::Direct) {
        sendDirect(text);
    }
}

void OutgoingPath::sendDirect(QString &text)
{
    const QString nickname = m_transport ? m_transport->ownNickname() : QString();
    const bool checked = m_transport && m_transport->peerPresent();
    // The echo keeps the own role mark, so the own reader leaves it alone.
    QString log = m_table.logText() + CrLf
        + (nickname.isEmpty() ? QStringLiteral("我的讯息：") : nickname + QStringLiteral("：")) + CrLf + text;
    if (!checked)
        log += QStringLiteral("(未进行验证)");
    m_table.setLogText(log);
    if (!m_transport)
        return;
    if (checked) {
        const QString state = QStringLiteral("Net State :") + QString::number(m_transport->connectionState());
        if (state != m_netState) {
            m_netState = state;
            emit netStateChanged(m_netState);
        }
        text.replace(RoleMarks::Challenger, RoleMarks::Seeker);
    }
    m_transport->sendText(text);
}

void OutgoingPath::OpenAnnouncement()
{
    QString text = QStringLiteral("[☆]开启 TessaraVarkona Version ") + ProgramInfo::VersionText + CrLf
        + m_forbidden.ForbidTitle + CrLf + m_settings.phrases[10];
    SendToPeer(text);
}

void OutgoingPath::CloseAnnouncement()
{
    const auto &clock = m_table.chatClock;
    QString text;
    if (clock[0] != 0)
        text = QStringLiteral("[%1:%2:%3]").arg(clock[0]).arg(clock[1]).arg(clock[2]);
    text += QStringLiteral("关闭TessaraVarkona ") + ProgramInfo::VersionText;
    SendToPeer(text);
}
