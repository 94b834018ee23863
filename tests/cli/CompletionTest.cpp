// The completion scripts as the program prints them, bash's run by a real bash.
#include "CaseName.h"
#include "ProgramRun.h"
#include "QStringPrinter.h"
#include "WorkingFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString script(const QString& shell)
{
    const ProgramRun run = RunProgram({QStringLiteral("completion"), shell}, std::nullopt);
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    return QString::fromUtf8(run.out);
}

// The commands and the options each one's help lists, as the parser knows them.
QMap<QString, QStringList> optionsInHelp()
{
    QMap<QString, QStringList> options;
    // Matches help lines that begin with whitespace, an optional short form such as "-h, ", then
    // "--" and a name, and captures the name without dashes. For example, "  -h, --help" gives
    // "help", and "  --sort=<key>" gives "sort", because [\w-] stops at '='. MultilineOption makes
    // ^ match at each line start, and static means the pattern is compiled once.
    static const QRegularExpression option(QStringLiteral(R"(^\s+(?:-\w, )?--([\w-]+))"),
                                           QRegularExpression::MultilineOption);
    // The empty QString stands for the program's own top-level help. "links convert" and "history
    // show" are split on the space into two arguments before "--help" is appended.
    for (const QString& command :
         {QString(), QStringLiteral("ls"), QStringLiteral("export"), QStringLiteral("check"),
          QStringLiteral("login"), QStringLiteral("logout"), QStringLiteral("links convert"),
          QStringLiteral("history"), QStringLiteral("history show"),
          QStringLiteral("completion")}) {
        const ProgramRun help = RunProgram(
            command.split(u' ', Qt::SkipEmptyParts) << QStringLiteral("--help"), std::nullopt);
        EXPECT_EQ(help.exitCode, 0) << qPrintable(command);
        QRegularExpressionMatchIterator matches = option.globalMatch(QString::fromUtf8(help.out));
        while (matches.hasNext())
            options[command].append(matches.next().captured(1));
        // Two or more names per command keep the script test from passing with nothing to check if
        // the pattern stops matching the help layout.
        EXPECT_GE(options[command].size(), 2) << qPrintable(command);
    }
    return options;
}

TEST(CompletionTest, EveryOptionOfEveryCommandIsInEachScript)
{
    const QMap<QString, QStringList> commands = optionsInHelp();
    const QString bash = script(QStringLiteral("bash"));
    const QString zsh = script(QStringLiteral("zsh"));
    const QString fish = script(QStringLiteral("fish"));
    // QMap walks the keys in sorted order, so the empty top-level key comes first. Its bash marker
    // is then "    '')".
    for (auto command = commands.begin(); command != commands.end(); ++command) {
        // Each script names the command's options on the lines of that command.
        const QString bashLine =
            bash.section(QStringLiteral("    '%1')").arg(command.key()), 1, 1).section(u'\n', 0, 0);
        // The zsh text runs from the command's "    ('ls')" arm up to its first ";;", and each
        // option must appear in it preceded by '*'.
        const QString zshCase = zsh.section(QStringLiteral("    ('%1')").arg(command.key()), 1, 1)
                                    .section(QStringLiteral(";;"), 0, 0);
        // The closing double quote in the condition means the option spec must follow the
        // condition directly. For the top-level key and "help", one accepted form is
        // __zorbel_extract_command ''" -s h -l help.
        const QString fishCondition =
            QStringLiteral("__zorbel_extract_command '%1'\"").arg(command.key());
        for (const QString& name : command.value()) {
            const QString option = QStringLiteral("--") + name;
            EXPECT_TRUE(bashLine.contains(option)) << qPrintable(command.key() + u' ' + option);
            EXPECT_TRUE(zshCase.contains(u'*' + option))
                << qPrintable(command.key() + u' ' + option);
            EXPECT_TRUE(fish.contains(fishCondition + QStringLiteral(" -l ") + name) ||
                        fish.contains(fishCondition + QStringLiteral(" -s h -l ") + name) ||
                        fish.contains(fishCondition + QStringLiteral(" -s v -l ") + name))
                << qPrintable(command.key() + u' ' + option);
        }
    }
}

TEST(CompletionTest, UnknownShellIsAUsageError)
{
    const ProgramRun run =
        RunProgram({QStringLiteral("completion"), QStringLiteral("tcsh")}, std::nullopt);
    // An unknown shell is a usage error: exit code 2, nothing on standard output, and a message
    // naming the three shells and the rejected one.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains("completion needs one of bash, zsh, fish, not \"tcsh\""))
        << run.err.constData();
}

// The candidates are sorted by the test before comparison, so their order in the table does not
// matter.
struct BashCase
{
    const char* name;
    QStringList words; // as bash takes the line apart, the last the word being completed
    QStringList candidates;
};

// Lets googletest print a failing parameter by its name rather than as raw bytes.
void PrintTo(const BashCase& c, std::ostream* out)
{
    *out << c.name;
}

class BashCompletionTest : public ::testing::TestWithParam<BashCase>
{
};

