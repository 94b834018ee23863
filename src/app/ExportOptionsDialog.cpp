/*
 * Builds the export options dialog as a grid of caption, field, button and problem columns and
 * checks the typed values on every edit. check copies every field into the dialog's ExportOptions
 * and calls ReadExportOptions, which parses patterns and sizes into the options' filter through
 * readPatterns and readSize and collects one translated reason per unusable value. check then
 * shows each reason in the label named after its field and enables OK only when none is left.
 * FilterSummary turns the parsed filter back into one line of text.
 */
#include "ExportOptionsDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

enum GridColumn
{
    CaptionColumn,
    FieldColumn,
    ButtonColumn,
    ProblemColumn,
};

// Why `value` cannot be used, in the window's words, naming it.
QString problemText(const QString& value, FilterProblem problem)
{
    // FilterProblem::None gives an empty text, which callers take as no problem.
    switch (problem) {
    case FilterProblem::EmptyPattern:
        return QCoreApplication::translate("ExportOptionsDialog", "“%1”不是模式").arg(value);
    case FilterProblem::UnclosedClass:
        return QCoreApplication::translate("ExportOptionsDialog", "“%1”中的 [ 缺少对应的 ]")
            .arg(value);
    case FilterProblem::NotASize:
        return QCoreApplication::translate(
                   "ExportOptionsDialog",
                   "“%1”不是大小：请写字节数，或加 K、M、G、T（按 1024 进位），"
                   "如 700M、1.5G")
            .arg(value);
    case FilterProblem::SizeTooLarge:
        return QCoreApplication::translate("ExportOptionsDialog", "“%1”超出了文件可能的大小")
            .arg(value);
    case FilterProblem::None:
        break;
    }
    return {};
}

// The patterns of `text`, separated by ";"; none after setting `problem` when one is no pattern.
QList<PathGlob> readPatterns(const QString& text, QString& problem)
{
    QList<PathGlob> globs;
    // Empty parts between semicolons and parts holding only spaces are skipped, so "*.mkv;;
    // ;*.pdf" yields two patterns.
    for (const QString& part : text.split(u';', Qt::SkipEmptyParts)) {
        const QString pattern = part.trimmed();
        if (pattern.isEmpty())
            continue;
        FilterProblem why = FilterProblem::None;
        const std::optional<PathGlob> glob = ParseGlob(pattern, why);
        // The first unusable pattern ends the read with an empty list, so the filter never holds
        // only part of the patterns.
        if (!glob) {
            problem = problemText(pattern, why);
            return {};
        }
        globs.append(*glob);
    }
    return globs;
}

// The bound `text` names; none when it is empty or, after setting `problem`, no size.
std::optional<qint64> readSize(const QString& text, QString& problem)
{
    const QString size = text.trimmed();
    // Empty or blank text means no bound and no problem; a failed read also returns none, so only
    // `problem` tells the two apart.
    if (size.isEmpty())
        return std::nullopt;
    FilterProblem why = FilterProblem::None;
    const std::optional<qint64> bytes = ParseSize(size, why);
    if (!bytes)
        problem = problemText(size, why);
    return bytes;
}

QString folderProblem(const QString& folder)
{
    const QFileInfo info(folder);
    // Checked in this order so each folder gets the first reason that applies: empty, missing, not
    // a folder, not writable.
    if (folder.isEmpty())
        return QCoreApplication::translate("ExportOptionsDialog", "请选择导出文件夹");
    if (!info.exists())
        return QCoreApplication::translate("ExportOptionsDialog", "文件夹不存在");
    if (!info.isDir())
        return QCoreApplication::translate("ExportOptionsDialog", "这不是文件夹");
    if (!info.isWritable())
        return QCoreApplication::translate("ExportOptionsDialog", "无法写入这个文件夹");
    return {};
}

} // namespace

