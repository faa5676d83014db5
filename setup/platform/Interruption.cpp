/*
 * Turns SIGINT, SIGTERM and SIGHUP into a flag plus one byte written to a non-blocking pipe, so
 * both polling code and an event loop can see a stop request. The pipe is made once and reused
 * when the handlers are installed again.
 */
#include "Interruption.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace kx {
namespace {

volatile std::sig_atomic_t caught = 0;
int pipeEnds[2] = {-1, -1};

void onSignal(int signal)
{
    caught = signal;
    if (pipeEnds[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], &byte, 1);
    }
}

sigset_t stopSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, signal);
    return set;
}

}   // namespace

void catchInterruptions()
{
    // If the pipe cannot be made, both ends stay -1: the handler then only sets the flag, and
    // `interruptDescriptor` returns -1.
    if (pipeEnds[0] < 0 && ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) pipeEnds[0] = pipeEnds[1] = -1;
    struct sigaction action {};
    action.sa_handler = &onSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
    std::signal(SIGXFSZ, SIG_IGN);
    // Unblocking comes after the handlers are in place, so a signal held back meanwhile reaches
    // `onSignal` rather than its default action.
    const sigset_t set = stopSignals();
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

void holdInterruptions()
{
    const sigset_t set = stopSignals();
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

bool interruptRequested() { return caught != 0; }

int interruptDescriptor() { return pipeEnds[0]; }

int interruptSignal() { return caught; }

}   // namespace kx
