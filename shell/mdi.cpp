// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's slider and combo helpers, its canvas pixels and their end; the window
// itself is built in mdi_form.cpp and mdi_panels.cpp.
#include "shell/mdi.h"

#include <memory>
#include <string>

#include "notation/leinwand.h"
#include "platform/canvas.h"

namespace {
// Owns the canvas pixels of the main window. BeginneForm makes them at 2000 by 1000 and hooks them
// in as the global Leinwand, and Abbauen frees them, so LeinwandBild returns nullptr before the
// first FormLoad and after Abbauen.
std::unique_ptr<platform::Canvas> leinwandBild;
}  // namespace

platform::Canvas* Mdi::LeinwandBild() { return leinwandBild.get(); }

// Needs the factory and an index from 0 to 29, or it returns -1 and makes nothing. With style 0
// the caption sits right-aligned in the 150 pixels left of x, then comes the 32-wide stepper and
// then the value label. Any other style makes a 150-wide track with the caption below it and the
// value label to its right.
int Mdi::CreateMySlider(int index, const std::string& caption, int x, int y, Gadget* panel, int min, int max,
                        int value, int style) {
  GadgetFabrik* f = Fabrik();
  if (!f || index < 0 || index >= 30) return -1;
  if (style == 0) {
    SliderText[index] =
        f->Label(panel, caption + " ", {x - 150, y + 3, 150, 20}, Ausrichtung::kRechts, Rahmen::kKeiner);
    Slider[index] = f->Schieber(panel, SchieberArt::kStepper, false, {x, y, 32, 26});
    SliderAnzeige[index] =
        f->Label(panel, "", {x + 32, y + 3, 40, 20}, Ausrichtung::kMitte, Rahmen::kEingesunken);
  } else {
    // The caption under the ticks, not over them.
    Slider[index] = f->Schieber(panel, SchieberArt::kSpur, false, {x, y, 150, 24});
    SliderText[index] = f->Label(panel, caption, {x, y + 24, 150, 15}, Ausrichtung::kMitte, Rahmen::kKeiner);
    SliderAnzeige[index] =
        f->Label(panel, "", {x + 150, y + 10, 40, 20}, Ausrichtung::kMitte, Rahmen::kEingesunken);
  }
  Slider[index]->SetRange(min, max);
  Slider[index]->SetValue(value);
  SliderAnzeige[index]->SetText(std::to_string(value));
  return 0;
}

Gadget* Mdi::AddComboBox(const std::string& caption, int x, int y, Gadget* panel) {
  GadgetFabrik* f = Fabrik();
  if (!f) return nullptr;
  f->Label(panel, caption, {x - 120, y + 2, 110, 24}, Ausrichtung::kRechts, Rahmen::kKeiner);
  return f->Combo(panel, {x, y, 250, 26});
}

void Mdi::FuelleInstrumente(const std::vector<std::string>& namen) {
  if (!Combo[COMBO_INSTR]) return;
  std::vector<std::string> items;
  for (const std::string& name : namen) {
    // Stops at the first empty name or at 49 items. Sixty names give 49 entries, and a list of
    // "a", "", "b" gives only "a".
    if (name.empty() || items.size() == 49) break;
    items.push_back(name);
  }
  Combo[COMBO_INSTR]->SetItems(items);
}

void Mdi::Abbauen() {
  SetzeFabrik(nullptr);
  // Unhooks the global canvas only when it is this one, so a canvas set elsewhere stays. Unhooking
  // before reset keeps Leinwand from pointing at freed pixels.
  if (leinwandBild && &::Leinwand() == leinwandBild.get()) SetzeLeinwand(nullptr);
  leinwandBild.reset();
  VergissGadgets();
}

void Mdi::BeginneForm(GadgetFabrik& f) {
  // Drops an earlier window's gadgets and canvas first, so a second FormLoad starts from nothing.
  Mdi::Abbauen();
  SetzeFabrik(&f);
  leinwandBild = std::make_unique<platform::Canvas>(2000, 1000);
  // The bar is painted straight into the pixels the window shows.
  SetzeLeinwand(leinwandBild.get());
}
