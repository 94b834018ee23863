#pragma once

#include "platform/HttpResult.h"

#include <QString>

/** How a sign-in ended. */
enum class SignInOutcome
{
    SignedIn, // the service set a session cookie
    Refused,  // the service answered without one: no such account, or not its password
    Failed,   // no answer, or an answer with a status other than 200
};

/** What a sign-in came to. */
struct SignInResult
{
    SignInOutcome outcome = SignInOutcome::Failed;
    QString cookie;    // SignedIn: the session cookie, "OOFA=" and its value
    HttpResult answer; // what came back, or what failed (ExchangeFailureText tells it)
};

/** Signs `account` in with `password`, both sent as they stand, and shows nothing; the held
 *  session cookie stays as it is. */
SignInResult SignIn(const QString& account, const QString& password);

/** Tells the user, through the current Desktop, why `result` holds no session: the refusal
 *  (LoginRefusedText) or what failed (AcceptExchange); nothing for a sign-in, or a failure the
 *  user cancelled. */
void ShowSignInProblem(const SignInResult& result);

/** The message a refused sign-in shows, in the run's language. */
QString LoginRefusedText();
