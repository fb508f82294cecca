// SPDX-License-Identifier: GPL-3.0-or-later
// A signal writes one byte into a socket pair; the event loop reads it and ends the program.
#include "ui/signal_ende.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

#include "base/gadget_fabrik.h"

namespace {

int paar[2] = {-1, -1};

// Only what is safe in a signal handler: one write.
void Handler(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(paar[0], &byte, 1);
}

}  // namespace

void InstalliereSignalEnde() {
  if (paar[0] >= 0) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, paar) != 0) return;
  auto* leser = new QSocketNotifier(paar[1], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(leser, &QSocketNotifier::activated, leser, [] {
    char byte = 0;
    [[maybe_unused]] const ssize_t n = ::read(paar[1], &byte, 1);
    MeldeEreignis({EreignisArt::kProgrammEnde, nullptr, 0, 0, 0});
  });
  struct sigaction aktion {};
  aktion.sa_handler = Handler;
  sigemptyset(&aktion.sa_mask);
  aktion.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &aktion, nullptr);
}
