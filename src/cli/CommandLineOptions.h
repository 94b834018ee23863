#pragma once

#include <QCommandLineOption>
#include <QString>
#include <QStringList>

// The options of the command line, for the window and the commands (CommandLine picks those of
// each).

/** What a value on the command line is, so that a shell can complete it. */
enum class ValueKind
{
    Text,   // anything: nothing to complete
    Word,   // one of a few words
    File,   // a local file
    Folder, // a local folder
};

/** An option of the command line. Its description is made each time the option is, in the run's
 *  language: the translations are installed long after static initialisation. */
struct OptionText
{
    QStringList names;
    QString (*description)();
    QString valueName = {};
    QString defaultValue = {};
    ValueKind valueKind = ValueKind::Text;
    QStringList (*words)() = nullptr; // Word: the values it takes

    // Implicit, so that the parser takes it wherever it takes an option.
    operator QCommandLineOption() const
    {
        return QCommandLineOption(names, description(), valueName, defaultValue);
    }
};

extern const OptionText AccountOption;
extern const OptionText ServiceOption;
extern const OptionText SavePasswordOption;
extern const OptionText CaFileOption;
extern const OptionText LanguageOption;
extern const OptionText RecursiveOption;
extern const OptionText ParallelOption;
extern const OptionText RateOption;
extern const OptionText SortOption;
extern const OptionText QuietOption;
extern const OptionText Sha1Option;
extern const OptionText KeepGoingOption;
extern const OptionText RefreshOption;
extern const OptionText NewOption;
extern const OptionText HistoryAccountOption;
extern const OptionText FormatOption;
extern const OptionText CheckFormatOption;
extern const OptionText LinksOption;
extern const OptionText BothOption;
extern const OptionText OutOption;
extern const OptionText IncludeOption;
extern const OptionText ExcludeOption;
extern const OptionText MinSizeOption;
extern const OptionText MaxSizeOption;
extern const OptionText MaxDepthOption;
extern const OptionText ToOption;
extern const OptionText DedupeOption;
extern const OptionText OutFileOption;
extern const OptionText ForceOption;
extern const OptionText DryRunOption;
extern const OptionText ProgressOption;
extern const OptionText SummaryQuietOption;
extern const OptionText TourOption;
extern const OptionText HelpOption;
extern const OptionText VersionOption;

/** A command and what it takes: the table the parser adds options from and the shells'
 *  completions are made of, so that an option added here is known to both. */
struct CommandOptions
{
    QString name;                          // the words after the program's name; empty: the window
    QList<const OptionText*> options;      // in the order the help lists them
    ValueKind arguments = ValueKind::Text; // what its positional arguments are
    QStringList (*argumentWords)() = nullptr; // Word: the arguments it takes
};

/** Every command, the window first. */
const QList<CommandOptions>& CommandTable();

/** The options of the command `name` (an entry of CommandTable()). */
const QList<const OptionText*>& OptionsOf(const QString& name);

/** The values of --sort, each with the listing's sort order value it stands for. */
struct CommandLineSort
{
    QString name;
    QString order;
};
const QList<CommandLineSort>& CommandLineSorts();
