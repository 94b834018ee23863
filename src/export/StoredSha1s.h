#pragma once

#include "browser/DriveEntry.h"
#include "browser/FileList.h"
#include "store/Sha1Store.h"

#include <QString>

// The lasting SHA1 store as the export steps use it: every step opens one for its run, looks
// there before fetching a download page and keeps every SHA1 a page gave.

/** The origin the store keeps SHA1s under: the main site's, whose download pages hold them. */
QString Sha1StoreOrigin();

/** A file's key in the store: its pick code and its whole size in bytes (-1 when it has none). */
StoreKey StoreKeyOf(const DriveEntry& file);
/** The same for a file row of `list`, whose standard form names the size. */
StoreKey StoreKeyOfRow(const FileList& list, int row);
