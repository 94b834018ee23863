/*
 * Drives the listing shown in the list. Navigation and paging change m_state, whose two reactions,
 * set in the constructor, request or parse a listing. A fetched response text is stored in the
 * state, and ParseListing turns it into rows. ParseListing clears the list and reads either the
 * array/object form or the digit-keyed form; both end in showListing, which sets the page count,
 * the rows and the total count, then marks video names again. fetchListing gives nothing without a
 * session cookie, or when the response lacks "count" outside the shared category; the state then
 * keeps its previous response.
 */
#include "FileBrowser.h"

#include "DriveEntry.h"
#include "ListingQuery.h"
#include "ListingRows.h"
#include "Paging.h"
#include "platform/Desktop.h"
#include "service/Session.h"
#include "service/httpxml.h"
#include "text/JSON.h"

namespace {

/** A parse log can run to any length; a message box must fit on the screen. */
constexpr qsizetype ParseMessageLimit = 1024;

int entryCount(const JsonValue& data)
{
    // Arrays and objects give their own member count; any other value gives 0.
    if (const JsonArray* array = data.array())
        return array->Count();
    if (const JsonObject* object = data.object())
        return object->Count();
    return 0;
}

bool isUsableData(const JsonValue& data)
{
    return data.array() || data.object();
}

} // namespace

FileBrowser::FileBrowser(FileList& list, QObject* parent) : QObject(parent), m_list(list)
{
    // ListingState decides which of its changes runs which reaction; the first requests a listing,
    // the second parses the stored response.
    m_state.setReactions({[this] { RequestListing(); }, [this] { ParseListing(); }});
}

void FileBrowser::RequestListing()
{
    // A failed fetch changes nothing, neither the state nor the rows.
    if (const std::optional<QString> response = fetchListing())
        m_state.setResponseText(*response);
}

void FileBrowser::reloadListing()
{
    const std::optional<QString> response = fetchListing();
    if (!response)
        return;
    // The same answer raises no change of the response text, yet a reload shows it afresh.
    if (*response == m_state.responseText())
        ParseListing();
    else
        m_state.setResponseText(*response);
}

std::optional<QString> FileBrowser::fetchListing() const
{
    if (SessionCookie().isEmpty())
        return std::nullopt;
    QString response =
        ServiceRequest(QStringLiteral("GET"), ListingAddress(m_state.query()), QString());
    // Any "count" anywhere in the text is enough; the shared category accepts any response at all.
    const bool accepted =
        response.contains(QLatin1String("count")) || m_selectedCategory == CategoryOption::Shared;
    if (!accepted)
        return std::nullopt;
    return response;
}

void FileBrowser::chooseCategory(CategoryOption option)
{
    m_selectedCategory = option;
    // Unlike the sort and shared-only choices, no request is made here; only the category code
    // changes in the state.
    m_state.setCategoryCode(CategoryCodeOf(option));
}

void FileBrowser::chooseSort(int index)
{
    // An index outside the choices leaves the sort order as it was, yet the listing is still
    // requested.
    if (const QList<SortChoice> choices = SortChoices(); index >= 0 && index < choices.size())
        m_state.setSortOrder(choices.at(index).order);
    RequestListing();
}

void FileBrowser::chooseSharedOnly(bool sharedOnly)
{
    m_state.setSharedOnly(sharedOnly);
    RequestListing();
}

void FileBrowser::clearListing()
{
    m_list.clearRows();
    m_state.setResponseText(QString());
}

void FileBrowser::ParseListing()
{
    // Untick-all is requested before the rows go, so it acts on the rows that are being replaced.
    emit selectAllUntickRequested();
    m_list.clearRows();
    // Digit keys in the response select the keyed form; otherwise the data is read as a list or an
    // object.
    if (!DigitKeys(m_state.responseText()).isEmpty()) {
        pipeilist();
        return;
    }
    showListing(ParseJson(m_state.responseText()),
                [](const JsonValue& data) { return DataEntries(data); });
}

void FileBrowser::pipeilist()
{
    const QString text = m_state.responseText();
    // The lambda holds `text` by reference, which stays valid because showListing calls it before
    // returning.
    showListing(ParseJson(text),
                [&text](const JsonValue& data) { return KeyedEntries(data, DigitKeys(text)); });
}

void FileBrowser::showListing(std::optional<JsonValue> root,
                              const std::function<QList<DriveEntry>(const JsonValue&)>& entriesOf)
{
    if (!root) {
        // Unparsable text gives a page count of "0"; the total count keeps its previous value and
        // the list stays empty.
        m_state.setPageItemCount(QStringLiteral("0"));
    } else if (reportParseErrors()) {
        // With parse errors reported, only the total count is taken, and no rows are shown.
        m_state.setTotalCount(root->member(QStringLiteral("count")).toString());
    } else if (const JsonValue& data = root->member(QStringLiteral("data")); !isUsableData(data)) {
        m_state.setPageItemCount(QStringLiteral("0"));
    } else {
        // The page count is the number of members in data, not the number of entries built, which
        // in the keyed form follows DigitKeys instead.
        m_state.setPageItemCount(QString::number(entryCount(data)));
        const QList<DriveEntry> entries = entriesOf(data);
        QList<QStringList> rows;
        rows.reserve(entries.size());
        for (const DriveEntry& entry : entries)
            rows.append(RowTexts(entry));
        const QString totalCount = root->member(QStringLiteral("count")).toString();
        // The rows hold what they show; the rest of a large tree need not stay beside them.
        root.reset();
        m_list.appendRows(rows);
        // The total count is set only after the rows are in the list.
        m_state.setTotalCount(totalCount);
    }
    // Runs on every path, including the empty ones; it does nothing unless video marking is on.
    MarkVideoRows();
}

