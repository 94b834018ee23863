#include "StoredSha1s.h"

#include "service/Endpoints.h"
#include "text/NumberText.h"

QString Sha1StoreOrigin()
{
    return MainSiteAddress();
}

StoreKey StoreKeyOf(const DriveEntry& file)
{
    return {file.pickCode, file.wholeSize().value_or(-1)};
}

StoreKey StoreKeyOfRow(const FileList& list, int row)
{
    // The list holds texts alone. A standard form is "#", the size as sent, "#" and the name,
    // after the SHA1 once known; the size is read as a listing's is.
    const QString size = list.text(row, Column::StandardForm).section(u'#', 1, 1);
    return {list.text(row, Column::PickCode), WholeNumber(StrictNumber(size)).value_or(-1)};
}
