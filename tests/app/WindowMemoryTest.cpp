/*
 * Checks what the window keeps between runs and how it treats a kept password. WindowMemory writes
 * the account, listing choices, size and export options to a settings file only when save() is
 * called, and restore() puts them into a fresh window without sending any request. Restore also
 * drops export options the dialog would refuse. The password and session cookie go to the
 * RecordingSecretStore, never the file, and a login with the tick off erases the kept password.
 * When the service ends a session, a kept password leads to one silent sign-in; without one, the
 * user is signed out and asked for the password.
 */
#include "app/WindowMemory.h"

#include "CaseName.h"
#include "WindowFixture.h"
#include "app/ExportOptionsDialog.h"
#include "browser/ListingRows.h"
#include "platform/RecordingSecretStore.h"
#include "service/KeptLogin.h"
#include "service/Session.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// The suite runs without a D-Bus session, so the window meets no keyring: the tick is off
// and says why, and a login keeps nothing and complains of nothing.
TEST_F(WindowFixture, WithoutKeyringTheTickIsDisabledAndSaysWhy)
{
    auto& remember = control<QAction>("CheckRememberPassword");
    EXPECT_FALSE(remember.isEnabled());
    EXPECT_FALSE(remember.isChecked());
    EXPECT_TRUE(remember.toolTip().startsWith(QStringLiteral("没有可用的系统密钥环")))
        << remember.toolTip().toStdString();
    logInAsDemo();
    EXPECT_TRUE(desktop.messages.isEmpty());
}

class KeptWindowTest : public WindowFixture
{
protected:
    // Made before the window, which asks the store whether it can keep secrets.
    RecordingSecretStore secrets;

    // Looks up one secret under the service's base URL and the demo account, so each kind can be
    // checked on its own.
    QString stored(SecretKind kind) const
    {
        return secrets.stored(service.baseUrl(), DemoService::account(), kind);
    }

    /** Logs in with "记住密码" ticked and makes choices other than the start-up ones. */
    void useTheWindow()
    {
        // Ticked before the login, so that this login is the one that keeps the password and the
        // cookie.
        control<QAction>("CheckRememberPassword").setChecked(true);
        logInAsDemo();
        control<QRadioButton>("Option2").setChecked(true);
        // Index 4, against the start-up index 2 checked after the third window is made.
        control<QComboBox>("Combo1").setCurrentIndex(4);
        control<QCheckBox>("CheckSubfolders").setChecked(true);
        // Only the 1000 by 700 size is checked after restore; the position is not.
        window->setGeometry(40, 50, 1000, 700);
        chooseExportOptions();
    }

    /** Takes export options other than the start-up ones through the options dialog. */
    void chooseExportOptions()
    {
        control<QAction>("CommandExportOptions").trigger();
        auto* dialog = window->findChild<ExportOptionsDialog*>();
        ASSERT_NE(dialog, nullptr);
        // Each pair is a line edit's object name in the dialog and the text typed into it.
        const std::pair<const char*, QString> fields[] = {
            {"IncludePatterns", QStringLiteral("*.mkv; 工作/**/*.pdf")},
            {"ExcludePatterns", QStringLiteral("临时/")},
            {"MinSize", QStringLiteral("700M")},
            {"MaxSize", QStringLiteral("4.5G")},
            {"ExportFolder", exportFolder.path()},
        };
        for (const auto& [name, text] : fields)
            dialog->findChild<QLineEdit*>(QLatin1String(name))->setText(text);
        for (const char* tick : {"KeepGoing", "OnlyNewFiles"})
            dialog->findChild<QCheckBox*>(QLatin1String(tick))->setChecked(true);
        // The options are read back from window->exportOptions() only after this Ok click, so the
        // tests rely on Ok applying them.
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }

    // Exists for the whole test, so the dialog can accept it as the export folder, unlike the
    // removed folder in the next test.
    QTemporaryDir exportFolder;
};

