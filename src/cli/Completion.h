#pragma once

#include <QString>
#include <QStringList>

// Shell completion of the commands, options and values in CommandTable(): what
// "zorbel-extract completion bash|zsh|fish" prints, and the package installs.

/** The shells a completion script is made for. */
QStringList CompletionShellNames();

/** The completion script for `shell`, one of CompletionShellNames(); empty for another. */
QString CompletionScript(const QString& shell);
