#pragma once

#include <QList>
#include <QString>
#include <array>

// The service's standard extraction format: a section of one header block and one row block
// per exported file, in three layouts for three files named after the account.

/** One layout of the format and the file that holds it. */
struct ExtractionFile
{
    QString fileName;          // relative: the file lies in the working folder
    QString separator;         // between name, size text and pick code
    QString afterHeader;       // line breaks after the header line
    QString afterNameLine;     // line breaks after a row's name line
    QString afterStandardForm; // what ends a row block
};

/** The plain, forum IE and forum Chrome layouts and their file names for `account`, in the order
 *  they are written. The account is used unchanged; check it with CanNameExportFiles first. */
std::array<ExtractionFile, 3> ExtractionFileSet(const QString& account);

/** What a section shows of one exported row. */
struct ExportRow
{
    QString name;
    QString sizeText;
    QString pickCode;
    QString standardForm;
};

/** One section of `file`'s layout: the header block, one row block per row, a closing CR LF. The
 *  row texts are written as OneLineText writes them, so every block keeps its lines. */
QString ExtractionSection(const ExtractionFile& file, const QList<ExportRow>& rows);

/** The parts of a section, for a section written piece by piece: the header block, one row's
 *  block (its name line and its standard form), and what closes it. */
QString ExtractionHeader(const ExtractionFile& file);
QString ExtractionRowBlock(const ExtractionFile& file, const ExportRow& row);
QString ExtractionSectionEnd();

/** The page that explains the extraction format, named in every section's header line. */
QString HelpPageAddress();
