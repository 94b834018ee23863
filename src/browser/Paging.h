#pragma once

#include <QString>
#include <optional>

// Where each paging step moves the offset, given the offset and the folder's
// total count as their fields hold them. Nothing means the step does nothing:
// a missing total, no page in that direction, or a number it cannot compute with.

std::optional<QString> FirstPageOffset(const QString& offset, const QString& totalCount);
std::optional<QString> PreviousPageOffset(const QString& offset, const QString& totalCount);
std::optional<QString> NextPageOffset(const QString& offset, const QString& totalCount);
/** The last full page: total minus one page, never below "0". */
std::optional<QString> LastPageOffset(const QString& offset, const QString& totalCount);

/** Where a listed page lies among the folder's pages, both counted from 1. */
struct PagePosition
{
    int page = 1;
    int pages = 1;
};

/** The page that starts at `offset` in a folder of `totalCount` entries: one page for up to 30
 *  entries, and a page that starts between two page starts (the last full page does) counts as
 *  the later one. Nothing when either is not a number. */
std::optional<PagePosition> PageOf(const QString& offset, const QString& totalCount);