bool FileBrowser::reportParseErrors()
{
    const QString errors = ParseErrors();
    if (errors.isEmpty())
        return false;
    // Only the first ParseMessageLimit characters are shown, 1024 of them.
    CurrentDesktop().showMessage(errors.left(ParseMessageLimit), tr("解析出错"),
                                 Desktop::Icon::Information);
    return true;
}

void FileBrowser::GoRoot()
{
    // The root is folder "0" with id path "/0" and an empty name path, shown from offset 0.
    m_state.setOffset(QStringLiteral("0"));
    m_state.setFolderId(QStringLiteral("0"));
    m_state.setNamePath(QString());
    m_state.setIdPath(QStringLiteral("/0"));
    RequestListing();
}

void FileBrowser::GoUp()
{
    const QString idPath = m_state.idPath();
    // At the root there is no parent folder, and nothing is requested.
    if (idPath == QLatin1String("/0"))
        return;
    const QString namePath = m_state.namePath();
    // A name path of "/a/b" becomes "/a"; "/a" and a path without any slash become empty.
    m_state.setNamePath(namePath.left(std::max<qsizetype>(namePath.lastIndexOf(u'/'), 0)));
    const qsizetype cut = idPath.lastIndexOf(u'/');
    // "/0/12/34" cuts at 5 and gives "/0/12" with folder "12"; "/0/12" gives "/0" with folder "0";
    // a cut at 0, as in "/12", falls back to "/0".
    const QString parentPath = cut > 0 ? idPath.left(cut) : QStringLiteral("/0");
    m_state.setIdPath(parentPath);
    m_state.setFolderId(parentPath.mid(parentPath.lastIndexOf(u'/') + 1));
    m_state.setOffset(QStringLiteral("0"));
    RequestListing();
}

void FileBrowser::EnterFolder()
{
    const int row = m_list.selectedRow();
    // Covers no selection (-1) and a row index beyond the current rows.
    if (row < 0 || row >= m_list.rowCount())
        return;
    const QString name = m_list.text(row, Column::Name);
    // Only names that IsFolderName accepts are entered; any other row is ignored.
    if (!IsFolderName(name))
        return;
    const QString id = m_list.text(row, Column::Id);
    // A folder already on the path is not entered again: that would only
    // repeat its steps. Steps are compared whole, so folder 2 inside /0/12 opens.
    if (!m_state.idPath().split(u'/').contains(id)) {
        m_state.setIdPath(m_state.idPath() + u'/' + id);
        m_state.setNamePath(m_state.namePath() + u'/' + name);
        m_state.setFolderId(id);
    }
    // The listing is requested even when the folder was already on the path and was not entered.
    RequestListing();
}

void FileBrowser::FirstPage()
{
    // The new offset is computed from the current offset and total count; when it gives nothing,
    // moveOffset leaves the offset as it is.
    moveOffset(FirstPageOffset(m_state.offset(), m_state.totalCount()));
}

void FileBrowser::PreviousPage()
{
    moveOffset(PreviousPageOffset(m_state.offset(), m_state.totalCount()));
}

void FileBrowser::NextPage()
{
    moveOffset(NextPageOffset(m_state.offset(), m_state.totalCount()));
}

void FileBrowser::LastPage()
{
    moveOffset(LastPageOffset(m_state.offset(), m_state.totalCount()));
}

void FileBrowser::moveOffset(const std::optional<QString>& offset)
{
    // Only a given offset reaches the state; whatever follows from that change is left to the
    // state's reactions.
    if (offset)
        m_state.setOffset(*offset);
}

void FileBrowser::setVideoMarking(bool ticked)
{
    m_videoMarking = ticked;
    if (ticked) {
        MarkVideoRows();
        return;
    }
    // Turning marking off paints every name black, not only the names that were red, in one batch
    // of updateRows.
    m_list.updateRows([this] {
        for (int row = 0; row < m_list.rowCount(); ++row)
            m_list.setTextColour(row, Column::Name, QColor(Qt::black));
    });
}

void FileBrowser::MarkVideoRows()
{
    if (!m_videoMarking)
        return;
    m_list.updateRows([this] {
        for (int row = 0; row < m_list.rowCount(); ++row) {
            // Only video names are painted red; every other name keeps whatever colour it already
            // had.
            if (IsVideoName(m_list.text(row, Column::Name)))
                m_list.setTextColour(row, Column::Name, QColor(Qt::red));
        }
    });
}
