/*
 * Starts a demo service of its own, signs in over HTTP, and checks the /demo/files form endpoint.
 * Incomplete or invalid forms get 400. A valid form adds a file that then shows up in the
 * Documents listing and has a download page carrying the SHA1 the endpoint returned. A file added
 * through addFile gets another pick code and SHA1.
 */
#include "DemoDrive.h"
#include "DemoDriveIds.h"
#include "DemoServiceEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A service of its own, so the file added reaches no other test.
class AddFileTest : public ::testing::Test
{
protected:
    // A failed assertion here stops the test before its body runs.
    void SetUp() override { ASSERT_TRUE(service.start()); }

    // A fresh client for each call, on loopback at the service's port.
    httplib::Client client() const { return httplib::Client("127.0.0.1", service.port()); }
    // Asks for up to 100 Documents entries sorted by name, with the session cookie, and collects
    // each entry's "n" field. Returns an empty list when no answer arrives.
    QStringList namesListed(const std::string& cookie) const
    {
        const httplib::Result listing =
            client().Get("/files?aid=1&cid=" + std::string(DemoDriveIds::Documents) +
                             "&o=file_name&asc=1&offset=0&limit=100&is_share=0",
                         {{"Cookie", cookie}});
        QStringList names;
        if (!listing)
            return names;
        const QJsonArray data = QJsonDocument::fromJson(QByteArray::fromStdString(listing->body))
                                    .object()
                                    .value("data")
                                    .toArray();
        for (const QJsonValue& entry : data)
            names.append(entry.toObject().value("n").toString());
        return names;
    }

    DemoService service;
};

// POST /demo/files adds a file that the listing and its download page show from then on; a form
// without a folder the drive has, a name or a size adds nothing.
TEST_F(AddFileTest, AddedFileIsListedWithItsDownloadPage)
{
    const httplib::Result login =
        client().Post("/?ac=login", LoginBody(DemoService::account(), DemoService::password()),
                      "application/x-www-form-urlencoded");
    ASSERT_TRUE(login);
    // Used for the listing and the download page; the /demo/files posts send no cookie.
    const std::string cookie = SessionCookieOf(login);
    EXPECT_FALSE(namesListed(cookie).contains(QStringLiteral("新 #1.txt")));

    // Refused in turn: a folder id the drive lacks, no name, a negative size, and a size that is
    // not a number.
    for (const char* refused : {"cid=999&name=a&size=1", "cid=1001&size=1",
                                "cid=1001&name=a&size=-1", "cid=1001&name=a&size=many"}) {
        const httplib::Result answer =
            client().Post("/demo/files", refused, "application/x-www-form-urlencoded");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 400) << refused;
    }

    // The name is the percent-encoded form of the one checked below, so the form's decoding is
    // tested as well.
    const httplib::Result added =
        client().Post("/demo/files", "cid=1001&name=%E6%96%B0%20%231.txt&size=777",
                      "application/x-www-form-urlencoded");
    ASSERT_TRUE(added);
    ASSERT_EQ(added->status, 200) << added->body;
    const QJsonObject file =
        QJsonDocument::fromJson(QByteArray::fromStdString(added->body)).object();
    const QString pickCode = file.value("pc").toString();
    const QString sha1 = file.value("sha1").toString();
    EXPECT_EQ(sha1.size(), 40);
    EXPECT_TRUE(namesListed(cookie).contains(QStringLiteral("新 #1.txt")));
    // The file exists only in this service, not in the shared sample drive.
    EXPECT_EQ(DemoDrive::sample().fileByPickCode(pickCode), nullptr) << "new to the drive";

    const httplib::Result page = client().Get(
        "/?ct=pickcode&ac=download&pickcode=" + pickCode.toStdString(), {{"Cookie", cookie}});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find(sha1.toStdString()), std::string::npos);

    // Added directly to the root folder with size 0.
    const std::optional<DemoFile> second =
        service.addFile(QStringLiteral("0"), QStringLiteral("second.bin"), 0);
    ASSERT_TRUE(second);
    EXPECT_NE(second->pickCode, pickCode);
    EXPECT_NE(second->sha1, sha1);
}

} // namespace
