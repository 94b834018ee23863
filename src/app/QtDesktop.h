#pragma once

#include "platform/Desktop.h"

/** Desktop on Qt Widgets: QMessageBox, the application clipboard, QDesktopServices, and the
 *  freedesktop notification service over the D-Bus session bus. */
class QtDesktop final : public Desktop
{
public:
    void showMessage(const QString& text, const QString& title, Icon icon) override;
    void showActionMessage(const QString& text, const QString& title, const QString& actionCaption,
                           const std::function<void()>& action) override;
    bool ask(const QString& text, const QString& title) override;
    void setClipboardText(const QString& text) override;
    bool shellOpen(const QString& target) override;
    void notify(const QString& summary, const QString& body) override;
};
