/*
 * Completes list rows whose standard form starts with '#', the unresolved ones, by prepending
 * their SHA1, taken from the lasting store in one look-up or from the row's download page. The
 * page also supplies the download link for the link fields, and FetchRowPage stores each SHA1 it
 * finds.
 */
#include "LinkResolution.h"

#include "DownloadPage.h"
#include "PageSearch.h"
#include "StoredSha1s.h"

namespace {

QString takeDownloadLink(const QString& page, LinkFields& fields)
{
    const QString link = PickDownloadLink(page);
    // A page with no link leaves the field's previous link in place.
    if (!link.isEmpty())
        fields.downloadLink = link;
    return link;
}

} // namespace

bool IsUnresolved(const QString& standardForm)
{
    return standardForm.startsWith(QLatin1Char('#'));
}

QString Sha1OfStandardForm(const QString& standardForm)
{
    // The text before the first '#': a resolved form's SHA1, and empty for an unresolved form.
    return standardForm.section(QLatin1Char('#'), 0, 0);
}

void ResolveRowSha1(FileList& list, int row, const QString& sha1)
{
    // Prepending turns "#…" into "<sha1>#…", so the row no longer counts as unresolved.
    list.setText(row, Column::StandardForm, sha1 + list.text(row, Column::StandardForm));
    list.setTextColour(row, Column::StandardForm, ResolvedColour);
}

void ResolveSelectedRow(FileList& list, LinkFields& fields)
{
    const int row = list.selectedRow();
    if (row < 0 || row >= list.rowCount())
        return;
    if (!IsUnresolved(list.text(row, Column::StandardForm))) {
        fields.pickCode = list.text(row, Column::PickCode);
        // A resolved row needs no page: its pick code goes into the fields, and any link taken for
        // another row is cleared.
        fields.downloadLink.clear();
        return;
    }
    FetchRowPage(list, row, fields);
}

QList<int> ResolveRowsFromStore(FileList& list, const QList<int>& rows, Sha1Store& store)
{
    QList<StoreKey> keys;
    for (const int row : rows)
        keys.append(StoreKeyOfRow(list, row));
    // keys is parallel to rows, so keys[i] belongs to rows[i]; rows the store does not know are
    // returned for a page fetch.
    const QHash<QString, QString> stored = store.lookUp(keys);
    QList<int> unresolved;
    list.updateRows([&] {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QString sha1 = stored.value(keys[i].pickCode);
            if (sha1.isEmpty())
                unresolved.append(rows[i]);
            else
                ResolveRowSha1(list, rows[i], sha1);
        }
    });
    return unresolved;
}

RowPage FetchRowPage(FileList& list, int row, LinkFields& fields)
{
    const QString pickCode = list.text(row, Column::PickCode);
    const QString page = FetchDownloadPage(pickCode);
    // A failed fetch returns a default RowPage and leaves the fields untouched.
    if (page.isEmpty())
        return {};
    if (const QString sha1 = FindSha1(page); !sha1.isEmpty()) {
        Sha1Store(Sha1StoreOrigin()).remember(StoreKeyOfRow(list, row), sha1);
        // The guard keeps a row already resolved from having the SHA1 prepended a second time.
        if (IsUnresolved(list.text(row, Column::StandardForm)))
            ResolveRowSha1(list, row, sha1);
    }
    // A row still without its SHA1 leaves the pick code field as it was.
    if (!IsUnresolved(list.text(row, Column::StandardForm)))
        fields.pickCode = pickCode;
    return {true, takeDownloadLink(page, fields)};
}

void FetchLinkOfPickCode(LinkFields& fields)
{
    const QString page = FetchDownloadPage(fields.pickCode);
    if (!page.isEmpty())
        takeDownloadLink(page, fields);
}
