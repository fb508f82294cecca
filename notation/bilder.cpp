// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the note pictures, the paper's edges and the text font.
#include "notation/bilder.h"

#include "base/api_class.h"

platform::Image Bilder[kBilderAnzahl];
PapierKanten Kanten;
platform::Font Schrift;

namespace {

constexpr double kSchriftGroesse = 52;  // pixels per em at drawing scale 1

struct Eintrag {
  int slot;
  const char* datei;
  double griffX, griffY;  // the picture point placed at an element's position
};

// Note pictures have their handle in the middle of the head, where the element's y lies;
// the clef's is on its G line.
constexpr Eintrag kTabelle[] = {
    {0, "Note96.png", 12, 73},      {1, "Note48.png", 12, 73},     {2, "Note24.png", 12, 73},
    {3, "Note12.png", 12, 73},      {4, "Note6.png", 12, 73},      {5, "Note0.png", 12, 73},
    {12, "Pause24.png", 0, 0},      {13, "Pause12.png", 0, 0},     {14, "Pause6.png", 0, 0},
    {18, "KlammerWhite.png", 0, 0}, {19, "Schlussel.png", 27, 97},
};

platform::Image Lade(const std::string& datei, std::vector<std::string>& fehlend) {
  // Dense screens draw the version of twice the size where there is one ("Note96@2x.png").
  platform::Image bild = platform::LoadImageAndTwice(DatenPfad + datei);
  if (bild.Empty()) fehlend.push_back(datei);
  return bild;
}

}  // namespace

std::vector<std::string> LadeNotenBilder() {
  std::vector<std::string> fehlend;
  for (platform::Image& bild : Bilder) bild = platform::Image();
  for (const Eintrag& e : kTabelle) {
    Bilder[e.slot] = Lade(e.datei, fehlend);
    Bilder[e.slot].SetHandle(e.griffX, e.griffY);
  }
  Kanten.Unten = Lade("UntereKante.png", fehlend);
  Kanten.Oben = Lade("ObereKante.png", fehlend);
  Kanten.Rechts = Lade("RechteKante.png", fehlend);
  Kanten.Links = Lade("LinkeKante.png", fehlend);
  Schrift = platform::LoadFont(DatenPfad + "times.ttf", kSchriftGroesse);
  if (Schrift.Empty()) fehlend.push_back("times.ttf");
  return fehlend;
}
