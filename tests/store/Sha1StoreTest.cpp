/*
 * Tests of Sha1Store, which keeps SHA1 values per origin under a key of pick code and size, in an
 * SQLite file at Sha1StorePath. The tests open stores in scopes, because what one store remembered
 * is read back by a later one, and they count the messages the store shows through
 * RecordingDesktop. They cover the lookup rules and owner-only permissions. They also cover how a
 * corrupt file is moved aside for a fresh one, and how the store is given up when the disk is
 * read-only or full, the schema is newer or the folder is a file.
 */
#include "store/Sha1Store.h"

#include "QStringPrinter.h"
#include "ScopedEnvironment.h"
#include "SmallDisk.h"
#include "SqliteValue.h"
#include "platform/RecordingDesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

const QString Origin = QStringLiteral("http://127.0.0.1:8123");
const QString Sha1A = QStringLiteral("0123456789ABCDEF0123456789ABCDEF01234567");
const QString Sha1B = QStringLiteral("89ABCDEF0123456789ABCDEF0123456789ABCDEF");

struct LookUpCase
{
    const char* name;
    QString origin;
    StoreKey key;
    // lookUp returns a map by pick code, so value() gives an empty string for any key that was not
    // found.
    QString expected; // empty: not found
};

// What one store kept, read back by a later one: only for its origin, pick code and size.
TEST(Sha1StoreTest, FindsWhatAnEarlierStoreKeptForTheSameFileOnly)
{
    RecordingDesktop desktop;
    {
        Sha1Store store(Origin);
        store.remember({QStringLiteral("pcA"), 1024}, Sha1A);
        store.remember({QStringLiteral("pcB"), 0}, Sha1A);
        store.remember({QStringLiteral("pcB"), 0}, Sha1B); // a refresh replaces
    }
    const LookUpCase cases[] = {
        {"same file", Origin, {QStringLiteral("pcA"), 1024}, Sha1A},
        {"replaced", Origin, {QStringLiteral("pcB"), 0}, Sha1B},
        {"other size", Origin, {QStringLiteral("pcA"), 1025}, QString()},
        {"other service",
         QStringLiteral("https://zorbel.example"),
         {QStringLiteral("pcA"), 1024},
         QString()},
        {"unknown pick code", Origin, {QStringLiteral("pcC"), 1024}, QString()},
    };
    for (const LookUpCase& c : cases) {
        Sha1Store store(c.origin);
        // Each case opens its own store, so the origin decides which entries it can see; a
        // different size or origin finds nothing.
        EXPECT_EQ(store.lookUp({c.key}).value(c.key.pickCode), c.expected) << c.name;
    }
    EXPECT_TRUE(desktop.messages.isEmpty());
}

