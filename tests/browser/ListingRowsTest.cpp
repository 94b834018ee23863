/*
 * These tests turn listing response texts into rows without any service. Setting the response text
 * on the browser's state parses it into the seven columns of a MemoryFileList. They cover the
 * array and key-object data forms, unusable and broken replies, the DigitKeys scan, size texts,
 * the row texts and whole size that ReadDriveEntry's entry gives, share flags and video-name
 * colouring. Parse errors come from ParseErrors(); the browser shows them as one desktop message
 * cut to 1024 characters, and the rows are emptied.
 */
#include "browser/ListingRows.h"

#include "CaseName.h"
#include "MemoryFileList.h"
#include "QStringPrinter.h"
#include "browser/DriveEntry.h"
#include "browser/FileBrowser.h"
#include "browser/SizeText.h"
#include "platform/RecordingDesktop.h"
#include "text/JSON.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

/** A browser that is never signed in: rows come from response texts set directly. */
class ListingRows : public ::testing::Test
{
protected:
    // Setting the text alone is enough to start a parse; no call to ParseListing is needed.
    void show(const char* response)
    {
        browser.state().setResponseText(QString::fromUtf8(response));
    }

    // Columns are numbered from 1 to ColumnCount, so this gives the row's texts in column order.
    QStringList row(int index) const
    {
        QStringList texts;
        for (int column = 1; column <= ColumnCount; ++column)
            texts.append(rows.text(index, static_cast<Column>(column)));
        return texts;
    }

    // The name column of every row, top to bottom.
    QStringList names() const
    {
        QStringList texts;
        for (int index = 0; index < rows.rowCount(); ++index)
            texts.append(rows.text(index, Column::Name));
        return texts;
    }

    // Messages the browser shows during a test are checked through desktop.messages.
    RecordingDesktop desktop;
    // Declared before browser because browser takes a reference to it in its initializer, and
    // members are built in declaration order.
    MemoryFileList rows;
    FileBrowser browser{rows};
};

// A folder entry (cid only) and a file entry (fid) give both row shapes; count arrives as text.
const char ListForm[] = R"({"data":[
    {"cid":"1001","n":"我的文档","t":1344257890,"sh":1,"category_file_count":3},
    {"fid":"20001","cid":"0","n":"a.txt","s":1536,"pc":"abc123","t":"2012-08-06 20:58","sh":0}
  ],"count":"2"})";

TEST_F(ListingRows, ListFormGivesOneRowPerEntry)
{
    show(ListForm);
    ASSERT_EQ(rows.rowCount(), 2);
    // The folder's name gets the marker, its size column shows category_file_count and its numeric
    // t is formatted. The file's 1536 bytes give "1.50K", its text t is kept as sent, its fifth
    // column reads "#size#name", and sh 1 and 0 become the two share texts.
    EXPECT_EQ(row(0), (QStringList{"■我的文档", "3", "", "2012-8-6 20:58:10", "", "1001", "是"}));
    EXPECT_EQ(row(1), (QStringList{"a.txt", "1.50K", "abc123", "2012-08-06 20:58", "#1536#a.txt",
                                   "20001", "否"}));
    EXPECT_EQ(browser.state().pageItemCount(), "2");
    EXPECT_EQ(browser.state().totalCount(), "2");
    EXPECT_FALSE(rows.isTicked(0));
    EXPECT_FALSE(rows.textColour(1, Column::Name).isValid());
}

TEST_F(ListingRows, KeyedFormFollowsTheKeysInTextOrder)
{
    // Rows follow the keys as they appear in the text (2, 0, 1), not numeric order, and line
    // breaks between a key and its object do not hide the key.
    show(R"({"data":{"2":{"fid":"3","n":"c"},"0":{"fid":"1","n":"a"},
                     "1":
                       {"fid":"2","n":"b"}},"count":3})");
    EXPECT_EQ(names(), (QStringList{"c", "a", "b"}));
    EXPECT_EQ(browser.state().pageItemCount(), "3");
    EXPECT_EQ(browser.state().totalCount(), "3");
}

