/*
 * Tests that a slow server request does not freeze the window and that the user can end it. During
 * a request the window shows a busy cursor and still paints. After at least one second a wait
 * dialog appears; pressing Cancel or Escape ends the request long before the server would answer,
 * with no error message. Each case then checks what the cancelled listing, login, row click or
 * export leaves behind.
 */
#include "CaseName.h"
#include "DemoDrive.h"
#include "WindowFixture.h"
#include "WorkingFolder.h"
#include "service/Session.h"
#include "tour/WidgetDriver.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <chrono>
#include <functional>

using namespace std::chrono_literals;

namespace {

/** Counts the paint events that reach one widget. */
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        // Returning false lets every event go on to the widget.
        return false;
    }
};

using WindowWaitTest = WindowFixture;

TEST_F(WindowWaitTest, WindowPaintsWithABusyCursorWhileARequestRuns)
{
    logInAsDemo();
    window->show();
    DemoService::Fault slow;
    // Long enough for both timers to fire while the click is still waiting for the answer.
    slow.delay = 800ms;
    service.setFault(DemoService::Endpoint::Files, slow);
    forgetTraffic();

    PaintCounter counter(*window);
    bool busyDuringRequest = false;
    int paintsDuringRequest = 0;
    // The timers can fire only because the request keeps the event loop running until the click
    // returns.
    QTimer::singleShot(100ms, window.get(), [&] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        busyDuringRequest = cursor && cursor->shape() == Qt::BusyCursor;
        // Asks for a repaint, so the paint count at 400 ms shows whether painting still happens
        // during the request.
        window->update();
    });
    QTimer::singleShot(400ms, window.get(), [&] { paintsDuringRequest = counter.paints; });

    control<QPushButton>("Command3").click();

    EXPECT_EQ(listingTargets().size(), 1);
    EXPECT_TRUE(busyDuringRequest);
    EXPECT_GT(paintsDuringRequest, 0);
    // The busy cursor is removed once the request ends.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Finds the wait dialog only while it is visible, so a hidden or closed dialog counts as none.
QProgressDialog* ShownWaitDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("WaitDialog") && widget->isVisible())
            return qobject_cast<QProgressDialog*>(widget);
    }
    return nullptr;
}

/** Signed in and shown; the service answers one endpoint only after a long delay. */
class EndedWaitTest : public WindowFixture
{
public:
    using WindowFixture::control;
    using WindowFixture::desktop;
    using WindowFixture::list;

    // Shows the window before signing in, so the wait dialog has a window to belong to.
    void SetUp() override
    {
        WindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        window->show();
        signInAndEnter({DemoDriveIds::MoviesName});
    }
    QTreeWidgetItem* firstFilm() const { return rowOfFile(DemoDriveIds::UnicomFirstFile); }

    // Lets the export case check that nothing was written to this folder.
    WorkingFolder folder;
};

/** Far beyond what the user waits for before the prompt is used. */
constexpr auto LongDelay = 30s;

struct EndedWaitCase
{
    std::string name;
    DemoService::Endpoint slowEndpoint;
    std::function<void(EndedWaitTest&)> start;             // sends the slow request
    std::function<void(QProgressDialog&)> end;             // the user ends the wait
    std::function<void(const EndedWaitTest&)> failurePath; // what the caller's failure leaves
};

void PrintTo(const EndedWaitCase& waitCase, std::ostream* out)
{
    *out << waitCase.name;
}

// The dialog's only push button is its Cancel button.
const auto pressCancel = [](QProgressDialog& dialog) { dialog.findChild<QPushButton*>()->click(); };
const auto pressEscape = [](QProgressDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); };

const EndedWaitCase endedWaitCases[] = {
    {"ListingByCancel", DemoService::Endpoint::Files,
     [](EndedWaitTest& t) { t.control<QPushButton>("Command3").click(); }, pressCancel,
     [](const EndedWaitTest& t) {
         // Sixteen rows of the films folder stay after the cancelled listing.
         EXPECT_EQ(t.list().topLevelItemCount(), 16); // rows kept
     }},
    {"LoginByEscape", DemoService::Endpoint::Login,
     [](EndedWaitTest& t) { t.control<QPushButton>("Command11").click(); }, pressEscape,
     [](const EndedWaitTest& t) {
         EXPECT_TRUE(SessionCookie().isEmpty()); // a failed login request signs out
         EXPECT_EQ(t.list().topLevelItemCount(), 0);
     }},
    {"RowClickByCancel", DemoService::Endpoint::DownloadPage,
     [](EndedWaitTest& t) { ClickRow(t.list(), t.firstFilm()); }, pressCancel,
     [](const EndedWaitTest& t) {
         // A cancelled fetch leaves the cell unresolved, still starting with '#', and Text11
         // empty.
         EXPECT_TRUE(t.firstFilm()->text(4).startsWith(u'#'));
         EXPECT_TRUE(t.control<QLineEdit>("Text11").text().isEmpty());
     }},
    {"OneRowExportByEscape", DemoService::Endpoint::DownloadPage,
     [](EndedWaitTest& t) {
         t.firstFilm()->setCheckState(0, Qt::Checked);
         t.control<QPushButton>("Command16").click();
     },
     pressEscape, [](const EndedWaitTest& t) { EXPECT_TRUE(QDir(t.folder.path()).isEmpty()); }},
};

class EndedWaitByCaseTest : public EndedWaitTest,
                            public ::testing::WithParamInterface<EndedWaitCase>
{
};

TEST_P(EndedWaitByCaseTest, PromptAppearsAfterASecondAndEndsTheRequestLongBeforeItsAnswer)
{
    const EndedWaitCase& waitCase = GetParam();
    DemoService::Fault slow;
    slow.delay = LongDelay;
    service.setFault(waitCase.slowEndpoint, slow);

    QElapsedTimer clock;
    qint64 promptSeenAt = -1;
    QTimer watcher;
    // Polls every 50 ms while start() waits inside its own event loop, and acts only on the first
    // sighting of the dialog.
    QObject::connect(&watcher, &QTimer::timeout, window.get(), [&] {
        QProgressDialog* dialog = ShownWaitDialog();
        if (!dialog || promptSeenAt >= 0)
            return;
        promptSeenAt = clock.elapsed();
        EXPECT_EQ(dialog->labelText(), QStringLiteral("正在等待服务器…"));
        EXPECT_EQ(dialog->windowTitle(), window->windowTitle());
        waitCase.end(*dialog);
    });
    watcher.start(50ms);
    clock.start();

    waitCase.start(*this);

    const qint64 took = clock.elapsed();
    watcher.stop();
    // The prompt must not appear before 1000 ms.
    EXPECT_GE(promptSeenAt, 1000); // never before a second
    // Half of LongDelay, 15000 ms, is the limit, so waiting out the server's answer would fail the
    // test.
    EXPECT_LT(took, std::chrono::milliseconds(LongDelay).count() / 2);
    EXPECT_EQ(ShownWaitDialog(), nullptr);
    // Ending the wait yourself is not an error, so no message box appears.
    EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messages.value(0).text.toStdString();
    waitCase.failurePath(*this);
}

INSTANTIATE_TEST_SUITE_P(Waits, EndedWaitByCaseTest, ::testing::ValuesIn(endedWaitCases),
                         CaseName());

} // namespace