// Runs the script's function on the words in a folder that holds a folder "sub" and a file
// "f.txt", as bash does on a Tab: the candidates it leaves, sorted.
QStringList complete(const QString& scriptFile, const QStringList& words)
{
    // Each word is wrapped in single quotes so an empty word being completed stays an element of
    // COMP_WORDS.
    QStringList quoted;
    for (const QString& word : words)
        quoted.append(u'\'' + word + u'\'');
    // The first arg() fills %1 and %2, the second fills %3. The printf '%s' is not an arg()
    // marker. For {"zorbel-extract", "ls", "--so"} this gives COMP_WORDS=('zorbel-extract' 'ls'
    // '--so'); COMP_CWORD=2.
    const QString line = QStringLiteral("source '%1'; COMP_WORDS=(%2); COMP_CWORD=%3; "
                                        "_zorbel_extract; printf '%s\\n' \"${COMPREPLY[@]}\"")
                             .arg(scriptFile, quoted.join(u' '))
                             .arg(words.size() - 1);
    QProcess bash;
    // --norc keeps a user's startup file from defining or changing functions. The process inherits
    // the test's current folder, which is where file candidates come from.
    bash.start(QStringLiteral("bash"), {QStringLiteral("--norc"), QStringLiteral("-c"), line});
    EXPECT_TRUE(bash.waitForFinished(30000));
    EXPECT_EQ(bash.exitCode(), 0) << bash.readAllStandardError().constData();
    // With an empty COMPREPLY, printf still prints one empty line; SkipEmptyParts drops it, giving
    // the empty list that cases such as NoCommandAfterAnOption expect.
    QStringList candidates =
        QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    candidates.sort();
    return candidates;
}

TEST_P(BashCompletionTest, OffersTheCandidates)
{
    // The empty folder "sub" and the empty "f.txt" are what the file and folder cases complete to:
    // ExportOutIsAFolder with "" gets only "sub", and CaFile with "f." gets only "f.txt". The
    // script written beside them never matches a typed prefix.
    const WorkingFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    QFile file(folder.path() + QStringLiteral("/f.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QFile scriptFile(folder.path() + QStringLiteral("/zorbel-extract.bash"));
    ASSERT_TRUE(scriptFile.open(QIODevice::WriteOnly));
    scriptFile.write(script(QStringLiteral("bash")).toUtf8());
    scriptFile.close();

    QStringList expected = GetParam().candidates;
    expected.sort();
    EXPECT_EQ(complete(scriptFile.fileName(), GetParam().words), expected);
}

// Each case gives the words as bash splits a line, ending with the word being completed. Bash's
// word breaks make "--sort=" three words ("--sort", "=", ""), which is why several cases hold a
// lone "=". "--to=f" stays one word, and its candidates keep the "--to=" prefix. The local "sub"
// and "f.txt" show up only where a case expects files or folders. RemoteFolderNotCompleted offers
// nothing for "s" even though "sub" exists.
INSTANTIATE_TEST_SUITE_P(
    Lines, BashCompletionTest,
    ::testing::Values(
        BashCase{"Commands", {"zorbel-extract", "l"}, {"links", "login", "logout", "ls"}},
        BashCase{"LinksAction", {"zorbel-extract", "links", ""}, {"convert"}},
        BashCase{"OptionWithValue", {"zorbel-extract", "ls", "--so"}, {"--sort="}},
        BashCase{"OptionsOfTheCommandOnly",
                 {"zorbel-extract", "export", "--s"},
                 {"--service=", "--sort="}},
        BashCase{"SortValuesAfterEquals",
                 {"zorbel-extract", "ls", "--sort", "=", ""},
                 {"name", "name-asc", "size", "size-asc", "time", "time-asc"}},
        BashCase{
            "SortValueTyped", {"zorbel-extract", "ls", "--sort", "=", "ti"}, {"time", "time-asc"}},
        BashCase{"FormatAfterSpace", {"zorbel-extract", "ls", "--format", "j"}, {"json"}},
        BashCase{"LinkFormats",
                 {"zorbel-extract", "links", "convert", "--to=f"},
                 {"--to=forum-chrome", "--to=forum-ie"}},
        BashCase{"ExportOutIsAFolder", {"zorbel-extract", "export", "--out", "=", ""}, {"sub"}},
        BashCase{"LinksOutIsAFile",
                 {"zorbel-extract", "links", "convert", "--out", "=", "f"},
                 {"f.txt"}},
        BashCase{"LinkFilesToRead", {"zorbel-extract", "links", "convert", "f"}, {"f.txt"}},
        BashCase{"OptionsOfLinksConvert",
                 {"zorbel-extract", "links", "convert", "-"},
                 {"--dedupe", "--force", "--help", "--lang=", "--out=", "--progress=", "--quiet",
                  "--to=", "-h"}},
        BashCase{"CaFile", {"zorbel-extract", "--ca-file", "=", "f."}, {"f.txt"}},
        BashCase{"Shells", {"zorbel-extract", "completion", ""}, {"bash", "fish", "zsh"}},
        BashCase{"CheckLinksIsAFile", {"zorbel-extract", "check", "--links=f"}, {"--links=f.txt"}},
        BashCase{"CheckFormats", {"zorbel-extract", "check", "--format", "=", ""}, {"json", "tsv"}},
        BashCase{"ExportNew", {"zorbel-extract", "export", "--ne"}, {"--new"}},
        BashCase{"HistoryShow", {"zorbel-extract", "history", ""}, {"show"}},
        BashCase{"HistoryOptions",
                 {"zorbel-extract", "history", "-"},
                 {"--account=", "--format=", "--help", "--lang=", "-h"}},
        BashCase{"HistoryShowFormats",
                 {"zorbel-extract", "history", "show", "1", "--to=c"},
                 {"--to=csv"}},
        BashCase{"Languages", {"zorbel-extract", "login", "--lang", "=", ""}, {"en", "zh"}},
        BashCase{"NoCommandAfterAnOption", {"zorbel-extract", "--lang=en", "l"}, {}},
        BashCase{"RemoteFolderNotCompleted", {"zorbel-extract", "ls", "s"}, {}}),
    CaseName());

} // namespace
