/*
 * Holds the current Desktop in g_current. When none is set, it falls back to a desktop that prints
 * each message, question, clipboard text, target and notification as one line on standard error,
 * prefixed with its kind.
 */
#include "Desktop.h"

#include <QTextStream>

namespace {

class StandardErrorDesktop final : public Desktop
{
public:
    void showMessage(const QString& text, const QString& title, Icon) override
    {
        print(title + QStringLiteral(": ") + text);
    }
    // Nobody can press the button: the message alone.
    void showActionMessage(const QString& text, const QString& title, const QString&,
                           const std::function<void()>&) override
    {
        showMessage(text, title, Icon::None);
    }
    bool ask(const QString& text, const QString& title) override
    {
        showMessage(text, title, Icon::None);
        // With nobody to answer, the question is printed and answered No.
        return false;
    }
    void setClipboardText(const QString& text) override
    {
        print(QStringLiteral("clipboard: ") + text);
    }
    // Said is handed over: the user reads the target.
    bool shellOpen(const QString& target) override
    {
        print(QStringLiteral("open: ") + target);
        return true;
    }
    void notify(const QString& summary, const QString& body) override
    {
        print(QStringLiteral("notification: ") + summary + QStringLiteral(": ") + body);
    }

private:
    static void print(const QString& line)
    {
        QTextStream err(stderr);
        // Qt::endl flushes, so each line reaches standard error at once.
        err << line << Qt::endl;
    }
};

Desktop* g_current = nullptr;

} // namespace

Desktop::~Desktop() = default;

void SetDesktop(Desktop* desktop)
{
    g_current = desktop;
}

Desktop& CurrentDesktop()
{
    // The fallback is made on first use and lasts for the whole process, so a reference to it
    // never dangles.
    static StandardErrorDesktop fallback;
    return g_current ? *g_current : fallback;
}
