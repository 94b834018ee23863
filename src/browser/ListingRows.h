#pragma once

#include <QChar>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

struct DriveEntry;

// The rules that turn a listing response into rows: how the keyed form is
// recognised, the seven texts of a row (sizes in SizeText.h), folder names and
// video names.

/** The keys, in text order, of every member anywhere in a listing response whose
 *  key is made of decimal digits only (or is empty) and whose value is an object.
 *  Any key at all means the listing comes in the keyed form. */
QStringList DigitKeys(const QString& responseText);

/** Put in front of a folder's name in the list; a row whose name begins with it is a folder. */
inline constexpr QChar FolderMarker{u'\u25A0'};

/** The Shared column's texts: row data, which the window's logic reads as they are; the window
 *  shows them in the run's language (context "ListingRows"). */
inline constexpr const char* SharedText = QT_TRANSLATE_NOOP("ListingRows", "是");
inline constexpr const char* NotSharedText = QT_TRANSLATE_NOOP("ListingRows", "否");

/** Whether a row's name marks a folder. */
bool IsFolderName(const QString& rowName);

/** The seven column texts of the row for `entry`; what it lacks shows as empty text. */
QStringList RowTexts(const DriveEntry& entry);

/** The Time column: a file's time as sent, a folder's Unix seconds as the wall clock at UTC+8
 *  (the current local time when they are no number). */
QString TimeText(const DriveEntry& entry);

/** The entry's time in one form whatever form the service sent, ISO 8601 on the service's clock
 *  (UTC+8): "2012-08-03T12:34:00+08:00". A file's date text may leave out the time, the seconds
 *  and leading zeros; a text of no such form stays as sent, and a folder's time that is no number
 *  is empty. */
QString IsoTimeText(const DriveEntry& entry);

/** The Standard form column before a SHA1 is put in front: a file's "#", size as sent, "#" and
 *  name; empty for a folder. */
QString StandardFormText(const DriveEntry& entry);

/** Whether a row's name ends in one of the video extensions (.wmv .rm .mkv .flv
 *  .avi .rmvb), compared exactly, case included. */
bool IsVideoName(const QString& name);
