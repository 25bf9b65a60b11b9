#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// Another application's windows, as the chat-window link drives them. Handles are the 32-bit numbers
// the player sees and types in the set-up window; 0 is no window. Every call on a handle that is gone
// fails quietly (empty text, false, 0) instead of acting on whatever window took the number.
using ForeignHandle = quint32;

// What a handle belonged to when it was picked: a reused handle shows a different identity.
struct ForeignIdentity
{
    QString className;
    qint64 processId = 0;

    bool operator==(const ForeignIdentity &) const = default;
};

class ForeignWindows
{
public:
    virtual ~ForeignWindows() = default;

    // Top-level windows in the system's enumeration order.
    virtual QList<ForeignHandle> topLevelWindows() const = 0;
    virtual QString title(ForeignHandle window) const = 0;
    virtual QString className(ForeignHandle window) const = 0;
    // The first child window, and the next window below in Z order; 0 when there is none.
    virtual ForeignHandle firstChild(ForeignHandle window) const = 0;
    virtual ForeignHandle nextSibling(ForeignHandle window) const = 0;
    virtual ForeignHandle windowUnderCursor() const = 0;
    virtual bool isWindow(ForeignHandle window) const = 0;
    virtual ForeignIdentity identity(ForeignHandle window) const = 0;

    // The window's text, at most maxChars characters. Empty optional when the window is gone or did not
    // answer within timeoutMs (a hung application must not freeze ours).
    virtual std::optional<QString> readText(ForeignHandle window, int maxChars, int timeoutMs) const = 0;
    virtual std::optional<int> textLength(ForeignHandle window, int timeoutMs) const = 0;

    // Select all of an edit box's text and replace it.
    virtual bool replaceText(ForeignHandle window, const QString &text) = 0;
    // Button down then button up, posted (the click happens when the other application gets to it).
    virtual bool postClick(ForeignHandle window) = 0;
    virtual bool setEnabled(ForeignHandle window, bool enabled) = 0;
};
