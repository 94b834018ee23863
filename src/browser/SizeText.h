#pragma once

#include <QString>

struct DriveEntry;

/** The Size column's text. A file's size in bytes: "1023B", "1.50K", "2.00M", "4.20G", "1.00T"
 *  (from 1 TiB up); empty for a size that is no number or lies beyond 2^63; "B" when the service
 *  sent none. A folder's file count as the service sent it. */
QString SizeText(const DriveEntry& entry);
