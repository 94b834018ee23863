/*
 * Drives the main window in tests the way a user would. SetUp builds a fresh frmTest once the demo
 * service fixture is ready. The helpers find widgets by object name through control, type into the
 * sign-in fields and double-click folder rows. The navigation helpers build on one another:
 * signInAndEnter calls logInAsDemo, then enterFolder for each name in the order given, and finally
 * forgetTraffic.
 */
#include "WindowFixture.h"

#include "browser/ListingRows.h"
#include "service/Session.h"
#include "tour/WidgetDriver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

void WindowFixture::SetUp()
{
    DemoServiceFixture::SetUp();
    // If the service setup failed fatally, window stays null, so the subclasses' SetUp checks
    // HasFatalFailure before showing it.
    if (HasFatalFailure())
        return;
    window = std::make_unique<frmTest>();
}

void WindowFixture::resizeClientArea(const QSize& size)
{
    // Adds the frame around the client area to the wanted size. For example, a 940x640 window with
    // a 928x607 client area and a 1400x900 request gives a 1412x933 window.
    window->resize(size + window->size() - clientArea().size());
}

void WindowFixture::logIn(const QString& account, const QString& password)
{
    control<QLineEdit>("user").setText(account);
    control<QLineEdit>("pass").setText(password);
    control<QPushButton>("Command11").click();
}

void WindowFixture::logInAsDemo()
{
    logIn(DemoService::account(), DemoService::password());
    ASSERT_FALSE(SessionCookie().isEmpty());
    ASSERT_GT(control<QTreeWidget>("ListView1").topLevelItemCount(), 0);
}

void WindowFixture::enterFolder(const QString& name)
{
    auto& list = control<QTreeWidget>("ListView1");
    // Folder rows carry FolderMarker before the name, so an exact match on column 0 finds only
    // folders, never a file of the same name.
    const QList<QTreeWidgetItem*> rows = list.findItems(FolderMarker + name, Qt::MatchExactly, 0);
    ASSERT_EQ(rows.size(), 1) << "no folder row " << name.toStdString();
    DoubleClickRow(list, rows.first());
}

void WindowFixture::signInAndEnter(std::initializer_list<const char*> folders)
{
    logInAsDemo();
    for (const char* folder : folders)
        enterFolder(QString::fromUtf8(folder));
    // Clears the traffic of the sign-in and the folder steps, so that listingTargets and
    // downloadTargets count only what the test does next.
    forgetTraffic();
}

void WindowFixture::showLaidOut()
{
    window->show();
    resizeClientArea({928, 607});
}

void WindowFixture::showActive()
{
    showLaidOut();
    window->activateWindow();
    // Keys sent with QTest reach the window only once it is active, so this waits for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

QTreeWidget& WindowFixture::list() const
{
    return control<QTreeWidget>("ListView1");
}

QString WindowFixture::text(const char* field) const
{
    return control<QLineEdit>(field).text();
}

QStringList WindowFixture::rowNames() const
{
    QStringList names;
    const auto& list = control<QTreeWidget>("ListView1");
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        names.append(list.topLevelItem(row)->text(0));
    return names;
}

QTreeWidgetItem* WindowFixture::rowOfFile(const char* fid) const
{
    const auto& list = control<QTreeWidget>("ListView1");
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        if (list.topLevelItem(row)->text(ColumnIndex(Column::Id)) == QLatin1String(fid))
            return list.topLevelItem(row);
    }
    // qFatal aborts the run, so callers never receive a null row.
    qFatal("no row for file %s", fid);
}
