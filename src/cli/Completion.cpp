/*
 * Builds the bash, zsh and fish completion scripts from CommandTable(): command names of one or
 * more words, each command's options and what their values and the command's arguments complete
 * to. commandPaths, nextWords, partialPaths and pathsGoingOn turn the command names into a tree of
 * words, and each shell's function writes that tree and the options into case tables or complete
 * lines. It then fills them into a fixed script with one arg() call. Every script finds the
 * command as the longest run of leading words that name one, then offers the next command words,
 * the options, or the value being typed.
 */
#include "Completion.h"

#include "CommandLine.h"
#include "CommandLineOptions.h"

#include <QRegularExpression>

namespace {

// A one-letter name gets one dash and any longer name two: "v" gives "-v", "format" gives
// "--format".
QString dashed(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// Quoted for any of the three shells: in single quotes, a quote written as '\''.
QString quoted(const QString& text)
{
    // Closes the quote, writes an escaped quote and opens again: it's becomes 'it'\''s'. The copy
    // is needed because replace() changes its string and `text` is const.
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

// Every command name and each of its leading words: "links" and "links convert".
QStringList commandPaths()
{
    // Each path is kept once, in the order first met, so a first word shared by several commands
    // appears only once.
    QStringList paths;
    for (const CommandOptions& command : CommandTable()) {
        const QStringList words = command.name.split(u' ', Qt::SkipEmptyParts);
        // n runs up to the word count inclusive: "links convert" gives "links" and then "links
        // convert".
        for (qsizetype n = 1; n <= words.size(); ++n) {
            const QString path = words.first(n).join(u' ');
            if (!paths.contains(path))
                paths.append(path);
        }
    }
    return paths;
}

// The paths that a command name starts with and is no command itself: "links".
QStringList partialPaths()
{
    QStringList partial;
    for (const QString& path : commandPaths()) {
        // A path counts as a command only when some name equals it whole, not when a name merely
        // starts with it.
        const bool named = std::any_of(CommandTable().begin(), CommandTable().end(),
                                       [&path](const CommandOptions& c) { return c.name == path; });
        if (!named)
            partial.append(path);
    }
    return partial;
}

// The words that make `path` (empty: none yet) one word longer: commands, or their next words.
QStringList nextWords(const QString& path)
{
    // An empty `path` gives no leading words, so first(0) is empty and every one-word path
    // matches: the top-level commands.
    const QStringList leading = path.split(u' ', Qt::SkipEmptyParts);
    QStringList next;
    for (const QString& longer : commandPaths()) {
        const QStringList words = longer.split(u' ');
        // For "links": leading has one word, so "links convert" has two, its first one equals
        // ["links"], and "convert" is taken.
        if (words.size() == leading.size() + 1 && words.first(leading.size()) == leading)
            next.append(words.last());
    }
    return next;
}

// The values a shell offers for `kind`: the words, or nothing when it completes files or
// folders or nothing at all.
QStringList wordsOf(ValueKind kind, QStringList (*words)())
{
    // A Word kind with a null `words` function also gives nothing.
    return kind == ValueKind::Word && words ? words() : QStringList();
}

// A description's first sentence, without the characters the shells' option forms give a meaning.
QString shortDescription(const OptionText& option)
{
    // A sentence ends at "." or ";" before a blank or the end, or at a blank before "(".
    // section(…, 0, 0) keeps the text before the first such match, so "Sorts rows (by name). More"
    // gives "Sorts rows".
    static const QRegularExpression sentenceEnd(QStringLiteral(R"([.;](\s|$)|\s\()"));
    QString text = option.description().section(sentenceEnd, 0, 0);
    // Brackets, colons and backslashes become blanks, and simplified() then folds the runs of
    // blanks this leaves.
    static const QRegularExpression special(QStringLiteral(R"([\[\]:\\])"));
    return text.replace(special, QStringLiteral(" ")).simplified();
}

// The command words (none yet, first) that more command words may follow: "", "links" and
// "history", which is a command and starts "history show".
QStringList pathsGoingOn()
{
    // The empty string comes first and stands for the top level, where the first command word is
    // offered.
    QStringList paths{QString()};
    for (const QString& path : commandPaths()) {
        if (!nextWords(path).isEmpty())
            paths.append(path);
    }
    return paths;
}

// What the bash script's case patterns test: "command|--option", the option empty for the
// command's arguments.
QString bashValueCase(const QString& command, const QString& option, ValueKind kind,
                      QStringList (*words)())
{
    // `how` is what the script's case echoes: "words" and the words, "file" or "folder". Text gets
    // no case at all, so the script's lookup prints nothing and no value is completed.
    QString how;
    if (kind == ValueKind::Word)
        how = QStringLiteral("words ") + wordsOf(kind, words).join(u' ');
    else if (kind == ValueKind::File)
        how = QStringLiteral("file");
    else if (kind == ValueKind::Folder)
        how = QStringLiteral("folder");
    else
        return {};
    // The quoted pattern makes the "|" a literal character rather than a case alternative, so
    // "links convert|--format" matches the script's "$1|$2".
    return QStringLiteral("    %1) echo %2 ;;\n").arg(quoted(command + u'|' + option), quoted(how));
}

QString bash()
{
    // The paths joined by " | " form one case pattern of alternatives, which the script tests each
    // longer run of words against.
    QString isCommand;
    for (const QString& path : commandPaths())
        isCommand += (isCommand.isEmpty() ? QString() : QStringLiteral(" | ")) + quoted(path);
    QString options;
    QString values;
    QString next;
    for (const QString& path : pathsGoingOn())
        next += QStringLiteral("    %1) echo %2 ;;\n")
                    .arg(quoted(path), quoted(nextWords(path).join(u' ')));
    for (const CommandOptions& command : CommandTable()) {
        QStringList words;
        for (const OptionText* option : command.options) {
            for (const QString& name : option->names)
                words.append(dashed(name) + (option->valueName.isEmpty() ? QString() : "="));
            // The value case is keyed by the option's last name only, dashed.
            values += bashValueCase(command.name, dashed(option->names.constLast()),
                                    option->valueKind, option->words);
        }
        options += QStringLiteral("    %1) echo %2 ;;\n")
                       .arg(quoted(command.name), quoted(words.join(u' ')));
        // An empty option is the key for the command's own arguments.
        values += bashValueCase(command.name, {}, command.arguments, command.argumentWords);
    }
    // One arg() with four values fills %1 to %4 in a single pass, so a "%" inside a filled-in
    // table is not taken for another placeholder, and the script's own "%%" stays as it is.
    return QStringLiteral(
               R"script(# Completion of zorbel-extract's commands, options and values in bash; made by
# "zorbel-extract completion bash".

# Whether the words $1 name a command, or start the name of one.
_zorbel_extract_is_command()
{
    case $1 in
    %1) return 0 ;;
    esac
    return 1
}

# The options of the command $1; those that take a value end in "=".
_zorbel_extract_options()
{
    case $1 in
%2    esac
}

# How the value of the option $2 of the command $1 completes, with no $2 the command's
# arguments: "words" and the words, "file" or "folder"; nothing: not at all.
_zorbel_extract_values()
{
    case "$1|$2" in
%3    esac
}

# The words that may follow the command words $1.
_zorbel_extract_next()
{
    case $1 in
%4    esac
}

_zorbel_extract()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local command="" option="" prefix="" how="" i=1
    COMPREPLY=()
    # The command is the leading words that name one, as the program reads it.
    while ((i < COMP_CWORD)) && _zorbel_extract_is_command "${command:+$command }${COMP_WORDS[i]}"; do
        command="${command:+$command }${COMP_WORDS[i]}"
        ((i++))
    done
    # An option's value: after "--option=" (which bash takes apart at the "="), or after
    # "--option " when the option takes a value.
    if [[ $cur == = ]]; then
        option=$prev
        cur=""
    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then
        option=${COMP_WORDS[COMP_CWORD - 2]}
    elif [[ $cur == -*=* ]]; then
        option=${cur%%=*}
        prefix="$option="
        cur=${cur#*=}
    elif [[ $prev == -* && " $(_zorbel_extract_options "$command") " == *" $prev= "* ]]; then
        option=$prev
    fi
    if [[ -n $option ]]; then
        how=$(_zorbel_extract_values "$command" "$option")
    elif [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_zorbel_extract_options "$command")" -- "$cur"))
        if [[ ${#COMPREPLY[@]} == 1 && ${COMPREPLY[0]} == *= ]]; then
            compopt -o nospace 2>/dev/null
        fi
        return 0
    else
        if ((i == COMP_CWORD)); then
            COMPREPLY=($(compgen -W "$(_zorbel_extract_next "$command")" -- "$cur"))
        fi
        how=$(_zorbel_extract_values "$command" "")
    fi
    case $how in
    words\ *) COMPREPLY+=($(compgen -P "$prefix" -W "${how#words }" -- "$cur")) ;;
    file | folder)
        # A name is one line, whatever blanks it holds.
        local IFS=$'\n' names=-f
        [[ $how == folder ]] && names=-d
        compopt -o filenames 2>/dev/null
        COMPREPLY+=($(compgen -P "$prefix" $names -- "$cur"))
        ;;
    esac
    return 0
}

complete -F _zorbel_extract zorbel-extract
)script")
        .arg(isCommand, options, values, next);
}

// An option as zsh's _arguments describes it; every option may be given again.
QString zshOptionForm(const OptionText& option)
{
    // The action follows the value name. Text gets ": ", an empty message with an action of one
    // blank, which zsh shows but completes nothing for.
    QString action;
    switch (option.valueKind) {
    case ValueKind::Text:
        action = QStringLiteral(": ");
        break;
    case ValueKind::Word:
        action = QStringLiteral(":(%1)").arg(wordsOf(option.valueKind, option.words).join(u' '));
        break;
    case ValueKind::File:
        action = QStringLiteral(":_files");
        break;
    case ValueKind::Folder:
        action = QStringLiteral(":_files -/");
        break;
    }
    QStringList forms;
    for (const QString& name : option.names) {
        // The leading "*" lets _arguments accept the option more than once.
        QString form = u'*' + dashed(name);
        // "name=" lets zsh take the value either after "=" in the same word or as the next word.
        if (!option.valueName.isEmpty())
            form += u'=';
        form += u'[' + shortDescription(option) + u']';
        if (!option.valueName.isEmpty())
            form += u':' + option.valueName + action;
        forms.append(quoted(form));
    }
    return forms.join(u' ');
}

QString zshArguments(const CommandOptions& command)
{
    // Words complete only the first argument ("1:"), while files and folders complete any number
    // ("*:"). Text gives an empty string, which zsh() leaves out.
    switch (command.arguments) {
    case ValueKind::Word:
        return quoted(QStringLiteral("1:argument:(%1)")
                          .arg(wordsOf(command.arguments, command.argumentWords).join(u' ')));
    case ValueKind::File:
        return quoted(QStringLiteral("*:file:_files"));
    case ValueKind::Folder:
        return quoted(QStringLiteral("*:folder:_files -/"));
    case ValueKind::Text:
        break;
    }
    return {};
}

QString zsh()
{
    // Alternatives are joined by a bare "|" because zsh case patterns sit in parentheses.
    QString isCommand;
    for (const QString& path : commandPaths())
        isCommand += (isCommand.isEmpty() ? QString() : QStringLiteral("|")) + quoted(path);
    QString cases;
    // Paths that only start a command name get `next` but no forms, so the script returns after
    // offering the next words.
    for (const QString& path : partialPaths())
        cases +=
            QStringLiteral("    (%1) next=(%2) ;;\n").arg(quoted(path), nextWords(path).join(u' '));
    for (const CommandOptions& command : CommandTable()) {
        QStringList forms;
        for (const OptionText* option : command.options)
            forms.append(zshOptionForm(*option));
        if (const QString arguments = zshArguments(command); !arguments.isEmpty())
            forms.append(arguments);
        // The forms are joined with a backslash and newline so the forms array spans several lines
        // of the script.
        cases += QStringLiteral("    (%1)\n        next=(%2)\n        forms=(%3)\n        ;;\n")
                     .arg(quoted(command.name), nextWords(command.name).join(u' '),
                          forms.join(QStringLiteral(" \\\n            ")));
    }
    // In the script words[1] is the program, so i starts at 2. Shifting i - 2 words puts the last
    // command word where the program was, letting _arguments read the rest as that command's
    // options and arguments.
    return QStringLiteral(R"script(#compdef zorbel-extract
# Completion of zorbel-extract's commands, options and values in zsh; made by
# "zorbel-extract completion zsh".

local command="" word
local -a next forms
local -i i=2
# The command is the leading words that name one, as the program reads it.
while (( i < CURRENT )); do
    word="${command:+$command }${words[i]}"
    case $word in
    (%1) ;;
    (*) break ;;
    esac
    command=$word
    (( i++ ))
done
case $command in
%2esac
if (( i == CURRENT )) && [[ $PREFIX != -* ]] && (( ${#next} )); then
    compadd -- $next
fi
(( ${#forms} )) || return 0
shift $(( i - 2 )) words
(( CURRENT -= i - 2 ))
_arguments -S : $forms
)script")
        .arg(isCommand, cases);
}

// The fish condition that the command words are `command`; with `next`, that the word being
// completed is the one after them.
QString fishCondition(const QString& command, bool next)
{
    // fishCondition("links", true) gives -n "__zorbel_extract_command 'links' next".
    return QStringLiteral("-n \"__zorbel_extract_command %1%2\"")
        .arg(quoted(command), next ? QStringLiteral(" next") : QString());
}

QString fishValue(ValueKind kind, QStringList (*words)())
{
    // -x makes the option need a value and offer no files, -r -F needs a value and offers files,
    // and the quoted "(…)" is a command substitution that fish runs when completing. Text gets -x
    // alone.
    switch (kind) {
    case ValueKind::Word:
        return QStringLiteral(" -x -a %1").arg(quoted(wordsOf(kind, words).join(u' ')));
    case ValueKind::File:
        return QStringLiteral(" -r -F");
    case ValueKind::Folder:
        return QStringLiteral(" -x -a '(__fish_complete_directories)'");
    case ValueKind::Text:
        break;
    }
    return QStringLiteral(" -x");
}

QString fish()
{
    // The quoted paths go into the script's contains test, which checks each longer run of words.
    QStringList paths;
    for (const QString& path : commandPaths())
        paths.append(quoted(path));
    QString lines;
    for (const QString& path : pathsGoingOn())
        lines += QStringLiteral("complete -c zorbel-extract %1 -a %2\n")
                     .arg(fishCondition(path, true), quoted(nextWords(path).join(u' ')));
    for (const CommandOptions& command : CommandTable()) {
        for (const OptionText* option : command.options) {
            QString line =
                QStringLiteral("complete -c zorbel-extract ") + fishCondition(command.name, false);
            for (const QString& name : option->names)
                line += (name.size() == 1 ? QStringLiteral(" -s ") : QStringLiteral(" -l ")) + name;
            // An option without a value name gets no value spec, so it completes as a flag.
            if (!option->valueName.isEmpty())
                line += fishValue(option->valueKind, option->words);
            lines += line + QStringLiteral(" -d %1\n").arg(quoted(shortDescription(*option)));
        }
        // Text arguments get no line, and the script's global "complete -f" then keeps files from
        // being offered.
        if (command.arguments != ValueKind::Text)
            lines += QStringLiteral("complete -c zorbel-extract %1%2\n")
                         .arg(fishCondition(command.name, false),
                              fishValue(command.arguments, command.argumentWords));
    }
    // "complete -f" turns off file completion for every word, so files are offered only where a
    // line adds -F. The function starts at word 2 because word 1 is the program.
    return QStringLiteral(
               R"script(# Completion of zorbel-extract's commands, options and values in fish; made by
# "zorbel-extract completion fish".

# Whether the command words, the leading words that name a command, are $argv[1]; with "next"
# also whether the word being completed comes right after them.
function __zorbel_extract_command
    set -l words (commandline -opc)
    set -l command ''
    set -l i 2
    while test $i -le (count $words)
        set -l longer (string trim -- "$command $words[$i]")
        contains -- $longer %1; or break
        set command $longer
        set i (math $i + 1)
    end
    test "$command" = "$argv[1]"; or return 1
    test (count $argv) -lt 2; or test $i -gt (count $words)
end

complete -c zorbel-extract -f
%2)script")
        .arg(paths.join(u' '), lines);
}

} // namespace

QStringList CompletionShellNames()
{
    return {QStringLiteral("bash"), QStringLiteral("zsh"), QStringLiteral("fish")};
}

QString CompletionScript(const QString& shell)
{
    // The match is exact and case-sensitive; any other name gives an empty string.
    if (shell == QLatin1String("bash"))
        return bash();
    if (shell == QLatin1String("zsh"))
        return zsh();
    if (shell == QLatin1String("fish"))
        return fish();
    return {};
}
