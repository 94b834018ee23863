/*
 * Works out paging offsets as decimal text from the offset and total-count field texts, in steps
 * of ListingState::PageSize (30). Some checks read values with LeadingNumber, but every offset
 * produced goes through StrictNumber or PlainDecimal. A step therefore yields nothing when the
 * text it must move is no number.
 */
#include "Paging.h"

#include "ListingState.h"
#include "text/NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double PageSize = ListingState::PageSize;

/** `text` moved by `step`, or nothing when `text` is not a number. */
std::optional<QString> shifted(const QString& text, double step)
{
    const std::optional<double> value = StrictNumber(text);
    if (!value)
        return std::nullopt;
    return PlainDecimal(*value + step);
}

} // namespace

std::optional<QString> FirstPageOffset(const QString& offset, const QString& totalCount)
{
    // Only emptiness is checked here; the values themselves are not read.
    if (offset.isEmpty() || totalCount.isEmpty())
        return std::nullopt;
    return QStringLiteral("0");
}

std::optional<QString> PreviousPageOffset(const QString& offset, const QString& totalCount)
{
    const double position = LeadingNumber(offset);
    // Offset "45" with a total moves to "15". Offset "20" falls through to "0", whatever the
    // total, and offset "0" gives nothing.
    if (!totalCount.isEmpty() && position >= PageSize)
        return shifted(offset, -PageSize);
    if (position > 0)
        return QStringLiteral("0");
    return std::nullopt;
}

std::optional<QString> NextPageOffset(const QString& offset, const QString& totalCount)
{
    const double position = LeadingNumber(offset);
    const double total = LeadingNumber(totalCount);
    // With total 75: "0" moves to "30", and "30" moves to "60". "60" gives nothing, since 75 <=
    // 90. A total of 30 or fewer never moves.
    if (offset.isEmpty() || total <= PageSize || position >= total || total <= position + PageSize)
        return std::nullopt;
    return shifted(offset, PageSize);
}

std::optional<QString> LastPageOffset(const QString& offset, const QString& totalCount)
{
    if (offset.isEmpty() || totalCount.isEmpty())
        return std::nullopt;
    const std::optional<double> total = StrictNumber(totalCount);
    if (!total)
        return std::nullopt;
    // Total 75 gives "45"; total 20 gives "0", since the result is never below zero.
    return PlainDecimal(std::max(*total - PageSize, 0.0));
}

std::optional<PagePosition> PageOf(const QString& offset, const QString& totalCount)
{
    const std::optional<double> position = StrictNumber(offset);
    const std::optional<double> total = StrictNumber(totalCount);
    if (!position || !total)
        return std::nullopt;
    // Counts far beyond any drive are held to what an int can count.
    const auto pageCount = [](double entries) {
        // The page count is ceil(entries / 30). With offset 45 and total 75, pageCount(45) is 2,
        // so the page is 3 of 3; offset 0 is page 1.
        return int(std::clamp(std::ceil(entries / PageSize), 0.0, 1e9));
    };
    const int pages = std::max(pageCount(*total), 1);
    return PagePosition{std::clamp(pageCount(*position) + 1, 1, pages), pages};
}