TEST_F(ListingRows, KeyThatDataLacksGivesAnEmptyFolderRow)
{
    // DigitKeys also finds the nested key "9"; data has no member "9", so that key gives a row
    // with only the folder marker, no id and the not-shared text.
    show(R"({"data":{"0":{"fid":"1","n":"a"},"x":{"9":{"n":"inner"}}},"count":2})");
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.text(0, Column::Name), "a");
    EXPECT_EQ(rows.text(1, Column::Name), QString(FolderMarker));
    EXPECT_EQ(rows.text(1, Column::Id), "");
    EXPECT_EQ(rows.text(1, Column::Shared), "否");
}

TEST_F(ListingRows, ObjectDataWithoutDigitKeysIsReadInMemberOrder)
{
    // Without digit keys the object's members are read in the order written; an empty object gives
    // no rows and a total of 0.
    show(R"({"data":{"b":{"fid":"2","n":"second"},"a":{"fid":"1","n":"first"}},"count":2})");
    EXPECT_EQ(names(), (QStringList{"second", "first"}));
    show(R"({"data":{},"count":0})");
    EXPECT_EQ(rows.rowCount(), 0);
    EXPECT_EQ(browser.state().totalCount(), "0");
}

TEST_F(ListingRows, EmptyArrayGivesNoRowsAndTheCount)
{
    show(ListForm);
    // An empty array replaces the earlier rows rather than leaving them.
    show(R"({"data":[],"count":0})");
    EXPECT_EQ(rows.rowCount(), 0);
    EXPECT_EQ(browser.state().pageItemCount(), "0");
    EXPECT_EQ(browser.state().totalCount(), "0");
}

TEST_F(ListingRows, ParsingTwiceGivesTheSameRows)
{
    show(ListForm);
    const QStringList first = names();
    // A second parse of the same text replaces the rows instead of appending, so there are still
    // 2.
    browser.ParseListing();
    EXPECT_EQ(names(), first);
    EXPECT_EQ(rows.rowCount(), 2);
}

TEST_F(ListingRows, EveryParseAsksToUntickSelectAll)
{
    int unticks = 0;
    QObject::connect(&browser, &FileBrowser::selectAllUntickRequested, [&] { ++unticks; });
    show(ListForm);
    show("not json");
    browser.ParseListing();
    // Two shows and one ParseListing give three untick requests; the text that is not JSON counts
    // too.
    EXPECT_EQ(unticks, 3);
}

struct UnusableCase
{
    const char* name;
    const char* response;
};

void PrintTo(const UnusableCase& c, std::ostream* out)
{
    *out << c.name;
}

class UnusableListing : public ListingRows, public ::testing::WithParamInterface<UnusableCase>
{
};

// After ListForm, each unusable text clears the rows and sets the page count to "0", but the total
// stays at ListForm's "2" and no message appears.
TEST_P(UnusableListing, ShowsNothingAndKeepsTheTotal)
{
    show(ListForm);
    show(GetParam().response);
    EXPECT_EQ(rows.rowCount(), 0);
    EXPECT_EQ(browser.state().pageItemCount(), "0");
    EXPECT_EQ(browser.state().totalCount(), "2");
    EXPECT_TRUE(desktop.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Root, UnusableListing,
                         ::testing::Values(UnusableCase{"NotJson", "not json"},
                                           UnusableCase{"Empty", ""},
                                           UnusableCase{"NoData", R"({"count":7})"},
                                           UnusableCase{"NumberData", R"({"data":5,"count":7})"},
                                           UnusableCase{"ArrayRoot", R"([1,2])"}));

TEST_F(ListingRows, ParseErrorsAreShownAndNoRowsAdded)
{
    show(ListForm);
    // Two faults: a missing comma between entries and stray text after count.
    const QString broken = R"({"data":[{"fid":"1","n":"a"} {"fid":"2"}],"count":5 x})";
    browser.state().setResponseText(broken);
    const QString log = ParseErrors();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(rows.rowCount(), 0);
    // The page count is kept while the rows are emptied, so the two disagree after a broken parse.
    EXPECT_EQ(browser.state().pageItemCount(), "2"); // kept from the last good parse
    EXPECT_EQ(browser.state().totalCount(), "5");    // from the partial root
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages.first().title, "解析出错");
    EXPECT_EQ(desktop.messages.first().icon, Desktop::Icon::Information);
    EXPECT_EQ(desktop.messages.first().text, log);
}

