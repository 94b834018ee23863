/*
 * Saves the main window's state to an INI file and restores it at start: the signed-in account
 * with its keyring password, the geometry, the listing choices and the export options. Each group
 * is a pair of functions in Groups, run in table order inside its own INI section. Saving only
 * adds or overwrites keys, so a key not written in a run keeps its earlier value.
 */
#include "WindowMemory.h"

#include "ExportOptionsDialog.h"
#include "frmTest.h"
#include "service/KeptLogin.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>

namespace {

// One group of remembered settings: its name in the file, how it is read from the window and
// how it is given back.
struct RememberedGroup
{
    // The INI section name. Restore reads only this section, so renaming it leaves values saved
    // under the old name unread.
    const char* name;
    void (*save)(const frmTest& window, QSettings& settings);
    void (*restore)(frmTest& window, const QSettings& settings);
};

template <class Control> Control* control(const frmTest& window, const char* name)
{
    // Looks up the control by object name among the window's descendants.
    return window.findChild<Control*>(QLatin1String(name));
}

void saveLogin(const frmTest& window, QSettings& settings)
{
    // Without a signed-in account nothing is written, so the account from an earlier run stays in
    // the file.
    if (!window.signedInAccount().isEmpty())
        settings.setValue(QStringLiteral("account"), window.signedInAccount());
}

void restoreLogin(frmTest& window, const QSettings& settings)
{
    const QString account = settings.value(QStringLiteral("account")).toString();
    if (account.isEmpty())
        return;
    control<QLineEdit>(window, "user")->setText(account);
    auto* remember = control<QAction>(window, "CheckRememberPassword");
    // While the remember action is disabled, the account is filled in but the secret store is not
    // read.
    if (!remember->isEnabled())
        return;
    const std::optional<QString> password =
        CurrentSecretStore().read(AccountSecretKey(account, SecretKind::Password)).secret;
    // When no password is stored for the account, the password field and the remember tick stay as
    // they are.
    if (!password)
        return;
    control<QLineEdit>(window, "pass")->setText(*password);
    // A login with the password the keyring gave keeps it there.
    remember->setChecked(true);
}

void saveGeometry(const frmTest& window, QSettings& settings)
{
    settings.setValue(QStringLiteral("geometry"), window.saveGeometry());
}

void restoreGeometry(frmTest& window, const QSettings& settings)
{
    // Qt moves a window whose saved place lies off every screen back onto one.
    const QByteArray geometry = settings.value(QStringLiteral("geometry")).toByteArray();
    // A missing key reads as an empty array, as on the first run, and the window keeps its default
    // geometry.
    if (!geometry.isEmpty())
        window.restoreGeometry(geometry);
}

// Object names of the category radio buttons; the saved value is the name itself.
constexpr const char* CategoryOptions[] = {"Option5", "Option1", "Option2", "Option3",
                                           "Option4", "Option7", "Option6"};

void saveChoices(const frmTest& window, QSettings& settings)
{
    // Only the checked button's name is written. With no button checked, the key keeps its old
    // value.
    for (const char* name : CategoryOptions) {
        if (control<QRadioButton>(window, name)->isChecked())
            settings.setValue(QStringLiteral("category"), QLatin1String(name));
    }
    settings.setValue(QStringLiteral("sort"), control<QComboBox>(window, "Combo1")->currentIndex());
    settings.setValue(QStringLiteral("subfolders"),
                      control<QCheckBox>(window, "CheckSubfolders")->isChecked());
}

void restoreChoices(frmTest& window, const QSettings& settings)
{
    const QString category = settings.value(QStringLiteral("category")).toString();
    for (const char* name : CategoryOptions) {
        if (category == QLatin1String(name))
            control<QRadioButton>(window, name)->setChecked(true);
    }
    auto* sort = control<QComboBox>(window, "Combo1");
    bool isNumber = false;
    const int index = settings.value(QStringLiteral("sort")).toInt(&isNumber);
    // A non-number, or an index outside the list such as 7 with five entries, is ignored.
    if (isNumber && index >= 0 && index < sort->count())
        sort->setCurrentIndex(index);
    // A missing key reads as false and unticks the box.
    control<QCheckBox>(window, "CheckSubfolders")
        ->setChecked(settings.value(QStringLiteral("subfolders")).toBool());
}

// The typed values of the export options under their keys in the file.
constexpr std::pair<const char*, QString ExportOptions::*> ExportOptionKeys[] = {
    {"include", &ExportOptions::includePatterns}, {"exclude", &ExportOptions::excludePatterns},
    {"min_size", &ExportOptions::minSize},        {"max_size", &ExportOptions::maxSize},
    {"folder", &ExportOptions::folder},
};

// Its ticks, the same way.
constexpr std::pair<const char*, bool ExportOptions::*> ExportOptionTicks[] = {
    {"keep_going", &ExportOptions::keepGoing},
    {"only_new", &ExportOptions::onlyNew},
};

void saveExportOptions(const frmTest& window, QSettings& settings)
{
    const ExportOptions& options = window.exportOptions();
    // Each table entry is a pointer to member, so one loop writes every typed value and another
    // writes every tick.
    for (const auto& [key, value] : ExportOptionKeys)
        settings.setValue(QLatin1String(key), options.*value);
    for (const auto& [key, tick] : ExportOptionTicks)
        settings.setValue(QLatin1String(key), options.*tick);
}

void restoreExportOptions(frmTest& window, const QSettings& settings)
{
    ExportOptions options;
    // Missing keys read as empty strings and unticked boxes.
    for (const auto& [key, value] : ExportOptionKeys)
        options.*value = settings.value(QLatin1String(key)).toString();
    for (const auto& [key, tick] : ExportOptionTicks)
        options.*tick = settings.value(QLatin1String(key)).toBool();
    // A value the dialog would refuse (edited by hand, or a folder since removed) falls back to
    // its default, so the window never starts with options it could not have accepted.
    for (const ExportOptionProblem& problem : ReadExportOptions(options))
        (options.*problem.value).clear();
    ReadExportOptions(options);
    window.setExportOptions(options);
}

// A further group is one more line here.
constexpr RememberedGroup Groups[] = {
    {"login", saveLogin, restoreLogin},
    {"window", saveGeometry, restoreGeometry},
    {"listing", saveChoices, restoreChoices},
    {"export", saveExportOptions, restoreExportOptions},
};

QString defaultSettingsFile()
{
    // GenericConfigLocation is ~/.config on Linux, which gives
    // ~/.config/zorbel-extract/window.ini.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/zorbel-extract/window.ini");
}

} // namespace

// An empty settingsFile selects the default file; any other path is used as given.
WindowMemory::WindowMemory(frmTest& window, const QString& settingsFile)
    : m_window(window),
      m_settingsFile(settingsFile.isEmpty() ? defaultSettingsFile() : settingsFile)
{
}

void WindowMemory::restore()
{
    QSettings settings(m_settingsFile, QSettings::IniFormat);
    for (const RememberedGroup& group : Groups) {
        settings.beginGroup(QLatin1String(group.name));
        group.restore(m_window, settings);
        settings.endGroup();
    }
}

void WindowMemory::save() const
{
    QSettings settings(m_settingsFile, QSettings::IniFormat);
    for (const RememberedGroup& group : Groups) {
        settings.beginGroup(QLatin1String(group.name));
        group.save(m_window, settings);
        settings.endGroup();
    }
    // Writes the file before returning, rather than when settings goes out of scope.
    settings.sync();
}
