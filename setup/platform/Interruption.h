#pragma once
// The setup ends in order when it is told to stop: SIGINT, SIGTERM and SIGHUP only set a
// flag that the installation reads between blocks, and a file-size limit makes the
// write fail (EFBIG) instead of killing the process, so that the temporary folder goes
// and nothing half written is recorded.
namespace kx {

// Installs the handlers, then lets through a signal held back by `holdInterruptions`.
void catchInterruptions();
// Holds the signals back while the bootstrap hands over to the engine, whose own
// `catchInterruptions` then receives any that came meanwhile.
void holdInterruptions();
bool interruptRequested();
// Readable once a signal came: a window's event loop can watch it.
int interruptDescriptor();
// The signal that came, 0 when none.
int interruptSignal();

}   // namespace kx
