/*
 * Tests how CommandLine turns program arguments into one of three actions: open the window with
 * its options, run a subcommand with SubcommandOptions, or print text and return an exit code. The
 * fixture switches to English before each test and back to Chinese after it, so messages are
 * compared with their English wording. Usage errors are checked by capturing standard error while
 * print() runs and expecting the code 2. Tables cover full option sets, usage errors by kind and
 * size and depth filters, and environment variables supply the account and service when options
 * leave them out.
 */
#include "cli/CommandLine.h"

#include "CaseName.h"
#include "ScopedEnvironment.h"
#include "language/Language.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <ostream>

// Every field, so that a failed comparison of whole options shows what differs.
void PrintTo(const SubcommandOptions& options, std::ostream* out)
{
    // Quotes every string so that an empty value still shows as "".
    const auto text = [](const QString& value) { return '"' + value.toStdString() + '"'; };
    const auto globs = [&](const QList<PathGlob>& list) {
        std::string joined;
        for (const PathGlob& glob : list)
            joined += text(glob.text()) + ' ';
        return joined;
    };
    // Prints "none" for an unset optional limit instead of a number.
    const auto number = [](const auto& value) {
        return value ? std::to_string(*value) : std::string("none");
    };
    const ExportFilter& filter = options.filter;
    *out << "{command " << int(options.command) << ", account " << text(options.account)
         << ", service " << text(options.serviceBase) << ", ca-file " << text(options.caFile)
         << ", folder " << text(options.folder) << ", recursive " << options.recursive << ", sha1 "
         << options.sha1 << ", format " << int(options.format) << ", out "
         << text(options.outFolder) << ", parallel " << options.parallel << ", rate "
         << options.rate << ", sort " << text(options.sortOrder) << ", quiet " << options.quiet
         << ", include " << globs(filter.includes) << ", exclude " << globs(filter.excludes)
         << ", min-size " << number(filter.minSize) << ", max-size " << number(filter.maxSize)
         << ", max-depth " << number(filter.maxDepth) << ", keep-going " << options.keepGoing
         << ", refresh " << options.refresh << ", save-password " << options.savePassword
         << ", links {files " << options.links.files.join(u' ').toStdString() << ", to "
         << int(options.links.format) << ", dedupe " << options.links.dedupe << ", out "
         << text(options.links.outFile) << ", force " << options.links.force << "}}";
}

