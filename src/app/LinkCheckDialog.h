#pragma once

#include "export/LinkCheck.h"
#include "links/LinkWriter.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QTreeWidget;

/** "检查结果": what a check of link files found. The summary CheckSummary; the list CheckedLinks
 *  (state, link name, drive path, size), one row per link in the files' order; the state filter
 *  CheckStateFilter (all, found, missing); the layout MissingFormat, with CopyMissing, which puts
 *  the missing links on the clipboard, and SaveMissing, which writes them into a file chosen in
 *  the file dialog SaveMissingFile. */
class LinkCheckDialog final : public QDialog
{
    Q_OBJECT

public:
    /** `refused`: the lines of the link files that looked like links and were not. */
    LinkCheckDialog(QList<CheckedEntry> entries, qsizetype refused, QWidget* parent);

private:
    void showState();
    QList<Link> missingLinks() const;
    LinkFormat format() const;
    void copyMissing();
    void saveMissing();
    void writeMissing(const QString& path);

    QList<CheckedEntry> m_entries;
    QLabel* m_summary = nullptr;
    QComboBox* m_stateFilter = nullptr;
    QTreeWidget* m_list = nullptr;
    QComboBox* m_format = nullptr;
};
