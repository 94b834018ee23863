#pragma once

#include "platform/HttpRequest.h"

#include <QString>

// Requests to the service's web API and login endpoint. ServiceRequest is synchronous and
// never fails towards its caller: it shows its own message and returns an empty text.
// `method` "GET" (exactly) sends GET; any other text sends POST.

/** Web API request with the session cookie; the answer's text after UnescapeText, or empty. */
QString ServiceRequest(const QString& method, const QString& url, const QString& body);
/** The request ServiceRequest sends, to send with others in a batch. An answer with status
 *  200 stands for UnescapeText of its body; any other result for ExchangeFailureText. */
HttpRequest ServiceHttpRequest(const QString& method, const QString& url, const QString& body);
/** The login request (SignIn.h), without the session cookie and not following redirects; the
 *  cookie it gets is ExtractSetCookie of the answer's headers and "OOFA". */
HttpRequest LoginHttpRequest(const QString& method, const QString& url, const QString& body);

/** The cookie set by the first "Set-Cookie: " + `name` line: name, "=" and value, up
 *  to the first ";" or the end of that line; empty when there is no such line. */
QString ExtractSetCookie(const QString& headers, const QString& name);
