/*
 * Records each Desktop call in the public lists and returns the preset answers instead of showing
 * anything. Every call appends first and then prints through print(), which writes only when echo
 * is on. The constructor and destructor swap this recorder in and out as the current desktop.
 */
#include "RecordingDesktop.h"

#include <QCoreApplication>
#include <QTextStream>

// m_replaced is read before SetDesktop(this), so it holds the desktop that was current. A recorder
// made while another is current restores that one, so nested recorders must end in reverse order
// of creation.
RecordingDesktop::RecordingDesktop(Echo echo) : m_echo(echo), m_replaced(&CurrentDesktop())
{
    SetDesktop(this);
}

RecordingDesktop::~RecordingDesktop()
{
    SetDesktop(m_replaced);
}

void RecordingDesktop::showMessage(const QString& text, const QString& title, Icon icon)
{
    messages.append({text, title, icon});
    print(
        QCoreApplication::translate("RecordingDesktop", "  message box [%1]: %2").arg(title, text));
}

void RecordingDesktop::showActionMessage(const QString& text, const QString& title,
                                         const QString& actionCaption,
                                         const std::function<void()>& action)
{
    // An action message is recorded with Icon::None and keeps its action, so a test can run the
    // button's effect later.
    messages.append({text, title, Icon::None, actionCaption, action});
    print(QCoreApplication::translate("RecordingDesktop", "  message box [%1] with [%2]: %3")
              .arg(title, actionCaption, text));
}

bool RecordingDesktop::ask(const QString& text, const QString& title)
{
    questions.append({text, title, Icon::None});
    print(QCoreApplication::translate("RecordingDesktop", "  question [%1]: %2").arg(title, text));
    // answer is read at each call, so a test may change it between questions.
    return answer;
}

void RecordingDesktop::setClipboardText(const QString& text)
{
    clipboardTexts.append(text);
    print(QCoreApplication::translate("RecordingDesktop", "  clipboard: %1").arg(text));
}

bool RecordingDesktop::shellOpen(const QString& target)
{
    openedTargets.append(target);
    print(QCoreApplication::translate("RecordingDesktop", "  open: %1").arg(target));
    // The target is recorded even when opens is false.
    return opens;
}

void RecordingDesktop::notify(const QString& summary, const QString& body)
{
    notifications.append({summary, body});
    print(QCoreApplication::translate("RecordingDesktop", "  notification [%1]: %2")
              .arg(summary, body));
}

void RecordingDesktop::print(const QString& line) const
{
    // With echo off nothing is printed, but the records above are already kept.
    if (m_echo == Echo::Off)
        return;
    QTextStream out(stdout);
    // Qt::endl flushes, so each line appears as soon as it is recorded.
    out << line << Qt::endl;
}
