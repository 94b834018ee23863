/*
 * Sends a batch of requests through RunHttpFeed, which pulls them from next() and hands their
 * outcomes to finished(). finished() either schedules a timed retry, holds a session-ended answer,
 * halts the whole run or settles the job to its callback. Each next() first moves due retries to
 * the front of the Soon queue. Once the feed runs dry, run() tries one silent sign-in for the held
 * requests and feeds them again with the new cookie.
 */
#include "RetryingFetcher.h"

#include "TransportFailure.h"
#include "platform/CancelToken.h"
#include "platform/HttpTransport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

using std::chrono::milliseconds;

// A status the server gives when it is busy or briefly broken.
bool isTransientStatus(int status)
{
    return status == 429 || (status >= 500 && status <= 599);
}

QString headerValue(const QString& headers, const QString& name)
{
    // Matches a whole header line with the name in any case, takes its value without surrounding
    // blanks or a trailing CR, and the first such line wins: "retry-after:  120\r" gives "120".
    const QRegularExpression line(
        QStringLiteral("^%1:[ \\t]*(.*?)[ \\t]*\\r?$").arg(QRegularExpression::escape(name)),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(headers);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

bool IsTransientFailure(const HttpResult& result)
{
    return result.failed() ? result.failure == HttpFailure::Transient
                           : isTransientStatus(result.status);
}

QString RetriesSpentText()
{
    return QCoreApplication::translate("RetryingFetcher", "（多次重试后仍然失败）");
}

std::optional<milliseconds> RetryAfterOf(const HttpResult& result, milliseconds longest)
{
    const QString value = headerValue(result.headers, QStringLiteral("Retry-After"));
    if (value.isEmpty())
        return std::nullopt;
    bool isNumber = false;
    // For the seconds form the cap is taken in whole seconds before multiplying, so 120 under a 30
    // s cap gives 30 * 1000 = 30000 ms, and a huge count never reaches the multiplication.
    const qint64 seconds = value.toLongLong(&isNumber);
    qint64 wait = 0;
    if (isNumber) {
        // A negative count gives no wait, so the caller falls back on its policy backoff.
        if (seconds < 0)
            return std::nullopt;
        wait = std::min<qint64>(seconds, longest.count() / 1000) * 1000;
    } else {
        // An HTTP date names its zone "GMT", which the RFC 2822 reader wants as an offset.
        const QDateTime when = QDateTime::fromString(
            QString(value).replace(QLatin1String("GMT"), QLatin1String("+0000")), Qt::RFC2822Date);
        if (!when.isValid())
            return std::nullopt;
        wait = std::max<qint64>(0, QDateTime::currentDateTimeUtc().msecsTo(when));
    }
    return std::min(milliseconds(wait), longest);
}

RetryingFetcher::RetryingFetcher(const CancelToken* cancel, RetryPolicy policy,
                                 std::function<void()> settled)
    : m_cancel(cancel), m_policy(std::move(policy)), m_settled(std::move(settled)),
      m_pacing(m_policy.requestsInFlight)
{
}

bool RetryingFetcher::cancelled() const
{
    return m_cancel && m_cancel->isCancelled();
}

void RetryingFetcher::submit(const HttpRequest& request, Settled done, Turn turn)
{
    if (m_stopped)
        return;
    const quint64 id = m_nextId++;
    ++m_submitted;
    // A fresh job has made no tries and both time points are unset, which next() and
    // haltsService() read as never sent and never silent.
    m_jobs.emplace(id, Job{request, std::move(done), 0, Clock::time_point(), Clock::time_point()});
    (turn == Turn::Soon ? m_soon : m_later).push_back(id);
}

bool RetryingFetcher::run()
{
    bool finished = RunHttpFeed(*this, {m_cancel});
    // One silent sign-in serves every request the ended session refused; it is tried once the
    // feed has run dry, never inside a transfer, and at most once (EndedSessionRecovery).
    while (finished && !m_stopped && !m_sessionEnded.empty()) {
        // The held requests are taken out before the sign-in, so any refused again on their new
        // try are collected afresh or settled; the loop ends when a round holds none.
        const auto ended = std::exchange(m_sessionEnded, {});
        // Only the first held request and its answer are checked, and the outcome of that one
        // sign-in applies to all of them.
        const bool renewed =
            m_recovery.sendAgain(m_jobs.at(ended.front().first).request, ended.front().second);
        for (const auto& [id, result] : ended) {
            if (!renewed) {
                settle(id, result);
                continue;
            }
            Job& job = m_jobs.at(id);
            // The held request still carries the old cookie; every Cookie header gets the new one
            // before the request joins the Soon queue again.
            job.request = WithSessionCookie(job.request);
            m_soon.push_back(id);
        }
        finished = RunHttpFeed(*this, {m_cancel});
    }
    m_jobs.clear();
    m_soon.clear();
    m_later.clear();
    m_retries.clear();
    m_sessionEnded.clear();
    m_inFlight = 0;
    return finished && !cancelled();
}

void RetryingFetcher::stop()
{
    m_stopped = true;
}

QList<HttpResult> RetryingFetcher::fetch(const QList<HttpRequest>& requests)
{
    // The callbacks write into these by index; the captured references stay valid because run()
    // returns only after the feed ends and drops every job with its callback.
    QList<HttpResult> results(requests.size());
    std::vector<bool> settled(std::size_t(requests.size()), false);
    for (qsizetype index = 0; index < requests.size(); ++index) {
        submit(requests[index], [&results, &settled, index](const HttpResult& result) {
            results[index] = result;
            settled[std::size_t(index)] = true;
        });
    }
    run();
    // A request still unsettled after run(), because it was stopped, halted or cancelled, is
    // reported as cancelled, so every slot holds a result.
    for (qsizetype index = 0; index < results.size(); ++index) {
        if (!settled[std::size_t(index)]) {
            results[index] = HttpResult{};
            results[index].failure = HttpFailure::Cancelled;
        }
    }
    return results;
}

int RetryingFetcher::requestsInFlight() const
{
    return m_pacing.requestsInFlight();
}

// A request whose wait is over goes before every other.
void RetryingFetcher::takeDueRetries()
{
    // Each due id is pushed to the front, so several that fall due together leave in the reverse
    // of their waiting order, still ahead of every queued job.
    const Clock::time_point now = Clock::now();
    for (auto place = m_retries.begin(); place != m_retries.end();) {
        if (m_jobs.at(*place).notBefore <= now) {
            m_soon.push_front(*place);
            place = m_retries.erase(place);
        } else {
            ++place;
        }
    }
}

std::optional<FedRequest> RetryingFetcher::next()
{
    if (m_stopped)
        return std::nullopt;
    takeDueRetries();
    std::deque<quint64>& queue = m_soon.empty() ? m_later : m_soon;
    if (queue.empty())
        return std::nullopt;
    const quint64 id = queue.front();
    Job& job = m_jobs.at(id);
    // While nothing answers, a new request would only meet the same silence: one goes out only
    // when no other is in flight or waiting for its next try.
    if (m_silentSince.isValid() && job.triesMade == 0 && (m_inFlight > 0 || !m_retries.empty()))
        return std::nullopt;
    queue.pop_front();
    ++job.triesMade;
    ++m_inFlight;
    return FedRequest{id, job.request};
}

void RetryingFetcher::finished(quint64 id, const HttpResult& result)
{
    // The pacing hears every outcome, even one for a stopped or unknown job, and m_inFlight drops
    // for each, so the silence check in next() never sees a stale count.
    m_pacing.observe(result);
    --m_inFlight;
    const auto place = m_jobs.find(id);
    if (m_stopped || place == m_jobs.end())
        return;
    Job& job = place->second;
    if (haltsService(id, job, result))
        return;
    // With three backoff waits a job gets four tries: after tries 1, 2 and 3 it waits 500 ms, 1 s
    // and 2 s unless Retry-After says otherwise, and after try 4 triesMade 4 > 3 ends it.
    if (job.triesMade <= m_policy.backoff.size() && IsTransientFailure(result)) {
        const milliseconds wait = RetryAfterOf(result, m_policy.longestRetryAfter)
                                      .value_or(m_policy.backoff.value(job.triesMade - 1));
        job.notBefore = Clock::now() + wait;
        m_retries.push_back(id);
        return;
    }
    // A 403 is not transient and skips the retry at once; a 200 carrying the refusal number lands
    // here too.
    if (awaitsSignIn(job, result)) {
        m_sessionEnded.emplace_back(id, result);
        return;
    }
    settle(id, result);
}

bool RetryingFetcher::awaitsSignIn(const Job& job, const HttpResult& result) const
{
    return SaysSessionEnded(result) && CarriesSession(job.request) && !m_recovery.ended();
}

bool RetryingFetcher::haltsService(quint64 id, Job& job, const HttpResult& result)
{
    const bool lastTry = job.triesMade > m_policy.backoff.size() || !IsTransientFailure(result);
    if (result.failed()) {
        // Only transport silence counts: a cancel or another local failure neither starts a
        // silence nor ends one.
        if (result.failure != HttpFailure::Transient && result.failure != HttpFailure::Unreachable)
            return false;
        if (!m_silentSince.isValid())
            m_silentSince = QDateTime::currentDateTime();
        // Each job keeps when its own silence began, so an answer to any request after that moment
        // shows the service still alive.
        if (job.firstSilence == Clock::time_point())
            job.firstSilence = Clock::now();
        // One request's tries spent, each unanswered, while no other request got an answer
        // either: the service is gone, not this request.
        if (!lastTry || m_lastAnswer >= job.firstSilence)
            return false;
        halt(id, result,
             QCoreApplication::translate("RetryingFetcher",
                                         "服务器自 %1 起不再应答（%2），已停止全部请求。%3")
                 .arg(m_silentSince.toString(QStringLiteral("HH:mm:ss")),
                      TransportFailureText(result), resumeText()));
        return true;
    }
    m_lastAnswer = Clock::now();
    m_silentSince = QDateTime();
    // A 503 naming its wait is the service asking for less, which the pacing heeds.
    const bool serverError =
        result.status >= 500 && result.status <= 599 &&
        !(result.status == 503 && RetryAfterOf(result, m_policy.longestRetryAfter).has_value());
    const bool refused = result.status == 403 && !awaitsSignIn(job, result);
    // Any other answer starts the count over: with 5 to stop, four 500s and then a 200 bring it
    // back to zero.
    m_failingAnswers = serverError || refused ? m_failingAnswers + 1 : 0;
    if (m_failingAnswers < m_policy.failingAnswersToStop)
        return false;
    halt(
        id, result,
        QCoreApplication::translate(
            "RetryingFetcher",
            "服务器连续 %1 次应答错误（最后一次：HTTP %2），为免账号被暂停使用，已停止全部请求。%3")
            .arg(QString::number(m_failingAnswers), QString::number(result.status), resumeText()));
    return true;
}

QString RetryingFetcher::resumeText()
{
    return QCoreApplication::translate(
        "RetryingFetcher", "已找到的 SHA1 都已存入缓存，下次运行会从本次停下的地方继续。");
}

void RetryingFetcher::halt(quint64 id, const HttpResult& result, const QString& why)
{
    // The message is set before settling, so the caller's callback can already read serviceHalt().
    m_serviceHalt = why;
    stop();
    // Its caller hears what ended it; the others in flight are given up.
    settle(id, result);
}

void RetryingFetcher::settle(quint64 id, const HttpResult& result)
{
    const auto place = m_jobs.find(id);
    // The callback is moved out and the job erased before it is called, so a callback that submits
    // more requests, and so grows m_jobs, cannot reach the job being ended.
    const Settled done = std::move(place->second.done);
    m_jobs.erase(place);
    if (done)
        done(result);
    ++m_settledCount;
    if (m_settled)
        m_settled();
}

bool RetryingFetcher::pending() const
{
    return !m_stopped && !(m_soon.empty() && m_later.empty() && m_retries.empty());
}
