#include "MemoryFileList.h"
#include "QStringPrinter.h"
#include "browser/DriveEntry.h"
#include "browser/FileBrowser.h"
#include "browser/ListingRows.h"
#include "service/qita.h"

#include <QDateTime>
#include <gtest/gtest.h>

// Folder times are the wall clock at UTC+8 whatever the machine's zone. These
// tests are registered once per TZ; the zone is the suffix of their names.

namespace {

QString FolderTime(const QString& tMember)
{
    MemoryFileList rows;
    FileBrowser browser(rows);
    browser.state().setResponseText(QStringLiteral(R"({"data":[{"cid":"1","n":"f")") + tMember +
                                    QStringLiteral("}],\"count\":1}"));
    EXPECT_EQ(rows.rowCount(), 1);
    return rows.rowCount() == 1 ? rows.text(0, Column::Time) : QString();
}

struct TimeCase
{
    const char* name;
    const char* tMember; // the "t" member as the listing sends it; empty: missing
    const char* shown;   // empty: the current local date and time
};

void PrintTo(const TimeCase& c, std::ostream* out)
{
    *out << c.name;
}

class FolderTimes : public ::testing::TestWithParam<TimeCase>
{
};

TEST_P(FolderTimes, ShowTheWallClockAtUtcPlus8)
{
    const QString member = QString::fromLatin1(GetParam().tMember);
    const QString expected = QString::fromLatin1(GetParam().shown);
    if (!expected.isEmpty()) {
        EXPECT_EQ(FolderTime(member), expected);
        return;
    }
    const QString before = DateTimeText(QDateTime::currentDateTime());
    const QString shown = FolderTime(member);
    const QString after = DateTimeText(QDateTime::currentDateTime());
    EXPECT_TRUE(shown == before || shown == after) << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, FolderTimes,
    ::testing::Values(TimeCase{"Evening", R"(,"t":1344257890)", "2012-8-6 20:58:10"},
                      TimeCase{"AsText", R"(,"t":"1344257890")", "2012-8-6 20:58:10"},
                      TimeCase{"Missing", "", ""}, TimeCase{"NotANumber", R"(,"t":"soon")", ""}));

struct IsoCase
{
    const char* name;
    bool folder;
    const char* sent; // the "t" member's text
    const char* iso;  // empty: none
};

void PrintTo(const IsoCase& c, std::ostream* out)
{
    *out << c.name;
}

class IsoTimes : public ::testing::TestWithParam<IsoCase>
{
};

// Whatever form the service sent, one form on its clock, whatever the machine's zone.
TEST_P(IsoTimes, AreOneFormAtUtcPlus8)
{
    DriveEntry entry;
    entry.isFolder = GetParam().folder;
    entry.time = QString::fromUtf8(GetParam().sent);
    EXPECT_EQ(IsoTimeText(entry), QString::fromUtf8(GetParam().iso));
}

INSTANTIATE_TEST_SUITE_P(
    Table, IsoTimes,
    ::testing::Values(
        IsoCase{"DateAlone", false, "2013-1-1", "2013-01-01T00:00:00+08:00"},
        IsoCase{"SecondsNoZeros", false, "2012-7-1 9:00:00", "2012-07-01T09:00:00+08:00"},
        IsoCase{"Minutes", false, "2012-08-03 12:34", "2012-08-03T12:34:00+08:00"},
        IsoCase{"NoSuchDay", false, "2012-2-30", "2012-2-30"},
        IsoCase{"OtherText", false, "yesterday", "yesterday"}, IsoCase{"FileEmpty", false, "", ""},
        IsoCase{"FolderSeconds", true, "1344257890", "2012-08-06T20:58:10+08:00"},
        IsoCase{"FolderAcrossMidnight", true, "1356969600", "2013-01-01T00:00:00+08:00"},
        IsoCase{"FolderNotANumber", true, "soon", ""},
        IsoCase{"FolderFarBeyond", true, "1e300", ""}));

} // namespace
