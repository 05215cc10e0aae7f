// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/session_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>

namespace platform::qt {

namespace {

// Carries a signal from its handler to the GUI thread: CloseOnSessionSignals opens a pipe, watches
// its read end and then installs OnSignal, which sends the number as one byte. The notifier's
// lambda restores the default actions, calls close, and raises the signal again if that returns
// false.
constexpr int kSessionSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Stays -1 until the pipe exists; from then on a further CloseOnSessionSignals call returns at
// once.
int g_writeEnd = -1;

void OnSignal(int number)
{
    // write may change errno, which the interrupted code could be about to read.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = write(g_writeEnd, &byte, 1);  // full: one is waiting anyway
    errno = savedErrno;
}

void TakeDefaultAction(int number)
{
    signal(number, SIG_DFL);
    raise(number);
}

}  // namespace

void CloseOnSessionSignals(QObject* context, std::function<bool()> close)
{
    int ends[2];
    // Non-blocking, so the handler cannot stall on a full pipe and the read loop ends once the
    // pipe is empty.
    if (g_writeEnd >= 0 || pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    g_writeEnd = ends[1];
    const int readEnd = ends[0];
    auto* notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [readEnd, close = std::move(close)] {
        unsigned char number = 0;
        while (read(readEnd, &number, 1) == 1) {
            // From now on every one of them ends the process at once.
            for (const int each : kSessionSignals)
                if (struct sigaction now{}; sigaction(each, nullptr, &now) == 0 && now.sa_handler == OnSignal)
                    signal(each, SIG_DFL);
            if (!close())
                TakeDefaultAction(number);
        }
    });

    // Installed only after g_writeEnd is set, since OnSignal writes to it.
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : kSessionSignals) {
        // One that the caller ignores stays ignored (nohup, a background job's SIGINT).
        struct sigaction before {};
        if (sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        sigaction(number, &action, nullptr);
    }
}

}  // namespace platform::qt