// 2000 padding characters follow the bad value, pushing the quoted log past 1024 characters; the
// message shows only its first 1024.
TEST_F(ListingRows, LongParseLogIsCutToFitTheScreen)
{
    // the log quotes the text that follows a bad value
    const QString broken =
        QStringLiteral(R"({"data":[],"count":1,"bad":tru,"pad":"%1"})").arg(QString(2000, u'x'));
    browser.state().setResponseText(broken);
    const QString log = ParseErrors();
    ASSERT_GT(log.size(), 1024);
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages.first().text, log.left(1024));
}

TEST(DigitKeysTest, FindDigitKeyedObjectsAnywhere)
{
    // Only keys made of digits (or empty) that are followed directly by a colon and an object are
    // found, anywhere in the text. "4" has a space before its colon and is skipped, as are "a1",
    // an array value and a string value. The result here is "12", "3".
    EXPECT_EQ(DigitKeys(R"({"data":{"12":{},"3":
 {},"4" :{}}})"),
              (QStringList{"12", "3"}));
    EXPECT_EQ(DigitKeys(R"({"":{}})"), QStringList{""});
    EXPECT_TRUE(DigitKeys(R"({"a1":{},"1":[],"2":"{"})").isEmpty());
}

/** A file entry whose "s" member is `size`. */
DriveEntry FileOfSize(const JsonValue& size)
{
    // Only fid and s are set, so the size text depends on s alone.
    JsonObject entry;
    entry.insert(QStringLiteral("fid"), JsonValue::fromString(QStringLiteral("1")));
    entry.insert(QStringLiteral("s"), size);
    return ReadDriveEntry(JsonValue::fromObject(entry));
}

struct SizeCase
{
    // Used as the test label; for Bytes it is the decimal count.
    std::string label;
    JsonValue value;
    const char* text;
};

void PrintTo(const SizeCase& c, std::ostream* out)
{
    *out << c.label << " gives '" << c.text << "'";
}

class SizeTexts : public ::testing::TestWithParam<SizeCase>
{
};

// The unit is chosen before rounding to two decimals. 1152/1024 = 1.125 gives "1.13K", while
// 1048575/1024 ≈ 1023.999 stays in K and shows "1024.00K". 4509715660/1073741824 ≈ 4.2 gives
// "4.20G". Numeric text is read like a number, and 1e30 gives an empty text.
TEST_P(SizeTexts, ScaleByPowersOf1024)
{
    EXPECT_EQ(SizeText(FileOfSize(GetParam().value)), QString::fromLatin1(GetParam().text));
}

SizeCase Bytes(qint64 count, const char* text)
{
    return {std::to_string(count), JsonValue::fromInteger(count), text};
}

INSTANTIATE_TEST_SUITE_P(
    Table, SizeTexts,
    ::testing::Values(Bytes(0, "0B"), Bytes(1023, "1023B"), Bytes(1024, "1.00K"),
                      Bytes(1152, "1.13K"), Bytes(1536, "1.50K"), Bytes(1048575, "1024.00K"),
                      Bytes(1048576, "1.00M"), Bytes(1073741823, "1024.00M"),
                      Bytes(1073741824, "1.00G"), Bytes(4509715660, "4.20G"),
                      Bytes(1099511627775, "1024.00G"), Bytes(1099511627776, "1.00T"),
                      Bytes(3298534883328, "3.00T"), Bytes(1125899906842624, "1024.00T"),
                      Bytes(-1, "-1B"), SizeCase{"2048.0", JsonValue::fromDouble(2048.0), "2.00K"},
                      SizeCase{"1e30", JsonValue::fromDouble(1e30), ""},
                      SizeCase{"text 1536", JsonValue::fromString("1536"), "1.50K"},
                      SizeCase{"text 12", JsonValue::fromString("12"), "12B"}));