ExportOptionsDialog::ExportOptionsDialog(const ExportOptions& options, QWidget* parent)
    : QDialog(parent), m_options(options)
{
    setObjectName(QStringLiteral("ExportOptionsDialog"));
    setWindowTitle(tr("导出选项"));
    auto* grid = new QGridLayout(this);
    // Reserves width for the problem labels, which wrap their text within it.
    grid->setColumnMinimumWidth(ProblemColumn, 200);
    m_includeField = addField("IncludePatterns", tr("只导出"), options.includePatterns,
                              tr("如 *.mkv; 工作/**/*.pdf，以 ; 分隔"));
    m_excludeField =
        addField("ExcludePatterns", tr("不导出"), options.excludePatterns, tr("如 临时/; *.tmp"));
    m_minSizeField = addField("MinSize", tr("最小"), options.minSize, tr("如 700M"));
    m_maxSizeField = addField("MaxSize", tr("最大"), options.maxSize, tr("如 4.5G"));
    m_folderField =
        addField("ExportFolder", tr("导出到"),
                 options.folder.isEmpty() ? QDir::currentPath() : options.folder, QString());
    auto* browse = new QPushButton(tr("浏览…"), this);
    browse->setObjectName(QStringLiteral("BrowseExportFolder"));
    // The last grid row is the one addField just made for the folder, so the button sits beside
    // that field.
    grid->addWidget(browse, grid->rowCount() - 1, ButtonColumn);
    connect(browse, &QPushButton::clicked, this, &ExportOptionsDialog::browseFolder);

    m_keepGoingBox = addTick("KeepGoing", tr("跳过无法获取的文件"), options.keepGoing);
    m_onlyNewBox = addTick("OnlyNewFiles", tr("只导出新文件"), options.onlyNew);
    m_onlyNewBox->setToolTip(tr("略过此账号曾经导出过的文件，也不获取它们的下载页"));

    auto* syntax =
        new QLabel(tr("模式比对目录下的路径，不分大小写：* 不跨目录，** 跨目录，? 一个字符，"
                      "[...] 其中一个字符；不含 / 的模式比对文件名，以 / 结尾的模式指目录。"
                      "大小可加 K、M、G、T，含边界。"),
                   this);
    syntax->setWordWrap(true);
    grid->addWidget(syntax, grid->rowCount(), CaptionColumn, 1, 4);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    grid->addWidget(m_buttons, grid->rowCount(), CaptionColumn, 1, 4);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Runs once here so problems with the given options show, and OK is disabled, before any edit.
    check();
}

QLineEdit* ExportOptionsDialog::addField(const char* name, const QString& caption,
                                         const QString& text, const QString& hint)
{
    // The layout set in the constructor is a QGridLayout, so each field appends its caption, field
    // and problem label as a new row.
    auto* grid = static_cast<QGridLayout*>(layout());
    const int row = grid->rowCount();
    auto* field = new QLineEdit(text, this);
    field->setObjectName(QLatin1String(name));
    field->setPlaceholderText(hint);
    auto* label = new QLabel(caption, this);
    label->setBuddy(field);
    auto* problem = new QLabel(this);
    // check() finds this label by the field's name with Problem appended, so the two names must
    // stay in step.
    problem->setObjectName(QLatin1String(name) + QStringLiteral("Problem"));
    problem->setStyleSheet(QStringLiteral("color: #c00000"));
    problem->setWordWrap(true);
    grid->addWidget(label, row, CaptionColumn);
    grid->addWidget(field, row, FieldColumn);
    grid->addWidget(problem, row, ProblemColumn);
    connect(field, &QLineEdit::textChanged, this, &ExportOptionsDialog::check);
    return field;
}

QCheckBox* ExportOptionsDialog::addTick(const char* name, const QString& caption, bool ticked)
{
    auto* grid = static_cast<QGridLayout*>(layout());
    auto* tick = new QCheckBox(caption, this);
    tick->setObjectName(QLatin1String(name));
    tick->setChecked(ticked);
    // Ticks span the field, button and problem columns; toggling re-runs check so the options stay
    // current, though ticks never get a problem.
    grid->addWidget(tick, grid->rowCount(), FieldColumn, 1, 3);
    connect(tick, &QCheckBox::toggled, this, &ExportOptionsDialog::check);
    return tick;
}

void ExportOptionsDialog::browseFolder()
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("选择导出文件夹"), m_folderField->text());
    // A cancelled chooser returns an empty name and leaves the field as it was; setting the text
    // runs check through textChanged.
    if (!folder.isEmpty())
        m_folderField->setText(QDir::toNativeSeparators(folder));
}