// The folder is the owner's alone, and so are the database and its WAL files.
TEST(Sha1StoreTest, KeepsItsFilesOwnerOnly)
{
    Sha1Store store(Origin);
    store.remember({QStringLiteral("pcA"), 1}, Sha1A);
    // Flushes so that the database and its -wal and -shm files exist before their permissions are
    // read.
    store.flush();
    const QString path = Sha1StorePath();
    EXPECT_TRUE(path.startsWith(qEnvironmentVariable("XDG_CACHE_HOME") + "/zorbel-extract/"));
    // Qt's permission flags are hex digits: 0x0777 keeps the user, group and other bits, and
    // 0x0700 is read, write and execute for the user alone.
    EXPECT_EQ(QFileInfo(QFileInfo(path).path()).permissions() & 0x0777,
              QFileDevice::Permissions(0x0700));
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        ASSERT_TRUE(QFile::exists(path + suffix)) << suffix.toStdString();
        EXPECT_EQ(QFileInfo(path + suffix).permissions() & 0x0777, QFileDevice::Permissions(0x0600))
            << suffix.toStdString();
    }
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void setUserVersion(const QString& path, int version)
{
    // A store is opened once to create the file, then the version is set through a separate
    // connection.
    Sha1Store(Origin).lookUp({{QStringLiteral("pcA"), 1}}); // makes the file
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    const QByteArray sql = "PRAGMA user_version=" + QByteArray::number(version);
    EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One value of a query on the store file, read beside the store.
QString storeQuery(const char* sql)
{
    return SqliteValue(Sha1StorePath(), sql);
}

// Many SHA1s, so that the table spans pages beyond the first.
void rememberMany(Sha1Store& store, int count)
{
    // Each entry gets its own pick code and a size equal to its index, so no entry replaces
    // another.
    for (int i = 0; i < count; ++i)
        store.remember({QStringLiteral("pc%1").arg(i), i}, Sha1A);
    store.flush();
}

// A way to spoil the store file at `path` before a test.
struct SpoilCase
{
    const char* name;
    std::function<void(const QString& path)> spoil;
};

class CorruptStoreTest : public ::testing::TestWithParam<SpoilCase>
{
};

// A file SQLite cannot read as a store is moved aside as it was and a fresh store takes its place
// at once, keeping what the operation finds; one message names both files.
TEST_P(CorruptStoreTest, IsMovedAsideAndAFreshOneUsed)
{
    const QString path = Sha1StorePath();
    GetParam().spoil(path);
    // The spoilt bytes are kept to show that the file moved aside is exactly what was there.
    const QByteArray spoilt = bytesOf(path);
    RecordingDesktop desktop;
    {
        Sha1Store store(Origin);
        // The spoilt file yields nothing, yet the same store goes on to remember into the fresh
        // file it created.
        EXPECT_TRUE(store.lookUp({{QStringLiteral("pc1"), 1}}).isEmpty());
        store.remember({QStringLiteral("pcB"), 2}, Sha1B);
    }
    EXPECT_EQ(Sha1Store(Origin).lookUp({{QStringLiteral("pcB"), 2}}).value("pcB"), Sha1B);
    // The new file passes SQLite's own integrity check, read through a separate read-only
    // connection.
    EXPECT_EQ(storeQuery("PRAGMA integrity_check"), "ok");

    const QDir folder = QFileInfo(path).dir();
    const QStringList aside =
        folder.entryList({QStringLiteral("sha1s.sqlite.corrupt-*")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1) << aside.join(u' ').toStdString();
    // The copy moved aside is named after the store file, with a suffix of eight digits, a dash
    // and six digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^sha1s\\.sqlite\\.corrupt-\\d{8}-\\d{6}$"))
                    .match(aside.first())
                    .hasMatch())
        << aside.first().toStdString();
    EXPECT_EQ(bytesOf(folder.filePath(aside.first())), spoilt);
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages.first().text,
              QStringLiteral("SHA1 存储“%1”已损坏，已移到“%2”，并建立了新的存储。")
                  .arg(QDir::toNativeSeparators(path),
                       QDir::toNativeSeparators(folder.filePath(aside.first()))));
}