// wholeSize holds the size as a whole number when there is one, and is empty otherwise.
struct EntryCase
{
    const char* name;
    const char* entry; // one listing entry as JSON
    const char* row;   // its seven texts, joined by "|"
    std::optional<qint64> wholeSize;
};

class EntryRows : public ::testing::TestWithParam<EntryCase>
{
};

// Every value shows exactly as the service sent it, whatever its kind; the walk, the store key,
// the export files and `ls` are made from the same entry.
TEST_P(EntryRows, ShowWhatTheServiceSent)
{
    // A malformed case fails here, before any row text is compared.
    const std::optional<JsonValue> json = ParseJson(QString::fromUtf8(GetParam().entry));
    ASSERT_TRUE(json && ParseErrors().isEmpty());
    const DriveEntry entry = ReadDriveEntry(*json);
    EXPECT_EQ(RowTexts(entry), QString::fromUtf8(GetParam().row).split(u'|'));
    EXPECT_EQ(entry.wholeSize(), GetParam().wholeSize);
}

// Examples from the table: "2e3" is whole (2000) and shows 2000/1024 ≈ "1.95K"; 1023.5 shows as
// sent with no whole size. An empty or null fid makes a folder: the marker is added, size comes
// from category_file_count, the fifth column is empty and the seconds in t are formatted. A file
// named with the marker stays a file.
INSTANTIATE_TEST_SUITE_P(
    Table, EntryRows,
    ::testing::Values(
        EntryCase{"NoMembers", R"({"fid":"7"})", "|B|||##|7|否", {}},
        EntryCase{"SizeNull", R"({"fid":"1","n":"f","s":null})", "f|B|||##f|1|否", {}},
        EntryCase{"SizeWithBlanks", R"({"fid":"1","n":"b","s":" 0012 "})", "b|12B|||# 0012 #b|1|否",
                  12},
        EntryCase{"SizeNotANumber", R"({"fid":"1","n":"c","s":"abc"})", "c||||#abc#c|1|否", {}},
        EntryCase{
            "SizeFraction", R"({"fid":"1","n":"d","s":1023.5})", "d|1023.5B|||#1023.5#d|1|否", {}},
        EntryCase{"SizeExponent", R"({"fid":"1","n":"e","s":"2e3"})", "e|1.95K|||#2e3#e|1|否",
                  2000},
        EntryCase{"SizeTrue", R"({"fid":"1","n":"g","s":true})", "g||||#true#g|1|否", {}},
        EntryCase{"SizeObject", R"({"fid":"1","n":"h","s":{}})", "h||||##h|1|否", {}},
        EntryCase{"NumbersAsSent",
                  R"({"fid":2,"n":"i","t":1344257890,"s":"1e30","pc":7,"sh":"2"})",
                  "i||7|1344257890|#1e30#i|2|是",
                  {}},
        EntryCase{"FileNamedWithTheMarker",
                  R"({"fid":"3","n":"■j","s":-1,"category_file_count":4})", "■j|-1B|||#-1#■j|3|否",
                  -1},
        EntryCase{"EmptyFidIsAFolder",
                  R"({"fid":"","cid":"5","n":"x","pc":"z","s":9,"t":"1344257890"})",
                  "■x|||2012-8-6 20:58:10||5|否",
                  {}},
        EntryCase{
            "NullFidIsAFolder",
            R"({"fid":null,"cid":6,"n":"y","category_file_count":"12","t":1344257890,"sh":"true"})",
            "■y|12||2012-8-6 20:58:10||6|是", 12}),
    CaseName());

struct SharedCase
{
    // JSON text spliced into both entries; empty leaves the member out.
    const char* sh; // the member as JSON text; empty: missing
    const char* shown;
};

// Double quotes become single quotes, so string and bare values get different printed names.
void PrintTo(const SharedCase& c, std::ostream* out)
{
    *out << "sh "
         << (*c.sh ? QString::fromLatin1(c.sh).replace(u'"', u'\'').toStdString() : "missing");
}

class ShareFlags : public ListingRows, public ::testing::WithParamInterface<SharedCase>
{
};

