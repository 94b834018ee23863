/*
 * Signs in and lists the root folder, finds a row by its id column and enters folders, and builds
 * the listing request target and the demo service's faults.
 */
#include "ServiceFixture.h"

void ServiceFixture::logIn()
{
    ASSERT_TRUE(SignInAsDemo());
    browser.GoRoot();
}

int ServiceFixture::rowWithId(const QString& id) const
{
    // Scans the listed rows from the top, so the first match wins; -1 tells callers that no row
    // holds the id.
    for (int row = 0; row < rows.rowCount(); ++row) {
        if (rows.text(row, Column::Id) == id)
            return row;
    }
    return -1;
}

void ServiceFixture::enterFolder(const QString& id)
{
    const int row = rowWithId(id);
    // A failure here returns from this helper only. EnterFolder works on the selected row, so the
    // row must be selected first.
    ASSERT_GE(row, 0) << "no row for folder " << id.toStdString();
    rows.selectRow(row);
    browser.EnterFolder();
}

QString FilesTarget(const QString& cid, const QString& offset)
{
    // The arguments fill %1 and %2 in that order, and the rest of the query is fixed text.
    return QStringLiteral("/files?aid=1&cid=%1&o=user_ptime&asc=0&offset=%2&show_dir=1&limit=30"
                          "&source=&format=json&type=&star=&is_share=0&_t=1344257890616")
        .arg(cid, offset);
}

DemoService::Fault StatusFault(int status)
{
    DemoService::Fault fault;
    fault.status = status;
    return fault;
}

DemoService::Fault BodyFault(const QByteArray& body)
{
    DemoService::Fault fault;
    fault.body = body;
    return fault;
}
