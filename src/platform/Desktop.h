#pragma once

#include <QString>
#include <functional>

/** The desktop facilities the program uses: message boxes and questions, the clipboard, opening
 *  a target with its default handler and notifications. One instance is current for the
 *  whole process: the window installs the one on Qt Widgets, the commands one
 *  that says messages on standard error, tests and the tour a recording one. */
class Desktop
{
public:
    enum class Icon
    {
        None,
        Information,
        Warning
    };

    virtual ~Desktop();

    /** Shows a modal message with an OK button; returns when the user closed it. */
    virtual void showMessage(const QString& text, const QString& title, Icon icon) = 0;
    /** Shows a modal message with an OK button and a button `actionCaption`, which runs
     *  `action` and closes the message; returns when the message is closed. */
    virtual void showActionMessage(const QString& text, const QString& title,
                                   const QString& actionCaption,
                                   const std::function<void()>& action) = 0;
    /** Asks a question with the answers Yes and No; returns when the user answered, true for
     *  Yes. Where nobody can answer, the answer is No. */
    virtual bool ask(const QString& text, const QString& title) = 0;
    /** Replaces the clipboard's content with plain text. */
    virtual void setClipboardText(const QString& text) = 0;
    /** Opens a web address or a file path with its default handler; false when nothing could
     *  open it (no handler for it), which the caller tells the user of. */
    virtual bool shellOpen(const QString& target) = 0;
    /** Raises a desktop notification with `summary` and `body` for a user whose eyes are
     *  elsewhere, and returns at once; nothing when no notification service answers. */
    virtual void notify(const QString& summary, const QString& body) = 0;
};

/** Makes `desktop` current (not owned); nullptr restores the fallback desktop. */
void SetDesktop(Desktop* desktop);
/** The current desktop: the one set last, else a fallback that writes every
 *  message, question, clipboard text, target and notification to standard error, so that a
 *  program without windows loses none of them; it answers No. */
Desktop& CurrentDesktop();
