/*
 * Shows the results of a link check from the entries it keeps: a summary of counts, one list row
 * per entry, a filter that hides rows by state, and controls that copy or save the missing links.
 * List rows are created in the order of m_entries and are never reordered, so row i stands for
 * entry i, which showState relies on. Copy and save both take the format from the combo's item
 * data and the links from missingLinks, so they produce the same text.
 */
#include "LinkCheckDialog.h"

#include "browser/SizeText.h"
#include "platform/Desktop.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Column indexes of the list, in the order of its header labels.
enum ListColumn
{
    StateColumn,
    NameColumn,
    PathColumn,
    SizeColumn,
};

// The filter's choices, in its order: every state, or one.
constexpr std::array<std::optional<LinkState>, 3> FilterStates{std::nullopt, LinkState::Found,
                                                               LinkState::Missing};

qsizetype countOf(const QList<CheckedEntry>& entries, LinkState state)
{
    return std::count_if(entries.begin(), entries.end(),
                         [state](const CheckedEntry& entry) { return entry.state == state; });
}

} // namespace

LinkCheckDialog::LinkCheckDialog(QList<CheckedEntry> entries, qsizetype refused, QWidget* parent)
    : QDialog(parent), m_entries(std::move(entries))
{
    setObjectName(QStringLiteral("LinkCheckDialog"));
    setWindowTitle(tr("检查结果"));
    auto* layout = new QVBoxLayout(this);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("CheckSummary"));
    QString summary = tr("共 %1 个链接：网盘中已有 %2 个，缺少 %3 个。")
                          .arg(m_entries.size())
                          .arg(countOf(m_entries, LinkState::Found))
                          .arg(countOf(m_entries, LinkState::Missing));
    // The refused count is added only when some lines were refused.
    if (refused > 0)
        summary += tr("另有 %1 行不是有效的链接，未检查。").arg(refused);
    m_summary->setText(summary);
    layout->addWidget(m_summary);

    auto* filterRow = new QHBoxLayout;
    m_stateFilter = new QComboBox(this);
    m_stateFilter->setObjectName(QStringLiteral("CheckStateFilter"));
    // These captions must keep the order of FilterStates, because showState looks up the state by
    // the combo's index.
    m_stateFilter->addItems({tr("全部"), tr("已有"), tr("缺少")});
    auto* filterLabel = new QLabel(tr("显示："), this);
    filterLabel->setBuddy(m_stateFilter);
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(m_stateFilter);
    filterRow->addStretch();
    layout->addLayout(filterRow);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("CheckedLinks"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({tr("状态"), tr("链接名称"), tr("网盘路径"), tr("大小")});
    for (const CheckedEntry& entry : std::as_const(m_entries)) {
        auto* row = new QTreeWidgetItem(m_list);
        // The state column has only two words, so any state other than Found reads as missing.
        row->setText(StateColumn, entry.state == LinkState::Found ? tr("已有") : tr("缺少"));
        row->setText(NameColumn, entry.link.name);
        row->setText(PathColumn, entry.path);
        row->setText(SizeColumn, ByteSizeText(entry.link.size));
        row->setTextAlignment(SizeColumn, Qt::AlignRight | Qt::AlignVCenter);
    }
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(m_list);

    auto* missingRow = new QHBoxLayout;
    m_format = new QComboBox(this);
    m_format->setObjectName(QStringLiteral("MissingFormat"));
    // Each caption carries its LinkFormat as int item data, which format() turns back into the
    // enum. The order here only sets the order in which the formats are shown.
    const std::pair<LinkFormat, QString> formats[] = {
        {LinkFormat::Lines, tr("SHA1#大小#名称")},  {LinkFormat::Plain, tr("提取式")},
        {LinkFormat::ForumIe, tr("贴吧+IE")},       {LinkFormat::ForumChrome, tr("贴吧+Chrome")},
        {LinkFormat::Json, QStringLiteral("JSON")}, {LinkFormat::Csv, QStringLiteral("CSV")}};
    for (const auto& [format, caption] : formats)
        m_format->addItem(caption, int(format));
    auto* formatLabel = new QLabel(tr("缺少的链接，格式："), this);
    formatLabel->setBuddy(m_format);
    auto* copy = new QPushButton(tr("复制"), this);
    copy->setObjectName(QStringLiteral("CopyMissing"));
    auto* save = new QPushButton(tr("保存…"), this);
    save->setObjectName(QStringLiteral("SaveMissing"));
    // With no missing links both buttons stay disabled, because the entries never change after
    // construction.
    const bool anyMissing = countOf(m_entries, LinkState::Missing) > 0;
    copy->setEnabled(anyMissing);
    save->setEnabled(anyMissing);
    missingRow->addWidget(formatLabel);
    missingRow->addWidget(m_format);
    missingRow->addWidget(copy);
    missingRow->addWidget(save);
    missingRow->addStretch();
    layout->addLayout(missingRow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    layout->addWidget(buttons);

    connect(m_stateFilter, &QComboBox::currentIndexChanged, this, &LinkCheckDialog::showState);
    connect(copy, &QPushButton::clicked, this, &LinkCheckDialog::copyMissing);
    connect(save, &QPushButton::clicked, this, &LinkCheckDialog::saveMissing);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(720, 480);
}

void LinkCheckDialog::showState()
{
    // Index 0 maps to no state and shows every row. Index 2 maps to Missing and hides each row
    // whose entry is Found.
    const std::optional<LinkState> shown = FilterStates.at(m_stateFilter->currentIndex());
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        m_list->topLevelItem(int(i))->setHidden(shown && m_entries[i].state != *shown);
}

QList<Link> LinkCheckDialog::missingLinks() const
{
    QList<Link> links;
    // Keeps the entries' order, so the copied or saved links follow the order of the checked
    // files.
    for (const CheckedEntry& entry : m_entries) {
        if (entry.state == LinkState::Missing)
            links.append(entry.link);
    }
    return links;
}

LinkFormat LinkCheckDialog::format() const
{
    return LinkFormat(m_format->currentData().toInt());
}

void LinkCheckDialog::copyMissing()
{
    CurrentDesktop().setClipboardText(LinkWriter::text(missingLinks(), format(), ByteSizeText));
}

void LinkCheckDialog::saveMissing()
{
    const LinkFormat chosen = format();
    // JSON and CSV get their own suffix; every other format is saved as txt.
    const QString suffix = chosen == LinkFormat::Json  ? QStringLiteral("json")
                           : chosen == LinkFormat::Csv ? QStringLiteral("csv")
                                                       : QStringLiteral("txt");
    // Deleted on close and shown with open(), which returns at once. The chosen path reaches
    // writeMissing through fileSelected, so a cancelled dialog writes nothing.
    auto* dialog = new QFileDialog(this, tr("保存缺少的链接"));
    dialog->setObjectName(QStringLiteral("SaveMissingFile"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(suffix);
    dialog->selectFile(tr("缺少的链接") + u'.' + suffix);
    connect(dialog, &QFileDialog::fileSelected, this, &LinkCheckDialog::writeMissing);
    dialog->open();
}

void LinkCheckDialog::writeMissing(const QString& path)
{
    // The file is replaced only once the list is whole.
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        LinkWriter writer(file, format(), ByteSizeText);
        for (const Link& link : missingLinks())
            writer.write(link);
        // finish() runs before commit() so the writer's last output reaches the file. When commit
        // is skipped, the save file discards its temporary copy and the old file stays.
        written = writer.finish() && file.commit();
    }
    // A failed open, finish or commit shows one warning with the path in native separators and the
    // file's error text.
    if (!written)
        CurrentDesktop().showMessage(
            tr("无法写入“%1”：%2").arg(QDir::toNativeSeparators(path), file.errorString()),
            tr("提示"), Desktop::Icon::Warning);
}