namespace {

QStringList withProgramName(QStringList arguments)
{
    // Puts a program name first, so the list has the shape of a process's full argument list.
    arguments.prepend(QStringLiteral("zorbel-extract"));
    return arguments;
}

/** What the command line read from `arguments` says on standard error when printed, after
 *  checking that it is a usage error: to be printed, with the exit code 2. */
QString printedUsageError(const QStringList& arguments)
{
    const CommandLine line(withProgramName(arguments));
    EXPECT_EQ(line.action(), CommandLine::Action::Print) << arguments.join(' ').toStdString();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(line.print(), 2) << arguments.join(' ').toStdString();
    return QString::fromStdString(::testing::internal::GetCapturedStderr());
}

// The command line's texts are English at their source; the test binary speaks Chinese.
class CommandLineTest : public ::testing::Test
{
protected:
    void SetUp() override { UseLanguage(Language::English); }
    void TearDown() override { UseLanguage(Language::Chinese); }
};

TEST_F(CommandLineTest, WithoutACommandOpensTheWindowWithItsOptions)
{
    // No subcommand word, so the options go to the window. --tour takes the next argument as its
    // folder.
    const CommandLine line(
        withProgramName({"--service=http://127.0.0.1:8123", "--tour", "/tmp/t"}));
    ASSERT_EQ(line.action(), CommandLine::Action::OpenWindow);
    EXPECT_EQ(line.windowOptions().serviceBase, "http://127.0.0.1:8123");
    EXPECT_EQ(line.windowOptions().tourFolder, "/tmp/t");
}

TEST_F(CommandLineTest, AnAddressThatIsNoServiceBaseIsAUsageError)
{
    // A missing scheme, an ftp scheme and a path after the port are each refused, both for the
    // window and for ls.
    for (const char* base : {"127.0.0.1:8123", "ftp://127.0.0.1", "http://127.0.0.1/api"}) {
        const CommandLine window(withProgramName({QStringLiteral("--service=") + base}));
        const CommandLine list(
            withProgramName({"ls", "--account=a", QStringLiteral("--service=") + base}));
        EXPECT_EQ(window.action(), CommandLine::Action::Print) << base;
        EXPECT_EQ(list.action(), CommandLine::Action::Print) << base;
    }
}

TEST_F(CommandLineTest, HttpsServiceAndAReadableCaFileAreTaken)
{
    // The test binary serves as a file that surely exists and can be read.
    const QString caFile = QCoreApplication::applicationFilePath();
    const CommandLine window(withProgramName(
        {"--service=https://127.0.0.1:8443", QStringLiteral("--ca-file=") + caFile}));
    ASSERT_EQ(window.action(), CommandLine::Action::OpenWindow);
    EXPECT_EQ(window.windowOptions().serviceBase, "https://127.0.0.1:8443");
    EXPECT_EQ(window.windowOptions().caFile, caFile);
    const CommandLine list(
        withProgramName({"ls", "--account=a", QStringLiteral("--ca-file=") + caFile}));
    ASSERT_EQ(list.action(), CommandLine::Action::RunSubcommand);
    EXPECT_EQ(list.subcommandOptions().caFile, caFile);
}

TEST_F(CommandLineTest, AnUnreadableCaFileIsAUsageError)
{
    // Appending ".missing" gives a path with no file behind it.
    const QString missing = QCoreApplication::applicationFilePath() + QStringLiteral(".missing");
    EXPECT_EQ(CommandLine(withProgramName({QStringLiteral("--ca-file=") + missing})).action(),
              CommandLine::Action::Print);
    EXPECT_EQ(CommandLine(withProgramName(
                              {"export", "--account=a", QStringLiteral("--ca-file=") + missing}))
                  .action(),
              CommandLine::Action::Print);
}

// name labels the case. arguments are given without the program name, and expected is the whole
// SubcommandOptions the line must produce.
struct SubcommandCase
{
    const char* name;
    QStringList arguments;
    SubcommandOptions expected;
};

class SubcommandLineTest : public ::testing::TestWithParam<SubcommandCase>
{
};

TEST_P(SubcommandLineTest, ReadsEveryOption)
{
    const CommandLine line(withProgramName(GetParam().arguments));
    ASSERT_EQ(line.action(), CommandLine::Action::RunSubcommand);
    // Compares whole options, which the PrintTo above prints field by field when they differ.
    EXPECT_EQ(line.subcommandOptions(), GetParam().expected);
}

// Starts from default options with only the command and the account set, so each row changes just
// what its arguments add.
SubcommandOptions options(Subcommand command, const char* account)
{
    SubcommandOptions options;
    options.command = command;
    options.account = QString::fromUtf8(account);
    return options;
}

// Takes a plain function pointer, which the captureless lambdas in the table convert to.
SubcommandOptions with(SubcommandOptions options, void (*change)(SubcommandOptions&))
{
    change(options);
    return options;
}

// Sort names become query text: size-asc gives "file_size&asc=1", name gives "file_name&asc=0" and
// time-asc gives "user_ptime&asc=1". --account and --rate also take their value as the next
// argument.
INSTANTIATE_TEST_SUITE_P(
    Cases, SubcommandLineTest,
    ::testing::Values(
        SubcommandCase{"ListDefaults", {"ls", "--account=demo"}, options(Subcommand::List, "demo")},
        SubcommandCase{"ListEverything",
                       {"ls", "--account", "张三", "/电影/アニメ", "--recursive", "--sha1",
                        "--format=json", "--parallel=16", "--rate=2.5", "--sort=size-asc",
                        "--quiet", "--service=http://127.0.0.1:9"},
                       with(options(Subcommand::List, "张三"),
                            [](SubcommandOptions& o) {
                                o.folder = "/电影/アニメ";
                                o.recursive = o.sha1 = o.quiet = true;
                                o.format = OutputFormat::Json;
                                o.parallel = 16;
                                o.rate = 2.5;
                                o.sortOrder = "file_size&asc=1";
                                o.serviceBase = "http://127.0.0.1:9";
                            })},
        SubcommandCase{"ExportToAFolder",
                       {"export", "cid:1002", "--account=demo", "--out=/tmp/x", "--sort=name",
                        "--parallel=1", "--rate", "0.25", "--keep-going", "--refresh",
                        "--include=*.txt", "--recursive", "--max-depth=2"},
                       with(options(Subcommand::Export, "demo"),
                            [](SubcommandOptions& o) {
                                o.folder = "cid:1002";
                                o.outFolder = "/tmp/x";
                                o.sortOrder = "file_name&asc=0";
                                o.parallel = 1;
                                o.rate = 0.25;
                                o.keepGoing = o.refresh = o.recursive = true;
                                // ParseGlob reports through problem. The row dereferences the
                                // result, so "*.txt" must parse.
                                FilterProblem problem = FilterProblem::None;
                                o.filter.includes = {*ParseGlob("*.txt", problem)};
                                o.filter.maxDepth = 2;
                            })},
        SubcommandCase{"OldestFirst",
                       {"ls", "--account=demo", "--sort=time-asc"},
                       with(options(Subcommand::List, "demo"),
                            [](SubcommandOptions& o) { o.sortOrder = "user_ptime&asc=1"; })},
        SubcommandCase{
            "LoginSavingThePassword",
            {"login", "--account=demo", "--save-password", "--service=http://127.0.0.1:9"},
            with(options(Subcommand::Login, "demo"),
                 [](SubcommandOptions& o) {
                     o.savePassword = true;
                     o.serviceBase = "http://127.0.0.1:9";
                 })},
        SubcommandCase{"Logout", {"logout", "--account=张三"}, options(Subcommand::Logout, "张三")},
        SubcommandCase{"LinksConvertDefaults",
                       {"links", "convert", "a.txt"},
                       with(options(Subcommand::LinksConvert, ""),
                            [](SubcommandOptions& o) { o.links.files = {"a.txt"}; })},
        SubcommandCase{"LinksConvertEverything",
                       {"links", "convert", "--to=forum-chrome", "甲.txt", "--dedupe", "-",
                        "--out=all.txt", "--force", "--quiet", "--lang=zh"},
                       with(options(Subcommand::LinksConvert, ""),
                            [](SubcommandOptions& o) {
                                // "-" is kept as an entry of the file list, next to the named
                                // file.
                                o.links.files = {"甲.txt", "-"};
                                o.links.format = LinkFormat::ForumChrome;
                                o.links.dedupe = o.links.force = o.quiet = true;
                                o.links.outFile = "all.txt";
                            })}),
    CaseName());

// A rate must be a positive number: anything else is a usage error naming the value.
TEST_F(CommandLineTest, RateThatIsNoPositiveNumberIsAUsageError)
{
    // Zero, negatives, words, a fraction, "nan", "inf" and the empty string are all refused by
    // both commands.
    for (const char* rate : {"0", "-2", "0.0", "fast", "1/s", "nan", "inf", ""}) {
        for (const char* command : {"ls", "export"}) {
            const QString error = printedUsageError(
                {command, "--account=a", QStringLiteral("--rate=") + QString::fromUtf8(rate)});
            EXPECT_TRUE(error.contains(
                QStringLiteral("--rate needs a positive number of requests per second, not \"%1\"")
                    .arg(QString::fromUtf8(rate))))
                << error.toStdString();
        }
    }
}

TEST_F(CommandLineTest, ReadsTheFilterOfBothCommands)
{
    // "1.5k" gives 1.5 × 1024 = 1536 and "2G" gives 2 << 30 = 2147483648. A depth of 0 is taken
    // with --recursive, and a pattern ending in '/' names folders while its text keeps the slash.
    for (const char* command : {"ls", "export"}) {
        const CommandLine line(withProgramName(
            {command, "--account=a", "--recursive", "--include=*.mkv", "--include=工作/",
             "--exclude=临时/", "--min-size=1.5k", "--max-size=2G", "--max-depth=0"}));
        ASSERT_EQ(line.action(), CommandLine::Action::RunSubcommand) << command;
        const ExportFilter& filter = line.subcommandOptions().filter;
        ASSERT_EQ(filter.includes.size(), 2);
        EXPECT_EQ(filter.includes[1].text(), "工作/");
        ASSERT_EQ(filter.excludes.size(), 1);
        EXPECT_TRUE(filter.excludes[0].namesFolders());
        EXPECT_EQ(filter.minSize, 1536);
        EXPECT_EQ(filter.maxSize, qint64(2) << 30);
        EXPECT_EQ(filter.maxDepth, 0);
    }
    // With no filter option given, the filter is empty.
    EXPECT_TRUE(
        CommandLine(withProgramName({"ls", "--account=a"})).subcommandOptions().filter.isEmpty());
}

struct UsageErrorCase
{
    const char* name;
    QStringList arguments;
    const char* message; // what the error says, naming the value
};

class UsageErrorTest : public CommandLineTest, public ::testing::WithParamInterface<UsageErrorCase>
{
};

// Each usage error names its fault and ends the program with 2 before anything is sent.
TEST_P(UsageErrorTest, IsPrintedWithExitCodeTwo)
{
    // Fails the test unless the line is a usage error that print() ends with 2.
    const QString error = printedUsageError(GetParam().arguments);
    EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().message))) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UsageErrorTest,
    ::testing::Values(
        UsageErrorCase{"UnknownCommand", {"lss"}, "unknown command \"lss\""},
        UsageErrorCase{"NoAccount", {"ls"}, "ls needs --account=<name>"},
        UsageErrorCase{"OptionOfTheOtherCommand",
                       {"export", "--account=demo", "--sha1"},
                       "unknown option --sha1"},
        UsageErrorCase{"TooManyInFlight",
                       {"ls", "--account=demo", "--parallel=17"},
                       "--parallel needs a number from 1 to 16"},
        UsageErrorCase{"RateOfZero",
                       {"export", "--account=demo", "--rate=0"},
                       "--rate needs a positive number of requests per second, not \"0\""},
        UsageErrorCase{"UnknownSort",
                       {"ls", "--account=demo", "--sort=newest"},
                       "--sort needs name, size or time"},
        UsageErrorCase{"UnknownFormat",
                       {"ls", "--account=demo", "--format=xml"},
                       "--format needs tsv or json"},
        UsageErrorCase{"TwoFolders", {"ls", "--account=demo", "/a", "/b"}, "one FOLDER at most"},
        UsageErrorCase{
            "BadFolderId", {"ls", "--account=demo", "cid:12a"}, "\"cid:12a\" is no folder id"}),
    CaseName());

