// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar strip: twenty 48 x 48 icons side by side in the order of the toolbar items;
// the unused places stay transparent.
#include "toolbar.h"

#include "picture.h"

namespace buttonpics {

Picture ToolbarPicture() {
  using Draw = void (*)(cairo_t*);
  static const Draw kIcons[kToolbarIcons] = {
      icon::Exit, icon::Practice, icon::Quiz,   icon::DrumKit,   icon::Printer, nullptr, icon::Play,
      icon::Next, icon::Stop,     icon::Listen, icon::Metronome, icon::Drums,   nullptr, icon::Settings,
      icon::Open, icon::Save,     nullptr,      nullptr,         nullptr,       nullptr};
  Picture p;
  p.file = "toolbar.png";
  p.width = kToolbarIcons * kToolbarIcon;
  p.height = kToolbarIcon;
  p.centreX = p.centreY = false;
  p.slots = {{kToolbarIcon, kToolbarIcon}};
  p.draw = [](cairo_t* cr) {
    for (int i = 0; i < kToolbarIcons; ++i) {
      if (!kIcons[i]) continue;
      cairo_save(cr);
      cairo_translate(cr, i * kToolbarIcon, 0);
      // Nothing may leak into the neighbours' squares.
      cairo_rectangle(cr, 0, 0, kToolbarIcon, kToolbarIcon);
      cairo_clip(cr);
      cairo_new_path(cr);
      kIcons[i](cr);
      cairo_restore(cr);
    }
  };
  return p;
}

}  // namespace buttonpics
