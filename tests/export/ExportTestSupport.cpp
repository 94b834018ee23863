/*
 * Helpers shared by the export tests: a fixture that signs in to the demo service and fills the
 * list with rows shaped like the listing's rows, lookups of demo files and their buttons, a
 * whole-file reader and the expected header line of a section.
 */
#include "ExportTestSupport.h"

#include "links/LinkLayouts.h"
#include "service/Endpoints.h"

#include <QFile>

void SignedInTest::SetUp()
{
    DemoServiceFixture::SetUp();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(SignInAsDemo());
    // The login request is dropped from the log, so tests can expect the log to be empty when an
    // export sends nothing.
    service.clearRequests();
}

int SignedInTest::appendFile(const char* fid)
{
    const DemoFile& file = DemoFileWithId(fid);
    const QString size = QString::number(file.size);
    // The standard form "#size#name" carries no SHA1, which leaves the row unresolved. The size
    // text is the byte count with "B", so a 1-byte file shows "1B".
    rows.appendRow({file.name, size + QStringLiteral("B"), file.pickCode,
                    DemoDrive::fileTimeText(file.time),
                    QStringLiteral("#") + size + QStringLiteral("#") + file.name, file.fid,
                    QStringLiteral("否")});
    return rows.rowCount() - 1;
}

int SignedInTest::appendFolder(const QString& name)
{
    rows.appendRow({QStringLiteral("■") + name, QStringLiteral("3"), QString(),
                    QStringLiteral("2012-8-6 20:58:10"), QString(), QStringLiteral("1001"),
                    QStringLiteral("否")});
    return rows.rowCount() - 1;
}

const DemoFile& DemoFileWithId(const char* fid)
{
    // On a miss, the failure is recorded and this empty file is returned, so callers still get a
    // reference and the test goes on.
    static const DemoFile none;
    const DemoFile* file = DemoDrive::sample().file(QString::fromLatin1(fid));
    EXPECT_NE(file, nullptr) << "no demo file " << fid;
    return file ? *file : none;
}

QString ButtonUrl(const char* fid, const QString& label)
{
    for (const DemoDownloadButton& button : DemoFileWithId(fid).buttons) {
        if (button.label == label)
            return button.url;
    }
    ADD_FAILURE() << "no button " << label.toStdString() << " for " << fid;
    return QString();
}

QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// "======== 以下为Zorbel标准提取式，使用方法见" in GBK.
QByteArray HeaderLineBytes()
{
    return QByteArray::fromHex("3d3d3d3d3d3d3d3d20d2d4cfc2ceaa5a6f7262656cb1ead7bccce1c8a1cabda3"
                               "accab9d3c3b7bdb7a8bcfb") +
           HelpPageAddress().toLatin1() + " ========";
}
