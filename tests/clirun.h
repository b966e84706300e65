#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

// What a run of a command-line program left: its exit status (-1 when it did
// not end in time, -2 when it crashed) and its two output streams.
struct CliRun
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Waits for a started process and collects what it left; one that does not
// end in time is killed.
inline CliRun finishRun(QProcess &process, int timeoutMs)
{
    CliRun r;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return r;
    }
    r.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    r.out = process.readAllStandardOutput();
    r.err = process.readAllStandardError();
    return r;
}

// Runs a program with these arguments in this process's environment.
inline CliRun runProgram(const QString &program, const QStringList &args, int timeoutMs)
{
    QProcess process;
    process.start(program, args);
    return finishRun(process, timeoutMs);
}
