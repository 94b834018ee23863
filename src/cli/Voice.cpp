/*
 * Routes the command line's messages to standard error in one of two styles, held in globals. In
 * line style, Say puts the speaker's prefix before each non-empty line and lowers its first
 * letter. In JSON style, a message becomes a "warning" event, and only events are written.
 * AddToSummary gathers fields into one summary that SayDone sends as the final "done" event;
 * SetProgressStyle clears it. VoiceDesktop stands in for the current desktop while it lives, so
 * box messages are said instead.
 */
#include "Voice.h"

#include <QJsonDocument>
#include <QStringList>
#include <QTextStream>

namespace {

const QString Speaker = QStringLiteral("zorbel-extract: ");

ProgressStyle g_style = ProgressStyle::Line;
QJsonObject g_summary;

void sayWarning(const QString& message)
{
    SayEvent({{QStringLiteral("event"), QStringLiteral("warning")},
              {QStringLiteral("message"), message}});
}

// A word of more than one letter written all in capitals is an acronym and keeps its case.
QString lowerFirstLetter(const QString& line)
{
    if (line.isEmpty() || !line.front().isUpper())
        return line;
    // The first word is read from ASCII letters, digits and underscores. In "HTTP error" it is
    // "HTTP", so the line is kept; in "A file" it is one letter, so the line becomes "a file".
    qsizetype end = 0;
    while (end < line.size() && line[end].unicode() < 0x80 &&
           (line[end].isLetterOrNumber() || line[end] == u'_'))
        ++end;
    const QString word = line.left(end);
    if (word.size() > 1 && word == word.toUpper())
        return line;
    return line.front().toLower() + line.mid(1);
}

} // namespace

QString InVoice(const QString& message)
{
    QStringList said;
    // Empty lines are dropped, so a message ending in a line feed gets no bare speaker line.
    for (const QString& line : message.split(u'\n', Qt::SkipEmptyParts))
        said.append(Speaker + lowerFirstLetter(line));
    return said.join(u'\n');
}

void SetProgressStyle(ProgressStyle style)
{
    g_style = style;
    g_summary = {};
}

ProgressStyle CurrentProgressStyle()
{
    return g_style;
}

void SayEvent(const QJsonObject& event)
{
    if (g_style == ProgressStyle::Json)
        QTextStream(stderr) << QJsonDocument(event).toJson(QJsonDocument::Compact) << Qt::endl;
}

void SaySkipped(const QString& path, const QString& reason, const QJsonObject& more)
{
    QJsonObject event = more;
    event.insert(QStringLiteral("event"), QStringLiteral("skipped"));
    event.insert(QStringLiteral("path"), path);
    event.insert(QStringLiteral("reason"), reason);
    SayEvent(event);
}

void AddToSummary(const QJsonObject& fields)
{
    // A key that is already present is overwritten by the later value.
    for (auto field = fields.begin(); field != fields.end(); ++field)
        g_summary.insert(field.key(), field.value());
}

void SayDone(int exitCode)
{
    QJsonObject done{{QStringLiteral("event"), QStringLiteral("done")},
                     {QStringLiteral("exit"), exitCode}};
    // "event" and "exit" go into the summary as well, so the done event carries every field added
    // during the run.
    AddToSummary(done);
    SayEvent(g_summary);
}

void Say(const QString& message)
{
    if (g_style == ProgressStyle::Json)
        return sayWarning(message);
    QTextStream(stderr) << InVoice(message) << Qt::endl;
}

void SayUnchanged(const QString& line)
{
    if (g_style == ProgressStyle::Json)
        return sayWarning(line);
    QTextStream(stderr) << Speaker << line << Qt::endl;
}

void Ask(const QString& prompt)
{
    QTextStream(stderr) << InVoice(prompt) << Qt::flush;
}

VoiceDesktop::VoiceDesktop() : m_replaced(CurrentDesktop())
{
    SetDesktop(this);
}

VoiceDesktop::~VoiceDesktop()
{
    SetDesktop(&m_replaced);
}

void VoiceDesktop::showMessage(const QString& text, const QString&, Icon)
{
    Say(text);
}

// Nobody can press the button: the message alone.
void VoiceDesktop::showActionMessage(const QString& text, const QString&, const QString&,
                                     const std::function<void()>&)
{
    Say(text);
}

bool VoiceDesktop::ask(const QString& text, const QString&)
{
    // Nobody can answer here, so every question counts as refused.
    Say(text);
    return false;
}

void VoiceDesktop::setClipboardText(const QString& text)
{
    m_replaced.setClipboardText(text);
}

bool VoiceDesktop::shellOpen(const QString& target)
{
    return m_replaced.shellOpen(target);
}

void VoiceDesktop::notify(const QString&, const QString&) {}
