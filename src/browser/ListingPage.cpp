/*
 * Reads a listing answer into its entries and the folder's total count, and recognises the
 * service's refusal for a missing folder. Both functions parse the text as JSON and treat any
 * reported parse error as no answer.
 */
#include "ListingPage.h"

#include "ListingRows.h"
#include "text/JSON.h"
#include "text/NumberText.h"

#include <cmath>

namespace {

std::optional<qint64> wholeCount(const JsonValue& count)
{
    // The count is read through its text form, so "120" gives 120. "-1", "2.5", text that is no
    // number, and anything above 1e15 give nothing, which keeps the value exact in both a double
    // and a qint64.
    const std::optional<double> number = StrictNumber(count.toString());
    if (!number || *number < 0 || std::floor(*number) != *number || *number > 1e15)
        return std::nullopt;
    return qint64(*number);
}

} // namespace

std::optional<ListingPage> ReadListingPage(const QString& responseText)
{
    const std::optional<JsonValue> root = ParseJson(responseText);
    if (!root || !ParseErrors().isEmpty())
        return std::nullopt;
    const JsonValue& data = root->member(QStringLiteral("data"));
    const std::optional<qint64> count = wholeCount(root->member(QStringLiteral("count")));
    if ((!data.array() && !data.object()) || !count)
        return std::nullopt;
    // The form is chosen from the raw text, not the parsed tree: any digit key that holds an
    // object anywhere switches to KeyedEntries.
    const QStringList keys = DigitKeys(responseText);
    return ListingPage{keys.isEmpty() ? DataEntries(data) : KeyedEntries(data, keys), *count};
}

bool SaysFolderMissing(const QString& responseText)
{
    const std::optional<JsonValue> root = ParseJson(responseText);
    if (!root || !root->object() || !ParseErrors().isEmpty())
        return false;
    const JsonValue& errorNumber = root->member(QStringLiteral("errNo"));
    // errNo is compared through its text form, read strictly as a number.
    return !root->member(QStringLiteral("state")).toBool() &&
           StrictNumber(errorNumber.toString()) == double(FolderMissingErrorNumber);
}