INSTANTIATE_TEST_SUITE_P(
    Spoilt, CorruptStoreTest,
    ::testing::Values(SpoilCase{"NotADatabase",
                                [](const QString& path) {
                                    // A page of filler bytes followed by text, so the file does
                                    // not begin with SQLite's header.
                                    writeFile(path, QByteArray(4096, '\x5a') + "not a database");
                                }},
                      SpoilCase{"DamagedPages",
                                [](const QString& path) {
                                    {
                                        Sha1Store store(Origin);
                                        // 400 entries make the table span pages beyond the first,
                                        // so overwriting everything after the first 4096 bytes
                                        // hits real data.
                                        rememberMany(store, 400);
                                    }
                                    QFile file(path);
                                    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                                    // Every page after the header's.
                                    file.seek(4096);
                                    file.write(QByteArray(file.size() - 4096, '\x5a'));
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

struct PlaceCase
{
    const char* name;
    bool readOnly; // else full
    QString says;
};

class StorePlaceTest : public ::testing::TestWithParam<PlaceCase>
{
};

// A store on a read-only or full disk says which, once, and the operation goes on without it;
// the file keeps what it held, sound.
TEST_P(StorePlaceTest, SaysWhatIsWrongOnceAndKeepsTheFileSound)
{
    // A 256 KiB tmpfs; when the mount is refused, the test skips.
    SmallDisk disk(256);
    if (!disk.problem().isEmpty())
        GTEST_SKIP() << disk.problem().toStdString();
    // Points the cache folder at the small disk before the path is computed, so the store file
    // lands on it.
    const ScopedEnvironment cache("XDG_CACHE_HOME", QFile::encodeName(disk.path()));
    const QString path = Sha1StorePath();
    {
        Sha1Store store(Origin);
        store.remember({QStringLiteral("pcA"), 1}, Sha1A);
    }
    const QByteArray before = bytesOf(path);
    if (GetParam().readOnly)
        ASSERT_TRUE(disk.makeReadOnly());
    else
        disk.fill();

    RecordingDesktop desktop;
    // Two stores in turn show that the warning is given once in all, not once per store.
    for (int opening = 0; opening < 2; ++opening) {
        Sha1Store store(Origin);
        // Writes 2000 entries so that the store has to reach the disk.
        rememberMany(store, 2000);
        store.lookUp({{QStringLiteral("pcA"), 1}});
    }
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(
        desktop.messages.first().text,
        QStringLiteral("SHA1 存储“%1”无法使用（%2），本次不读取也不保存已知的 SHA1，其余照常进行。")
            .arg(QDir::toNativeSeparators(path),
                 QString(GetParam().says).replace("%1", disk.path())));

    if (GetParam().readOnly) {
        // A read-only disk leaves the file byte for byte as it was.
        EXPECT_EQ(bytesOf(path), before);
        return;
    }
    // Space is given back before checking that the file is sound and still holds the SHA1 stored
    // first.
    disk.unfill();
    EXPECT_EQ(storeQuery("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(Sha1Store(Origin).lookUp({{QStringLiteral("pcA"), 1}}).value("pcA"), Sha1A);
}

INSTANTIATE_TEST_SUITE_P(
    Disks, StorePlaceTest,
    ::testing::Values(PlaceCase{"ReadOnly", true,
                                QStringLiteral("缓存文件夹 %1/zorbel-extract 是只读的")},
                      PlaceCase{"Full", false, QStringLiteral("磁盘已满")}),
    [](const auto& info) { return std::string(info.param.name); });

class UnusableStoreTest : public ::testing::TestWithParam<SpoilCase>
{
};

// A store that cannot be used says so once, finds nothing, keeps nothing and leaves the file
// as it was.
TEST_P(UnusableStoreTest, WarnsOnceAndGoesOnWithoutIt)
{
    const QString path = Sha1StorePath();
    GetParam().spoil(path);
    QFile before(path);
    // A missing file reads as empty bytes, so the comparison also holds when spoiling left no
    // store file.
    const QByteArray oldBytes = before.open(QIODevice::ReadOnly) ? before.readAll() : QByteArray();
    RecordingDesktop desktop;
    for (int opening = 0; opening < 2; ++opening) {
        Sha1Store store(Origin);
        // Remembering and flushing must not reach the file, and the lookup then finds nothing.
        store.remember({QStringLiteral("pcA"), 1}, Sha1A);
        store.flush();
        EXPECT_TRUE(store.lookUp({{QStringLiteral("pcA"), 1}}).isEmpty());
    }
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(desktop.messages.first().text.contains(QDir::toNativeSeparators(path)));
    QFile after(path);
    EXPECT_EQ(after.open(QIODevice::ReadOnly) ? after.readAll() : QByteArray(), oldBytes);
}

// NewerSchema sets user_version 2 on a real store file; FolderIsAFile puts a plain file where the
// store's folder should be.
INSTANTIATE_TEST_SUITE_P(
    Spoilt, UnusableStoreTest,
    ::testing::Values(
        SpoilCase{"NewerSchema", [](const QString& path) { setUserVersion(path, 2); }},
        SpoilCase{"FolderIsAFile",
                  [](const QString& path) { writeFile(QFileInfo(path).path(), "a file"); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
