/*
 * Starts the real zorbel-extract binary as a child process and collects its exit code and both
 * outputs. RunProgram is StartProgram followed by EndOf; tests that must act while the program
 * runs call the two apart.
 */
#include "ProgramRun.h"

QProcessEnvironment ProgramEnvironment(const std::optional<QString>& password)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing ZORBEL_PASSWORD first means only the password given here, if any, reaches the
    // program.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "ZORBEL_PASSWORD"})
        environment.remove(QString::fromLatin1(name));
    if (password)
        environment.insert(QStringLiteral("ZORBEL_PASSWORD"), *password);
    return environment;
}

void StartProgram(QProcess& process, const QStringList& arguments,
                  const QProcessEnvironment& environment, const QString& workingFolder,
                  const QByteArray& input)
{
    process.setProcessEnvironment(environment);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(QStringLiteral(ZORBEL_EXTRACT_PROGRAM), arguments);
    process.waitForStarted();
    // Closing the write channel after the input gives the program end of input at once when input
    // is empty.
    process.write(input);
    process.closeWriteChannel();
}

ProgramRun EndOf(QProcess& process)
{
    ProgramRun run;
    // After a minute the process is killed and waited for.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
    }
    // A crash or a kill ends abnormally and gives -1 instead of a code.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

ProgramRun RunProgram(const QStringList& arguments, const std::optional<QString>& password,
                      const QString& workingFolder, const QByteArray& input)
{
    QProcess process;
    StartProgram(process, arguments, ProgramEnvironment(password), workingFolder, input);
    return EndOf(process);
}
