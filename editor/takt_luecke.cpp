// SPDX-License-Identifier: GPL-3.0-or-later
// What a stave of the bar being built still lacks, in words the user can act on.
#include "editor/takt_luecke.h"

#include <numeric>

#include "bars/save_typ.h"
#include "base/localization.h"
#include "editor/editor_knoepfe.h"
#include "editor/editor_zustand.h"

namespace editor {

// Exact note values are looked up first; any other length becomes a reduced fraction of 96 ticks.
std::string LaengeInWorten(int ticks) {
  struct Wert {
    int ticks;
    const char* name;
  };
  static const Wert kWerte[] = {
      {96, "{{a whole note}}"},     {72, "{{a dotted half}}"},     {48, "{{a half}}"},
      {36, "{{a dotted quarter}}"}, {32, "{{a triplet half}}"},    {24, "{{a quarter}}"},
      {18, "{{a dotted eighth}}"},  {16, "{{a triplet quarter}}"}, {12, "{{an eighth}}"},
      {8, "{{a triplet eighth}}"},  {6, "{{a sixteenth}}"},        {4, "{{a triplet sixteenth}}"},
  };
  for (const Wert& w : kWerte) {
    if (w.ticks == ticks) return Lokalisiere(w.name);
  }
  // Example: 10 ticks, gcd 2, gives "5/48 of a whole note".
  const int teiler = std::gcd(ticks, 96);
  if (teiler <= 0) return std::to_string(ticks);
  const std::string bruch = std::to_string(ticks / teiler) + "/" + std::to_string(96 / teiler);
  return ErsetzePlatzhalter("{{[*] of a whole note}}", bruch);
}

std::string LueckenText() {
  const int oben = SaveTyp::NenneAktTaktLaenge(0), unten = SaveTyp::NenneAktTaktLaenge(1);
  // With no notes in either stave there is no gap to report.
  if (oben + unten == 0) return "";
  // TaktLaenge is what one stave holds; each stave is measured against it.
  const int voll = TaktLaenge();
  std::string text;
  // Example: a stave of 96 ticks with 72 filled lacks 24, "a quarter".
  if (oben < voll)
    text = ErsetzePlatzhalter("{{The upper stave is missing [*]: fill it to save the bar.}}",
                              LaengeInWorten(voll - oben));
  // The lower stave counts only once it is in use, and its text is joined to the upper one's with
  // a space.
  if (ZweitesSystemBenutzt == 1 && unten < voll) {
    if (!text.empty()) text += " ";
    text += ErsetzePlatzhalter("{{The lower stave is missing [*]: fill it to save the bar.}}",
                               LaengeInWorten(voll - unten));
  }
  return text.empty() ? Lokalisiere("{{The bar is full and can be saved.}}") : text;
}

}  // namespace editor
