// SPDX-License-Identifier: GPL-3.0-or-later
// File name helpers for bar and lesson files.
#include "bars/datei_namen.h"

#include "bars/save_typ.h"
#include "base/api_class.h"
#include "base/localization.h"

// The file name is the text after the last character found from ApiClass::Sep; without one, the
// whole path is returned unchanged.
std::string NurDateiName(const std::string& pfad) {
  const size_t slash = pfad.find_last_of(ApiClass::Sep);
  return slash == std::string::npos ? pfad : pfad.substr(slash + 1);
}

std::string Endung(const std::string& pfad) {
  const size_t punkt = pfad.find_last_of('.');
  // The case is kept, so "x.TKT" gives "TKT" and a caller comparing with "tkt" refuses it.
  return punkt == std::string::npos ? std::string() : pfad.substr(punkt + 1);
}

std::string NamensFehler(const std::string& pfad) {
  const std::string name = NurDateiName(pfad);
  // Each character is tested alone: any '[', ']', CR or LF refuses the name.
  if (name.find_first_of("[]\r\n") == std::string::npos) return "";
  return ErsetzePlatzhalter("{{A file name must not contain '[', ']' or a line break: '[*]'}}", name);
}

int IstReinerDateiName(const std::string& name) {
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return 0;
  // ".." anywhere is refused, even inside a name such as "a..b.tkt".
  if (name.find("..") != std::string::npos) return 0;
  return 1;
}

int EingebauteNummer(const std::string& dateiName) {
  // A prefix test only: the text from the fifth character on goes to SaveTyp::Zahl.
  if (dateiName.rfind("Takt0000", 0) != 0) return -1;
  return SaveTyp::Zahl(dateiName.substr(4));
}
