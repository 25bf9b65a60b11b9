#pragma once

#include "link/TransportMode.h"

#include <QObject>
#include <QString>

class PeerTransport;
class TableModel;
struct ForbiddenList;
struct Settings;

// The one way text leaves for the opponent: every sentence, announcement and copied pile.
// Cleans the text and hands it to the transport of the current mode.
class OutgoingPath : public QObject
{
    Q_OBJECT
public:
    OutgoingPath(
        TableModel &table, const ForbiddenList &forbidden, const Settings &settings, QObject *parent = nullptr);

    // Any value but ChatWindow and Direct sends nothing, like trial play.
    TransportMode transportMode() const { return m_mode; }
    void setTransportMode(TransportMode mode) { m_mode = mode; }
    // The transport the current mode sends through; none sends nothing (the direct mode still
    // echoes into the log).
    void setTransport(PeerTransport *transport) { m_transport = transport; }
    PeerTransport *transport() const { return m_transport; }

    // The text comes back cleaned (and, past the direct link's handshake, with "◎" as "●").
    void SendToPeer(QString &text);
    // Sent when a link comes up: version, forbidden-list title and the duel-start phrase.
    void OpenAnnouncement();
    // Sent when the link or the table closes.
    void CloseAnnouncement();

    // The status label NetWrok: "Net State :" and the link socket's state number.
    const QString &netState() const { return m_netState; }

signals:
    void netStateChanged(const QString &text);

private:
    void sendDirect(QString &text);

    TableModel &m_table;
    const ForbiddenList &m_forbidden;
    const Settings &m_settings;
    TransportMode m_mode = TransportMode::Trial;
    PeerTransport *m_transport = nullptr;
    QString m_netState;
};
