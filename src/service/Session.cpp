/*
 * Keeps the session cookie as one process-wide string behind a getter and a setter.
 */
#include "Session.h"

namespace {

QString& sessionCookie()
{
    static QString cookie;
    return cookie;
}

} // namespace

QString SessionCookie()
{
    return sessionCookie();
}

void SetSessionCookie(const QString& cookie)
{
    sessionCookie() = cookie;
}