TEST_P(ShareFlags, ShowYesForTruthValues)
{
    const QString sh = QString::fromLatin1(GetParam().sh);
    // The same sh member is put on a file entry and a folder entry, and both must show the same
    // text.
    const QString member = sh.isEmpty() ? QString() : QStringLiteral(R"(,"sh":)") + sh;
    browser.state().setResponseText(QStringLiteral(R"({"data":[{"fid":"1","n":"f")") + member +
                                    QStringLiteral("},{\"cid\":\"2\"") + member +
                                    QStringLiteral("}],\"count\":2}"));
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.text(0, Column::Shared), QString::fromUtf8(GetParam().shown));
    EXPECT_EQ(rows.text(1, Column::Shared), QString::fromUtf8(GetParam().shown));
}

// Yes for true, nonzero numbers (0.5 included), numeric text other than "0", and "true" in any
// case. No for false, 0, "0", null, a missing member, "yes" and "false".
INSTANTIATE_TEST_SUITE_P(Table, ShareFlags,
                         ::testing::Values(SharedCase{"true", "是"}, SharedCase{"1", "是"},
                                           SharedCase{R"("1")", "是"}, SharedCase{R"("2")", "是"},
                                           SharedCase{"0.5", "是"}, SharedCase{R"("true")", "是"},
                                           SharedCase{R"("TRUE")", "是"}, SharedCase{"false", "否"},
                                           SharedCase{"0", "否"}, SharedCase{R"("0")", "否"},
                                           SharedCase{"null", "否"}, SharedCase{"", "否"},
                                           SharedCase{R"("yes")", "否"},
                                           SharedCase{R"("false")", "否"}));

// Nine entries, including a folder named x.avi and a file named just "rm" with no dot.
const char VideoPage[] = R"({"data":[
    {"fid":"1","n":"a.rmvb"},{"fid":"2","n":"b.rm"},{"fid":"3","n":"c.mp4"},
    {"fid":"4","n":"d.AVI"},{"cid":"5","n":"x.avi"},{"fid":"6","n":"rm"},
    {"fid":"7","n":"e.wmv"},{"fid":"8","n":"f.mkv"},{"fid":"9","n":"g.flv"}],"count":9})";

// True for each row whose name column is exactly red.
QList<bool> Marked(const MemoryFileList& rows)
{
    QList<bool> red;
    for (int index = 0; index < rows.rowCount(); ++index)
        red.append(rows.textColour(index, Column::Name) == QColor(Qt::red));
    return red;
}

TEST_F(ListingRows, VideoMarkingColoursVideoNamesAfterEveryParse)
{
    browser.setVideoMarking(true);
    show(VideoPage);
    // Mixed-case d.AVI is not marked, but the folder x.avi is; a bare "rm" without a dot is not
    // marked.
    const QList<bool> videos{true, true, false, false, true, false, true, true, true};
    EXPECT_EQ(Marked(rows), videos);
    // Names that are not marked get no colour at all (an invalid QColor), and no other column of a
    // marked row is coloured.
    EXPECT_FALSE(rows.textColour(2, Column::Name).isValid()); // default colour
    for (int column = 2; column <= ColumnCount; ++column)
        EXPECT_FALSE(rows.textColour(0, static_cast<Column>(column)).isValid());
    // Marking is applied again after each parse, so reparsing keeps it.
    browser.ParseListing();
    EXPECT_EQ(Marked(rows), videos);
}

TEST_F(ListingRows, UntickingTurnsEveryNameBlack)
{
    show(VideoPage);
    EXPECT_EQ(Marked(rows), QList<bool>(9, false));
    browser.setVideoMarking(true);
    // Turning marking off paints every name black explicitly; after a later parse no name is red.
    browser.setVideoMarking(false);
    for (int index = 0; index < rows.rowCount(); ++index)
        EXPECT_EQ(rows.textColour(index, Column::Name), QColor(Qt::black)) << index;
    browser.ParseListing();
    EXPECT_EQ(Marked(rows), QList<bool>(9, false));
}

} // namespace
