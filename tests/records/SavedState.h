#pragma once

#include <QJsonArray>
#include <QJsonObject>

// A copy's state as a save keeps it: both halves and the turn, without the log, the messages
// and the slots' notes.
inline QJsonObject savedPart(QJsonObject state)
{
    state.remove(QStringLiteral("log"));
    state.remove(QStringLiteral("messages"));
    for (const QString half : { QStringLiteral("own"), QStringLiteral("opponent") }) {
        QJsonObject side = state.value(half).toObject();
        QJsonArray field;
        for (const QJsonValue &slot : side.value(QStringLiteral("field")).toArray()) {
            QJsonObject s = slot.toObject();
            s.remove(QStringLiteral("note"));
            field.append(slot.isNull() ? QJsonValue() : QJsonValue(s));
        }
        side.insert(QStringLiteral("field"), field);
        state.insert(half, side);
    }
    return state;
}
