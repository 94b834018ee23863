/*
 * Runs the program's command-line export of the large demo drive twice: once directly and once
 * through a FaultProxy seeded by the test parameter. The faulty run must either match the clean
 * run's files exactly or write nothing and report one error.
 */
#include "DemoDrive.h"
#include "DemoService.h"
#include "FaultProxy.h"
#include "FolderBytes.h"
#include "ProgramRun.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class ProgramFaultsTest : public ::testing::TestWithParam<std::uint32_t>
{
protected:
    // Makes a recursive, refreshed export of the root for account demo into out/<name>, supplying
    // the demo password.
    ProgramRun exportDrive(const QString& serviceBase, const QString& name)
    {
        return RunProgram({"export", "/", "--recursive", "--refresh", "--account=demo",
                           "--service=" + serviceBase, "--out=" + out.filePath(name)},
                          DemoService::password());
    }

    QTemporaryDir out;
};

// Through 8 % of dropped, reset, cut, stalled and refused answers, the export of the large
// drive writes what a clean run writes, or writes nothing and says why in one message.
TEST_P(ProgramFaultsTest, WritesWhatACleanRunWritesOrNothingAndSaysWhy)
{
    DemoService service(DemoDrive::large());
    ASSERT_TRUE(service.start());
    const ProgramRun clean = exportDrive(service.baseUrl(), "clean");
    ASSERT_EQ(clean.exitCode, 0) << clean.err.constData();
    const QMap<QString, QByteArray> expected = FolderBytes(out.filePath("clean"));
    // A clean export yields three files, which is the baseline for the faulty run.
    ASSERT_EQ(expected.size(), 3);

    // 8 % of requests meet a fault from the default set, with stalls held for 1 s.
    const FaultProxy proxy(service.port(), {.share = 0.08, .seed = GetParam(), .stall = 1s});
    const ProgramRun faulty = exportDrive(proxy.baseUrl(), "faulty");
    // More than half the file count passes clean, so faults do not swamp the run.
    EXPECT_GT(proxy.count(ProxyFault::None), DemoDriveIds::LargeDriveFileCount / 2);
    if (faulty.exitCode == 0) {
        EXPECT_EQ(FolderBytes(out.filePath("faulty")), expected);
        return;
    }
    // A failed run must not even create its output folder.
    EXPECT_FALSE(QFileInfo::exists(out.filePath("faulty")));
    EXPECT_EQ(faulty.err.count("zorbel-extract: "), 1) << faulty.err.constData();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ProgramFaultsTest, ::testing::Values(1u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

} // namespace
