// A write to a connection that the other side has closed must fail, not end the game.
#pragma once

#include <csignal>

namespace platform {

// For the calling thread alone, so that the programs which the game starts do not inherit it.
inline void BlockBrokenPipeSignal() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace platform
