// SPDX-License-Identifier: GPL-3.0-or-later
// Triplet brackets: a bracket with "3" over each group of triplet notes that starts where a
// triplet group can start and ends where the notes fill a whole number of beats again.
#include "bars/modus_flags.h"
#include "bars/takt_zeit.h"
#include "notation/bild_element.h"
#include "notation/geometrie.h"
#include "notation/pos_typ.h"

namespace {

bool IstTriolenLaenge(int l) { return l == 4 || l == 8 || l == 16 || l == 32 || l == 64; }

}  // namespace

void PosTyp::TriolenErstellen() {
  const int laenge = FeldTaktLaenge();
  if (laenge < 0) return;
  const float m = Massstab;
  int e = 0;  // the last triplet onset found; kept across groups and systems
  for (int s = 0; s < 2; ++s) {
    int t = 0;
    while (t <= laenge) {
      const int l = PosFeld[t].S_Lang[s];
      if (!IstTriolenLaenge(l) || t % (3 * l / 2) != 0) {
        ++t;
        continue;
      }
      int ende = -1;
      for (int u = t; u <= laenge; ++u) {
        const int lu = PosFeld[u].S_Lang[s];
        if (lu < 1) continue;
        if (IstTriolenLaenge(lu)) e = u;
        if ((u + lu) % (3 * lu / 2) == 0) {
          ende = u;
          break;
        }
      }
      if (ende < 0) {
        ++t;
        continue;
      }
      const int y =
          GanzZahl(static_cast<float>(RandOben + SystemOben) + static_cast<float>(s * SystemAbstand) * m);
      BildElement::AddElement(GanzZahl(PosFeld[t].X + 0.5f * m), y, Art::Triole, -1,
                              (PosFeld[e].X - PosFeld[t].X) + m, 0, "", 0);
      t = ende + 2;  // the tick after the last note's onset cannot hold another onset
    }
  }
}
