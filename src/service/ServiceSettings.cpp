/*
 * Keeps the request time-out limits in a function-local static and resets every piece of
 * process-wide service state together: the cookie, the service base, the limits and the installed
 * session renewal.
 */
#include "ServiceSettings.h"

#include "Endpoints.h"
#include "Session.h"
#include "SessionEnd.h"

namespace {

HttpTimeouts& timeouts()
{
    static HttpTimeouts current;
    return current;
}

} // namespace

HttpTimeouts ServiceTimeouts()
{
    return timeouts();
}

void SetServiceTimeouts(const HttpTimeouts& limits)
{
    timeouts() = limits;
}

void ResetServiceSettings()
{
    SetSessionCookie(QString());
    ResetServiceBase();
    timeouts() = HttpTimeouts{};
    SetSessionRenewal(nullptr);
}