// Usage errors of the links subcommand, which takes no account option.
INSTANTIATE_TEST_SUITE_P(
    Links, UsageErrorTest,
    ::testing::Values(
        UsageErrorCase{"NoLinksCommand", {"links"}, "links needs a command: convert"},
        UsageErrorCase{"UnknownLinksCommand",
                       {"links", "merge", "a.txt"},
                       "unknown command \"links merge\"; links has the command convert"},
        UsageErrorCase{"NoFile",
                       {"links", "convert", "--dedupe"},
                       "links convert needs a FILE to read (- for standard input)"},
        UsageErrorCase{"UnknownFormat",
                       {"links", "convert", "--to=xml", "a.txt"},
                       "--to needs one of lines, plain, forum-ie, forum-chrome, json, csv, not "
                       "\"xml\""},
        UsageErrorCase{"ForceWithoutOut",
                       {"links", "convert", "--force", "a.txt"},
                       "--force goes with --out=<file>"},
        UsageErrorCase{"OptionOfTheServiceCommands",
                       {"links", "convert", "--account=a", "a.txt"},
                       "unknown option --account"}),
    CaseName());

// "9000000T" is 9,000,000 × 2^40, about 9.9e18, which exceeds the largest signed 64-bit count of
// about 9.22e18.
INSTANTIATE_TEST_SUITE_P(
    Filters, UsageErrorTest,
    ::testing::Values(
        UsageErrorCase{"UnclosedClass",
                       {"ls", "--account=a", "--include=*.mkv", "--include=年[度"},
                       "--include: the [ in \"年[度\" is never closed"},
        UsageErrorCase{"EmptyPattern",
                       {"export", "--account=a", "--exclude="},
                       "--exclude needs a pattern, not \"\""},
        UsageErrorCase{"UnknownUnit", {"ls", "--account=a", "--min-size=12Q"}, "not \"12Q\""},
        UsageErrorCase{"NegativeSize", {"export", "--account=a", "--max-size=-5"}, "not \"-5\""},
        UsageErrorCase{"SizeBeyond64Bits",
                       {"ls", "--account=a", "--max-size=9000000T"},
                       "--max-size: \"9000000T\" is more bytes than a file can have"},
        UsageErrorCase{"MinAboveMax",
                       {"ls", "--account=a", "--min-size=2G", "--max-size=1G"},
                       "--min-size=2G is above --max-size=1G"},
        UsageErrorCase{"DepthWithoutRecursive",
                       {"export", "--account=a", "--max-depth=1"},
                       "--max-depth=1 needs --recursive"},
        UsageErrorCase{"NegativeDepth",
                       {"ls", "--account=a", "--recursive", "--max-depth=-1"},
                       "--max-depth needs a number of folders, 0 or more, not \"-1\""},
        UsageErrorCase{"DepthNoNumber",
                       {"ls", "--account=a", "--recursive", "--max-depth=two"},
                       "not \"two\""}),
    CaseName());

