// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the button pictures and cutting the toolbar strip.
#include "shell/mdi_bilder.h"

#include <utility>

#include "base/api_class.h"
#include "platform/canvas.h"

// Filled at the indices kDateien names. Slots 10, 11, 28 to 34 and 43 to 49 stay empty.
platform::Image ButtonBilder[kButtonBilderAnzahl];
platform::Image AmpelBilder[3];

namespace {

// Each button slot and its picture file in DatenPfad. An index that is not listed gets no picture.
const std::pair<int, const char*> kDateien[] = {
    {0, "Balken1.png"},
    {1, "Balken2.png"},
    {2, "Balken3.png"},
    {3, "Balken4.png"},
    {4, "Balken6.png"},
    {5, "ButtonNote1.png"},
    {6, "ButtonNote2.png"},
    {7, "ButtonNote4.png"},
    {8, "ButtonNote8.png"},
    {9, "ButtonNote16.png"},
    {12, "ButtonPause1.png"},
    {13, "ButtonPause2.png"},
    {14, "ButtonPause4.png"},
    {15, "ButtonPause8.png"},
    {16, "ButtonPause16.png"},
    {17, "ButtonSystemOben.png"},
    {18, "ButtonSystemUnten.png"},
    {19, "ButtonSystemUntenGrau.png"},
    {20, "ButtonSystemObenGrau.png"},
    {21, "ButtonHalte.png"},
    {22, "Button248.png"},
    {23, "Button3612.png"},
    {24, "ButtonDotted.png"},
    {25, "ButtonTriole.png"},
    {26, "ButtonZwei.png"},
    {27, "ButtonX8.png"},
    {35, "Button_C.png"},
    {36, "Button_D.png"},
    {37, "Button_E.png"},
    {38, "Button_F.png"},
    {39, "Button_G.png"},
    {40, "Button_A.png"},
    {41, "ButtonRandom.png"},
    {42, "ButtonPause.png"},
};

const char* const kAmpeln[3] = {"AmpelRot.png", "AmpelGelb.png", "AmpelGrun.png"};

}  // namespace

// Loads each picture together with its double-size version into the fixed tables, overwriting what
// an earlier call loaded. The 34 button files and 3 lights are each counted once when they fail,
// so two missing files return 2 and add their two names to fehlend.
int LadeButtonBilder(std::vector<std::string>* fehlend) {
  int fehler = 0;
  for (const auto& [index, datei] : kDateien) {
    ButtonBilder[index] = platform::LoadImageAndTwice(DatenPfad + datei);
    if (ButtonBilder[index].Empty()) {
      ++fehler;
      if (fehlend) fehlend->push_back(datei);
    }
  }
  for (int i = 0; i < 3; ++i) {
    AmpelBilder[i] = platform::LoadImageAndTwice(DatenPfad + kAmpeln[i]);
    if (AmpelBilder[i].Empty()) {
      ++fehler;
      if (fehlend) fehlend->push_back(kAmpeln[i]);
    }
  }
  return fehler;
}

const platform::Image& ButtonBild(int index) {
  static const platform::Image kKeins;
  // The lights are checked first: 100 to 102 map to AmpelBilder 0 to 2, so 101 gives yellow. Any
  // other index outside the tables returns the static empty picture, so the reference stays valid.
  if (index >= kAmpelBild && index < kAmpelBild + 3) return AmpelBilder[index - kAmpelBild];
  return index >= 0 && index < kButtonBilderAnzahl ? ButtonBilder[index] : kKeins;
}

std::vector<platform::Image> SchneideStreifen(const platform::Image& streifen, int kante, int anzahl) {
  // Always holds anzahl entries (none for a negative count), so callers can index icons[i] below
  // anzahl even without a strip.
  std::vector<platform::Image> icons(anzahl > 0 ? anzahl : 0);
  if (streifen.Empty() || kante <= 0) return icons;
  // Ends where the strip ends: with a strip 96 wide and kante 24, icons 0 to 3 are cut and the
  // rest stay empty.
  for (int i = 0; i < anzahl && i * kante < streifen.Width(); ++i) {
    platform::Canvas stueck(kante, kante);
    if (!stueck.Ok()) break;
    stueck.SetBlend(platform::Blend::kAlpha);
    // Shifting the strip left by i * kante puts the i-th square at the origin. Alpha blending
    // keeps its transparency.
    stueck.DrawImage(streifen, -i * kante, 0);
    icons[i] = stueck.Grab(0, 0, kante, kante);
    // The strip of twice the size gives each icon its version for dense screens.
    if (const platform::Image* doppelt = streifen.Twice()) {
      platform::Canvas gross(2 * kante, 2 * kante);
      // If the large canvas fails, this icon keeps only its normal size.
      if (!gross.Ok()) continue;
      gross.SetBlend(platform::Blend::kAlpha);
      gross.DrawImage(*doppelt, -2 * i * kante, 0);
      icons[i].SetTwice(gross.Grab(0, 0, 2 * kante, 2 * kante));
    }
  }
  return icons;
}
