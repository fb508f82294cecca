// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar strips: 48 x 48 icons side by side in the order of the toolbar items, twenty
// for the main window and ten for the settings dialog; the unused places stay transparent.
#include "toolbar.h"

#include <vector>

#include "picture.h"

namespace buttonpics {

namespace {

using Draw = void (*)(cairo_t*);

Picture Strip(const char* file, std::vector<Draw> icons) {
  Picture p;
  p.file = file;
  p.width = static_cast<int>(icons.size()) * kToolbarIcon;
  p.height = kToolbarIcon;
  p.centreX = p.centreY = false;
  p.slots = {{kToolbarIcon, kToolbarIcon}};
  p.draw = [icons](cairo_t* cr) {
    for (size_t i = 0; i < icons.size(); ++i) {
      if (!icons[i]) continue;
      cairo_save(cr);
      cairo_translate(cr, static_cast<double>(i) * kToolbarIcon, 0);
      // Nothing may leak into the neighbours' squares.
      cairo_rectangle(cr, 0, 0, kToolbarIcon, kToolbarIcon);
      cairo_clip(cr);
      cairo_new_path(cr);
      icons[i](cr);
      cairo_restore(cr);
    }
  };
  return p;
}

}  // namespace

Picture ToolbarPicture() {
  return Strip("toolbar.png", {icon::Exit,      icon::Practice, icon::Quiz, icon::DrumKit,  icon::Printer,
                               nullptr,         icon::Play,     icon::Next, icon::Stop,     icon::Listen,
                               icon::Metronome, icon::Drums,    nullptr,    icon::Settings, icon::Open,
                               icon::Save,      nullptr,        nullptr,    nullptr,        nullptr});
}

Picture Toolbar2Picture() {
  return Strip("toolbar2.png", {icon::Settings, nullptr, icon::MidiIn, icon::MidiOut, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr});
}

}  // namespace buttonpics