// The parser's refusals read as the other usage errors; an unknown option names the command's
// closest one when it is a slip of the keys away, and --lang takes zh or en alone.
TEST_F(CommandLineTest, ParserErrorsAreWordedAsTheOthers)
{
    // Arguments with the exact first line each one must print.
    const struct
    {
        QStringList arguments;
        const char* error;
    } cases[] = {
        {{"ls", "--acount=demo"}, "unknown option --acount; did you mean --account?"},
        {{"export", "--account=a", "--quite"}, "unknown option --quite; did you mean --quiet?"},
        {{"ls", "-Recursive", "--account=a"},
         "unknown option -Recursive; did you mean --recursive?"},
        {{"--servce=http://127.0.0.1:1"}, "unknown option --servce; did you mean --service?"},
        {{"logout", "--account=a", "--save-pasword"}, "unknown option --save-pasword"},
        {{"ls", "--account=a", "-x"}, "unknown option -x"},
        {{"ls", "--account"}, "--account needs a value: --account=<name>"},
        {{"ls", "--account=a", "--recursive=yes"}, "--recursive takes no value, not \"yes\""},
        {{"ls", "--account=a", "--lang=fr"}, "--lang needs zh or en, not \"fr\""},
        {{"--lang", "zh", "--lang", "EN"}, "--lang needs zh or en, not \"EN\""},
    };
    // Each message must come right after "zorbel-extract: " and end the first line, so no other
    // text comes before it.
    for (const auto& c : cases) {
        const QString error = printedUsageError(c.arguments);
        EXPECT_TRUE(error.startsWith("zorbel-extract: " + QString::fromUtf8(c.error) + "\n"))
            << error.toStdString();
    }
    // --lang with a valid value works both for the window and, given as a separate value, for a
    // subcommand.
    EXPECT_EQ(CommandLine(withProgramName({"--lang=zh"})).action(),
              CommandLine::Action::OpenWindow);
    EXPECT_EQ(CommandLine(withProgramName({"login", "--account=a", "--lang", "en"})).action(),
              CommandLine::Action::RunSubcommand);
}

