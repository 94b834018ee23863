/*
 * Shared setup for the benchmarks against the demo service. QuietDemoService readies the
 * transport, starts the service and makes it the service base. SignInAsDemo then holds a session,
 * and serviceHeaderLines with bareGet repeat the program's GET through plain libcurl.
 * ensureGuiApplication makes one offscreen application that lasts until the process ends.
 */
#include "BenchSupport.h"

#include "platform/HttpTransport.h"
#include "service/Endpoints.h"
#include "service/Session.h"
#include "service/SignIn.h"

#include <QGuiApplication>
#include <curl/curl.h>

namespace {

size_t collect(char* data, size_t size, size_t count, void* userData)
{
    // libcurl hands over count items of size bytes each; returning any total other than size *
    // count makes it abort the transfer.
    static_cast<std::string*>(userData)->append(data, size * count);
    return size * count;
}

} // namespace

QuietDemoService::QuietDemoService()
{
    InitializeHttpTransport();
    running = service.start();
    if (running)
        SetServiceBase(service.baseUrl());
}

bool SignInAsDemo()
{
    const SignInResult result = SignIn(DemoService::account(), DemoService::password());
    // The cookie is stored whatever the outcome, so a failed sign-in replaces any earlier session.
    SetSessionCookie(result.cookie);
    return result.outcome == SignInOutcome::SignedIn;
}

QString LastMessage(const RecordingDesktop& desktop)
{
    return desktop.messages.isEmpty() ? QString() : desktop.messages.last().text;
}

std::string bareGet(const std::string& url, const std::vector<std::string>& headerLines)
{
    std::string body;
    CURL* curl = curl_easy_init();
    curl_slist* headers = nullptr;
    for (const std::string& line : headerLines)
        headers = curl_slist_append(headers, line.c_str());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    if (curl_easy_perform(curl) != CURLE_OK)
        body.clear();
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return body;
}

void ensureGuiApplication(const char* programName)
{
    // Set before the application is built, since Qt picks its platform plugin at construction;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QGuiApplication keeps references to argc and argv for its whole life; later
    // calls reuse the first application and its name.
    static int argc = 1;
    static std::string name = programName;
    static char* argv[] = {name.data(), nullptr};
    static QGuiApplication application(argc, argv);
}

std::vector<std::string> serviceHeaderLines()
{
    // Built on each call, so the Cookie line carries the session cookie current at that moment.
    return {"Accept: application/x-shockwave-flash,image/gif,image/x-xbitmap,image/jpeg,"
            "image/pjpeg,application/vnd.ms-excel,application/vnd.ms-powerpoint,"
            "application/msword,application/xaml+xml,application/x-ms-xbap,"
            "application/x-ms-application,*/*",
            "Referer: " + MainSiteRoot().toStdString(),
            "Accept-Language: zh-cn",
            "User-Agent: " + ServiceUserAgent().toStdString(),
            "Connection: Keep-Alive",
            "Cookie: " + SessionCookie().toStdString()};
}
