/*
 * Turns the command line into a drive, a port, optional TLS files and the one-at-a-time mode,
 * starts a DemoService with them, prints its base URL and the demo credentials, then blocks until
 * SIGINT or SIGTERM and stops the server. A help request prints the usage to standard output and
 * exits 0, unusable options print it to standard error and exit 2, and a server that cannot listen
 * exits 1.
 */
#include "DemoDrive.h"
#include "DemoService.h"

#include <QByteArray>
#include <QFile>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <pthread.h>

namespace {

struct Options
{
    int port = 0; // 0: a port the system picks
    // A pointer, so a later --drive argument can switch drives without copying one.
    const DemoDrive* drive = &DemoDrive::sample();
    // When set, main serves this instead of `drive`; "--drive=sample" and "--drive=large" reset
    // it, so the last --drive argument wins.
    std::optional<DemoDrive> generatedDrive; // --drive=large:N, served instead of `drive`
    std::optional<DemoService::TlsFiles> tls;
    bool oneAtATime = false;
};

// The most files a generated drive may have: far beyond any folder the program lists.
constexpr int MaxGeneratedFiles = 10000000;

std::optional<int> portOf(const QByteArray& text)
{
    bool ok = false;
    // toInt fails on text such as "80x" or an empty value; 0 stays allowed and means the system
    // picks the port.
    const int port = text.toInt(&ok);
    if (!ok || port < 0 || port > 65535)
        return std::nullopt;
    return port;
}

// "--port N" or "--port=N", "--drive=sample", "--drive=large" or "--drive=large:N",
// "--one-at-a-time", and "--tls-cert=FILE --tls-key=FILE" together or not at all, in any order.
std::optional<Options> optionsFrom(int argc, char** argv)
{
    Options options;
    QString certificate;
    QString key;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument = argv[i];
        if (argument == "--drive=sample" || argument == "--drive=large") {
            options.drive =
                argument == "--drive=sample" ? &DemoDrive::sample() : &DemoDrive::large();
            options.generatedDrive.reset();
            continue;
        }
        if (argument.startsWith("--drive=large:")) {
            bool ok = false;
            // mid(14) skips the "--drive=large:" prefix, so "--drive=large:500" gives 500 files.
            const int files = argument.mid(14).toInt(&ok);
            if (!ok || files < 1 || files > MaxGeneratedFiles)
                return std::nullopt;
            options.generatedDrive = DemoDrive::generated(files);
            continue;
        }
        if (argument == "--one-at-a-time") {
            options.oneAtATime = true;
            continue;
        }
        if (argument.startsWith("--tls-cert=")) {
            certificate = QFile::decodeName(argument.mid(11));
            continue;
        }
        if (argument.startsWith("--tls-key=")) {
            key = QFile::decodeName(argument.mid(10));
            continue;
        }
        // Any argument not matched above must be a port option, or the whole command line is
        // refused; a trailing "--port" with no value also lands in the final else.
        QByteArray portText;
        if (argument == "--port" && i + 1 < argc)
            portText = argv[++i];
        else if (argument.startsWith("--port="))
            portText = argument.mid(7);
        else
            return std::nullopt;
        const std::optional<int> port = portOf(portText);
        if (!port)
            return std::nullopt;
        // A repeated port option overrides the earlier one.
        options.port = *port;
    }
    // A certificate without a key, or a key without a certificate, is refused.
    if (certificate.isEmpty() != key.isEmpty())
        return std::nullopt;
    if (!certificate.isEmpty())
        options.tls = DemoService::TlsFiles{certificate, key};
    return options;
}

constexpr char Usage[] = "usage: zorbel-demo-service [--port N] [--drive=sample|large|large:N] "
                         "[--one-at-a-time] [--tls-cert=FILE --tls-key=FILE]\n";

bool asksForHelp(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // Asked for, the usage is the answer: on standard output, and no failure.
    if (asksForHelp(argc, argv)) {
        std::fputs(Usage, stdout);
        return 0;
    }
    const std::optional<Options> options = optionsFrom(argc, argv);
    if (!options) {
        std::fputs(Usage, stderr);
        return 2;
    }

    // Blocked before the server's threads start, so that only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // The generated drive lives in `options` until main returns, so it outlives the service as the
    // constructor requires.
    DemoService service(options->generatedDrive ? *options->generatedDrive : *options->drive);
    service.setOneAtATime(options->oneAtATime);
    if (!service.start(options->port, options->tls)) {
        std::fprintf(stderr, "zorbel-demo-service: cannot listen on 127.0.0.1:%d%s\n",
                     options->port, options->tls ? " with that certificate and key" : "");
        return 1;
    }
    std::printf("%s\naccount: %s\npassword: %s\n", qPrintable(service.baseUrl()),
                qPrintable(DemoService::account()), qPrintable(DemoService::password()));
    // Flushed so that a reader on a pipe gets the URL and credentials before the process blocks in
    // sigwait.
    std::fflush(stdout);

    int received = 0;
    // Returns once either blocked signal is pending; which one arrived is not used.
    sigwait(&stopSignals, &received);
    service.stop();
    return 0;
}