// ZORBEL_ACCOUNT and ZORBEL_SERVICE stand in for options not given; a given option wins.
TEST_F(CommandLineTest, EnvironmentGivesAccountAndServiceDefaults)
{
    // The variables are set for the whole loop, and every command below reads them.
    const ScopedEnvironment account(AccountVariable, "张三");
    const ScopedEnvironment service(ServiceVariable, "http://127.0.0.1:7");
    for (const char* command : {"ls", "export", "login", "logout"}) {
        // Only the command word is given, so the account and the service must come from the
        // environment.
        const CommandLine defaults(withProgramName({QString::fromLatin1(command)}));
        ASSERT_EQ(defaults.action(), CommandLine::Action::RunSubcommand) << command;
        EXPECT_EQ(defaults.subcommandOptions().account, "张三") << command;
        EXPECT_EQ(defaults.subcommandOptions().serviceBase, "http://127.0.0.1:7") << command;

        const CommandLine given(withProgramName(
            {QString::fromLatin1(command), "--account=demo", "--service=http://127.0.0.1:8"}));
        EXPECT_EQ(given.subcommandOptions().account, "demo") << command;
        EXPECT_EQ(given.subcommandOptions().serviceBase, "http://127.0.0.1:8") << command;
    }
    // A service base from the environment is checked like the option, so a bad one makes even
    // logout a usage error.
    const ScopedEnvironment badService(ServiceVariable, "127.0.0.1:7");
    EXPECT_EQ(CommandLine(withProgramName({"logout"})).action(), CommandLine::Action::Print);
}

} // namespace
