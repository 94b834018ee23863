#pragma once

#include "platform/Desktop.h"

#include <QJsonObject>
#include <QString>

// The command line's one voice on standard error: every line it says starts with the program's
// name, and a line's first word loses its capital unless the word is an acronym (SHA1, HTTP,
// ZORBEL_SERVICE), so messages made for a window box read as the command line's own.

/** How a command tells its progress and messages on standard error: lines for a person (the
 *  default), or one JSON object per line for a program that runs it (--progress=json). */
enum class ProgressStyle
{
    Line,
    Json,
};

/** The style of this run, for every message said after. */
void SetProgressStyle(ProgressStyle style);
ProgressStyle CurrentProgressStyle();
/** Writes `event` as one line of JSON on standard error; events are written in JSON style only. */
void SayEvent(const QJsonObject& event);
/** Writes the "skipped" event of `path`, left out for `reason`, with `more` (JSON style only). */
void SaySkipped(const QString& path, const QString& reason, const QJsonObject& more = {});
/** Keeps `fields` for the summary that the run's "done" event carries in JSON style. */
void AddToSummary(const QJsonObject& fields);
/** Ends a run in JSON style with its "done" event: the exit code and the summary kept. */
void SayDone(int exitCode);

/** `message` as the command line says it, each of its lines in the voice; empty lines and a
 *  trailing line end are left out. */
QString InVoice(const QString& message);
/** Says `message` in the voice on standard error, ending the line; in JSON style a "warning"
 *  event holds it. */
void Say(const QString& message);
/** Says the one line `line` on standard error after the program's name, its first word as it
 *  is: a line that begins with a file name keeps the name's case. A "warning" in JSON style. */
void SayUnchanged(const QString& line);
/** Asks on standard error, in the voice, leaving the cursor after `prompt`. */
void Ask(const QString& prompt);

/** While it lives, the current desktop: the messages the window would show in a box are said
 *  in the voice, without the box's title; a question is said and answered No, as nobody is
 *  asked; notifications are left out, the user is at the terminal; the clipboard and
 *  shell-open go to the desktop it replaced, which it makes current again when it ends. */
class VoiceDesktop final : public Desktop
{
public:
    VoiceDesktop();
    ~VoiceDesktop() override;
    VoiceDesktop(const VoiceDesktop&) = delete;
    VoiceDesktop& operator=(const VoiceDesktop&) = delete;

    void showMessage(const QString& text, const QString& title, Icon icon) override;
    void showActionMessage(const QString& text, const QString& title, const QString& actionCaption,
                           const std::function<void()>& action) override;
    bool ask(const QString& text, const QString& title) override;
    void setClipboardText(const QString& text) override;
    bool shellOpen(const QString& target) override;
    void notify(const QString& summary, const QString& body) override;

private:
    Desktop& m_replaced;
};
