// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's part in the bar buffer's hooks: a note selected by a click shows in the
// editor's controls.
#include "bars/takt_puffer_hooks.h"
#include "editor/takt_editor.h"

namespace {

const bool kAngemeldet = [] {
  TaktPufferHaken.NoteGewaehlt = &TaktEditor::SetEditorButtons;
  return true;
}();

}  // namespace