void ExportOptionsDialog::check()
{
    ExportOptions& options = m_options;
    options.includePatterns = m_includeField->text();
    options.excludePatterns = m_excludeField->text();
    options.minSize = m_minSizeField->text();
    options.maxSize = m_maxSizeField->text();
    options.folder = m_folderField->text();
    options.keepGoing = m_keepGoingBox->isChecked();
    options.onlyNew = m_onlyNewBox->isChecked();
    const QList<ExportOptionProblem> problems = ReadExportOptions(options);

    // Each field is paired with the member its problems refer to, so reasons are matched by member
    // pointer; a field with none gets an empty label, which clears an older message.
    const std::pair<QLineEdit*, QString ExportOptions::*> fields[] = {
        {m_includeField, &ExportOptions::includePatterns},
        {m_excludeField, &ExportOptions::excludePatterns},
        {m_minSizeField, &ExportOptions::minSize},
        {m_maxSizeField, &ExportOptions::maxSize},
        {m_folderField, &ExportOptions::folder},
    };
    for (const auto& [field, value] : fields) {
        QString reason;
        for (const ExportOptionProblem& problem : problems) {
            if (problem.value == value)
                reason = problem.reason;
        }
        findChild<QLabel*>(field->objectName() + QStringLiteral("Problem"))->setText(reason);
    }
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(problems.isEmpty());
}

QList<ExportOptionProblem> ReadExportOptions(ExportOptions& options)
{
    // All four values are read even after one fails, so every field's problem shows at once, and
    // the filter is updated whether or not they fail.
    QString includeProblem, excludeProblem, minProblem, maxProblem;
    ExportFilter& filter = options.filter;
    filter.includes = readPatterns(options.includePatterns, includeProblem);
    filter.excludes = readPatterns(options.excludePatterns, excludeProblem);
    filter.minSize = readSize(options.minSize, minProblem);
    filter.maxSize = readSize(options.maxSize, maxProblem);
    // Bounds that each parse but cross put the problem on the maximum, e.g. min 2G and max 1G
    // shows 小于最小值 2G beside MaxSize.
    if (filter.minSize && filter.maxSize && *filter.minSize > *filter.maxSize)
        maxProblem = QCoreApplication::translate("ExportOptionsDialog", "小于最小值 %1")
                         .arg(options.minSize.trimmed());

    const ExportOptionProblem checked[] = {
        {&ExportOptions::includePatterns, includeProblem},
        {&ExportOptions::excludePatterns, excludeProblem},
        {&ExportOptions::minSize, minProblem},
        {&ExportOptions::maxSize, maxProblem},
        {&ExportOptions::folder, folderProblem(options.folder)},
    };
    // Only values with a reason are kept, in field order, so an empty list means every option can
    // be used.
    QList<ExportOptionProblem> problems;
    for (const ExportOptionProblem& problem : checked) {
        if (!problem.reason.isEmpty())
            problems.append(problem);
    }
    return problems;
}

QString FilterSummary(const ExportOptions& options)
{
    const ExportFilter& filter = options.filter;
    // Patterns are shown as each parsed glob gives its text back, joined by "; ".
    const auto texts = [](const QList<PathGlob>& globs) {
        QStringList patterns;
        for (const PathGlob& glob : globs)
            patterns.append(glob.text());
        return patterns.join(QStringLiteral("; "));
    };
    QStringList parts;
    if (!filter.includes.isEmpty())
        parts.append(QCoreApplication::translate("ExportOptionsDialog", "只导出 %1")
                         .arg(texts(filter.includes)));
    if (!filter.excludes.isEmpty())
        parts.append(QCoreApplication::translate("ExportOptionsDialog", "不导出 %1")
                         .arg(texts(filter.excludes)));
    // Sizes appear as typed, trimmed, but only when they parsed into a bound.
    if (filter.minSize)
        parts.append(QCoreApplication::translate("ExportOptionsDialog", "至少 %1")
                         .arg(options.minSize.trimmed()));
    if (filter.maxSize)
        parts.append(QCoreApplication::translate("ExportOptionsDialog", "至多 %1")
                         .arg(options.maxSize.trimmed()));
    if (options.onlyNew)
        parts.append(QCoreApplication::translate("ExportOptionsDialog", "只导出新文件"));
    // Empty when no part applies; keepGoing never appears in the summary.
    return parts.join(QCoreApplication::translate("ExportOptionsDialog", "；"));
}