TEST_F(KeptWindowTest, RemembersAccountChoicesAndPlaceForTheNextWindowOnly)
{
    // The path comes from a throwaway WindowMemory; removing the file first stops a file left by
    // an earlier run from deciding the check below.
    const QString settingsFile = WindowMemory(*window).settingsFile();
    QFile::remove(settingsFile);
    useTheWindow();
    // Destroying a window without save() must not create the file.
    window.reset();
    EXPECT_FALSE(QFile::exists(settingsFile)) << "a window alone writes no settings";

    window = std::make_unique<frmTest>();
    useTheWindow();
    // Only this explicit save() writes the file that the third window restores.
    WindowMemory(*window).save();
    window.reset();
    // Clearing the cookie and the recorded traffic means the new window cannot reuse the old
    // session, and the final request check sees only its own requests.
    SetSessionCookie(QString());
    forgetTraffic();

    window = std::make_unique<frmTest>();
    EXPECT_EQ(control<QLineEdit>("user").text(), QString()) << "a new window starts empty";
    EXPECT_EQ(control<QComboBox>("Combo1").currentIndex(), 2);
    WindowMemory(*window).restore();

    EXPECT_EQ(control<QLineEdit>("user").text(), DemoService::account());
    EXPECT_EQ(control<QLineEdit>("pass").text(), DemoService::password());
    EXPECT_TRUE(control<QAction>("CheckRememberPassword").isChecked());
    EXPECT_TRUE(control<QRadioButton>("Option2").isChecked());
    // "3" follows from Option2 being selected; other tests see "30" for Option6 and "1" for
    // Option5.
    EXPECT_EQ(control<QLineEdit>("Text12").text(), QStringLiteral("3"));
    EXPECT_EQ(control<QComboBox>("Combo1").currentIndex(), 4);
    EXPECT_EQ(control<QLineEdit>("Text2").text(), QStringLiteral("file_size&asc=0"));
    EXPECT_TRUE(control<QCheckBox>("CheckSubfolders").isChecked());
    EXPECT_EQ(window->size(), QSize(1000, 700));
    const ExportOptions& options = window->exportOptions();
    EXPECT_EQ(options.includePatterns, QStringLiteral("*.mkv; 工作/**/*.pdf"));
    EXPECT_EQ(options.folder, exportFolder.path());
    EXPECT_TRUE(options.keepGoing);
    EXPECT_TRUE(options.onlyNew);
    // "700M" is read as binary megabytes: 700 × 1048576 = 734003200 bytes.
    EXPECT_EQ(options.filter.minSize, 700 * 1024 * 1024);
    // The tooltip lists every active filter in the order include, exclude, at least, at most, only
    // new.
    EXPECT_EQ(control<QAction>("CommandExportOptions").toolTip(),
              QStringLiteral("已筛选：只导出 *.mkv; 工作/**/*.pdf；不导出 临时/；至少 700M；至多 "
                             "4.5G；只导出新文件"));
    EXPECT_TRUE(service.requests().isEmpty()) << "no request goes out by itself";

    QFile file(settingsFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray settings = file.readAll();
    EXPECT_TRUE(settings.contains("account=demo")) << settings.constData();
    // The password may be kept only in the secret store, never in the plain settings file.
    EXPECT_FALSE(settings.contains(DemoService::password().toUtf8()));
    EXPECT_FALSE(settings.contains("OOFA"));
}

// A hand-edited file, or a folder removed since: what the options dialog would refuse is dropped
// to its default, the rest is kept.
TEST_F(KeptWindowTest, DropsRememberedExportOptionsItCannotUse)
{
    QTemporaryDir goneFolder;
    // Removing the directory leaves goneFolder.path() naming a folder that no longer exists.
    goneFolder.remove();
    QFile file(WindowMemory(*window).settingsFile());
    // The settings directory may not exist yet in a fresh environment.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The include pattern and the 1G maximum are usable; the unbalanced bracket in the exclude
    // pattern, the unknown size unit and the missing folder are not.
    file.write("[export]\ninclude=*.mkv\nexclude=年[度\nmin_size=700 parsecs\n"
               "max_size=1G\nfolder=" +
               goneFolder.path().toUtf8() + "\nkeep_going=true\n");
    file.close();

    WindowMemory(*window).restore();

    const ExportOptions& options = window->exportOptions();
    EXPECT_EQ(options.includePatterns, QStringLiteral("*.mkv"));
    EXPECT_EQ(options.excludePatterns, QString());
    EXPECT_TRUE(options.filter.excludes.isEmpty());
    EXPECT_EQ(options.minSize, QString());
    EXPECT_EQ(options.filter.minSize, std::nullopt);
    // 1G is read as 1 << 30 = 1073741824 bytes.
    EXPECT_EQ(options.filter.maxSize, qint64(1) << 30);
    EXPECT_EQ(options.folder, QString()) << "the working folder";
    EXPECT_TRUE(options.keepGoing);
    // Only the filters that survived appear; the dropped exclude pattern and minimum leave no
    // trace.
    EXPECT_EQ(control<QAction>("CommandExportOptions").toolTip(),
              QStringLiteral("已筛选：只导出 *.mkv；至多 1G"));
}

TEST_F(KeptWindowTest, UntickedLoginRemovesAKeptPassword)
{
    control<QAction>("CheckRememberPassword").setChecked(true);
    logInAsDemo();
    // A ticked login keeps both secrets under the account.
    EXPECT_EQ(stored(SecretKind::Password), DemoService::password());
    EXPECT_EQ(stored(SecretKind::SessionCookie), SessionCookie());

    control<QAction>("CheckRememberPassword").setChecked(false);
    logInAsDemo();
    // The cookie is not checked here; only the password must be gone after an unticked login.
    EXPECT_EQ(stored(SecretKind::Password), QString());
}

struct EndedCase
{
    // Labels the instance in the test's name.
    const char* name;
    // Sets the "记住密码" tick before the login.
    bool keptPassword;
};

class WindowEndedSessionTest : public KeptWindowTest,
                               public ::testing::WithParamInterface<EndedCase>
{
};

// The service ends the session under a listing: with a kept password the window signs in again
// once, silently, and lists; without one it is signed out and asks for the password.
TEST_P(WindowEndedSessionTest, RenewsSilentlyOrSignsOut)
{
    control<QAction>("CheckRememberPassword").setChecked(GetParam().keptPassword);
    logInAsDemo();
    DemoService::Fault ended;
    // With times set to 1, only one Files request meets the ended session, so the listing after a
    // renewed sign-in succeeds.
    ended.endSession = true;
    ended.times = 1;
    service.setFault(DemoService::Endpoint::Files, ended);
    // Forgotten so that the Login count below covers only sign-ins caused by the ended session.
    forgetTraffic();

    enterFolder(QStringLiteral("我的文档"));

    const qsizetype signIns = service.requestTargets({DemoService::Endpoint::Login}).size();
    if (GetParam().keptPassword) {
        EXPECT_EQ(signIns, 1);
        EXPECT_TRUE(desktop.messages.isEmpty());
        EXPECT_TRUE(rowNames().contains(FolderMarker + QStringLiteral("工作")));
        EXPECT_FALSE(SessionCookie().isEmpty());
    } else {
        EXPECT_EQ(signIns, 0);
        ASSERT_EQ(desktop.messages.size(), 1);
        EXPECT_EQ(desktop.messages.first().text, QStringLiteral("登录已失效，请重新登录"));
        EXPECT_TRUE(SessionCookie().isEmpty());
        // Focus lands on the password field, ready for the user to type it again.
        EXPECT_EQ(window->focusWidget(), &control<QLineEdit>("pass"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowEndedSessionTest,
                         ::testing::Values(EndedCase{"KeptPassword", true},
                                           EndedCase{"NoPassword", false}),
                         CaseName());

} // namespace
