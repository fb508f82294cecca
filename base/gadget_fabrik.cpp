// SPDX-License-Identifier: GPL-3.0-or-later
// The event, painting and tick hooks of the window toolkit.
#include "base/gadget_fabrik.h"

#include <utility>

#include "platform/canvas.h"

namespace {
// Empty until a Setze call installs one; MeldeEreignis skips an empty hook.
EreignisHook ereignisHook;
EreignisHook vorHook;
std::function<void()> taktHook;
std::function<void(platform::Canvas&)> zeichenHook;
}  // namespace

void SetzeEreignisHook(EreignisHook hook) { ereignisHook = std::move(hook); }

void SetzeVorEreignisHook(EreignisHook hook) { vorHook = std::move(hook); }

namespace {
long ereignisse = 0;
}  // namespace

long EreignisZahl() { return ereignisse; }

void MeldeEreignis(const GadgetEreignis& ereignis) {
  // Counted before the hooks run, even when no hook is installed, so EreignisZahl changes with
  // every report.
  ++ereignisse;
  if (vorHook) vorHook(ereignis);
  if (ereignisHook) ereignisHook(ereignis);
}

void SetzeZeichenHook(std::function<void(platform::Canvas&)> hook) { zeichenHook = std::move(hook); }

namespace {
LeinwandAenderung gemeldet;
}  // namespace

void MeldeLeinwandAenderung(LeinwandAenderung aenderung) { gemeldet = std::move(aenderung); }

LeinwandAenderung ZeichneLeinwand(platform::Canvas& bild) {
  // Cleared first so that a report left over from an earlier paint cannot count for this one; the
  // default means everything changed.
  gemeldet = LeinwandAenderung{};
  if (zeichenHook) {
    zeichenHook(bild);
  } else {
    bild.Clear(232, 232, 232);
  }
  // Hands back what the hook reported and puts the default back in its place.
  return std::exchange(gemeldet, LeinwandAenderung{});
}

void SetzeTaktHook(std::function<void()> hook) { taktHook = std::move(hook); }

void RufeTaktHook() {
  if (taktHook) taktHook();
}
