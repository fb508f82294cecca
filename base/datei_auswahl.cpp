// SPDX-License-Identifier: GPL-3.0-or-later
// Composes the title, filter and starting place of the file dialog from the kind of file.
#include "base/datei_auswahl.h"

#include "base/api_class.h"
#include "base/localization.h"
#include "base/text_encoding.h"
#include "platform/file_dialog.h"

std::string AktDatei;
int BenutzerMusterPhase = 0;

// Only a dot after the last separator counts: "dir.v2/name" gives "", "a.tkt" gives "TKT", and
// "a." gives "".
std::string GrossEndung(const std::string& path) {
  const size_t slash = path.find_last_of(ApiClass::Sep);
  const size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return text::ToUpper(path.substr(dot + 1));
}

namespace {

// A path whose extension fits the kind is proposed as it is; otherwise the kind's default folder
// is. Kind is matched as a whole number, so a combination of bits other than 3 falls to the
// default case and keeps the path.
std::string StartOrt(const std::string& path, int kind) {
  const std::string ext = GrossEndung(path);
  switch (kind) {
    case 1:
      return ext == "LSN" ? path : BenutzerPfad;
    case 2:
      return ext == "TKT" ? path : TaktePfad;
    case 3:
      return ext == "TKT" || ext == "LSN" ? path : BenutzerPfad;
    case 4:
      return ext == "DRM" ? path : BenutzerPfad;
    case 8:
      return ext == "PDF" ? path : BenutzerPfad;
    case 16:
      // A bare name is proposed in the user's folder.
      return path.find_last_of(ApiClass::Sep) == std::string::npos ? BenutzerPfad + path : path;
    default:
      return path;
  }
}

// One entry per set bit, always in the order lesson, bar, drum, PDF, PNG, each ending in ';'.
std::string Filter(int kind) {
  std::string filter;
  if (kind & 1) filter += Lokalisiere("{{Exercise}}") + " *.LSN:lsn;";
  if (kind & 2) filter += Lokalisiere("{{Bars}}") + " *.TKT:tkt;";
  if (kind & 4) filter += Lokalisiere("{{beat}}") + " *.DRM:drm;";
  if (kind & 8) filter += Lokalisiere("{{PDF Document}}") + " *.PDF:pdf;";
  if (kind & 16) filter += Lokalisiere("{{PNG picture}}") + " *.PNG:png;";
  return filter;
}

// Each later bit overwrites the title, so with several bits set the highest one decides. Kind 16
// has the same title for opening and saving.
std::string Titel(int kind, bool save) {
  std::string title;
  if (kind & 1) title = save ? "{{Save exercise}}" : "{{Load exercise}}";
  if (kind & 2) title = save ? "{{Save bar}} (AUTO=AutoNumber)" : "{{Load bar}}";
  if (kind & 4) title = save ? "{{Save beat as...}}" : "{{Load beat}}";
  if (kind & 8) title = save ? "{{Save exercise as PDF document}}" : "{{Load PDF Document}}";
  if (kind & 16) title = "{{Save the progress as a picture}}";
  return Lokalisiere(title);
}

}  // namespace

std::string DateiAuswahl(const std::string& path, int kind, int save) {
  std::string start = StartOrt(path, kind);
  // Set for every bar save dialog, even one that is then cancelled.
  if (save && (kind & 2)) BenutzerMusterPhase = 1;
  // Example: TaktePfad "/home/u/Takte/" has no extension, so the proposal becomes
  // "/home/u/Takte/AUTO", which SaveTaktKlarText recognizes by its name and numbers.
  if (save && (kind & 2) && GrossEndung(start).empty()) {
    // A bar saved without a name is numbered automatically.
    const size_t slash = start.find_last_of(ApiClass::Sep);
    start = (slash == std::string::npos ? std::string() : start.substr(0, slash + 1)) + "AUTO";
  }
  FileDialog* dialog = AktuellerFileDialog();
  // Without a dialog the result is "", the same as a cancel.
  if (!dialog) return "";
  const std::string title = Titel(kind, save != 0);
  const std::string filter = Filter(kind);
  return save ? dialog->Save(title, filter, start) : dialog->Open(title, filter, start);
}
