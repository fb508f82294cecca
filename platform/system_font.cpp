// SPDX-License-Identifier: GPL-3.0-or-later
// SystemFontFile on fontconfig.
#include "platform/system_font.h"

#include <fontconfig/fontconfig.h>

namespace platform {

// Returns "" for an empty family or when fontconfig cannot start. Otherwise it asks for the
// regular upright face of the family and keeps the match's file only when the match's family
// equals the request, ignoring case.
std::string SystemFontFile(const std::string& family) {
  if (family.empty() || !FcInit()) return "";
  FcPattern* muster = FcPatternCreate();
  FcPatternAddString(muster, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(muster, FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(muster, FC_SLANT, FC_SLANT_ROMAN);
  // Substitution fills in the pattern's unset fields before matching, so FcFontMatch can return a
  // different family; only the family comparison below rejects such a substitute.
  FcConfigSubstitute(nullptr, muster, FcMatchPattern);
  FcDefaultSubstitute(muster);
  FcResult ergebnis = FcResultNoMatch;
  FcPattern* treffer = FcFontMatch(nullptr, muster, &ergebnis);
  std::string datei;
  FcChar8* gefunden = nullptr;
  FcChar8* pfad = nullptr;
  if (treffer && FcPatternGetString(treffer, FC_FAMILY, 0, &gefunden) == FcResultMatch &&
      FcStrCmpIgnoreCase(gefunden, reinterpret_cast<const FcChar8*>(family.c_str())) == 0 &&
      FcPatternGetString(treffer, FC_FILE, 0, &pfad) == FcResultMatch) {
    datei = reinterpret_cast<const char*>(pfad);
  }
  // The path was already copied into datei, so the match may be destroyed now; both patterns are
  // owned here.
  if (treffer) FcPatternDestroy(treffer);
  FcPatternDestroy(muster);
  return datei;
}

}  // namespace platform
