// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the lesson's information page: the input (split at its first NUL byte) is the
// lesson's name and description; the page is made from the shipped template. Whatever the
// lesson holds, its texts bring no markup but the harmless tags, bounded in size.
#include <string>

#include "base/api_class.h"
#include "base/ini_class.h"
#include "fuzz/fuzz_home.h"
#include "platform/files.h"
#include "shell/lektion_html.h"
#include "shell/lektion_text_html.h"

namespace {

// Only <br>, <b>, <i>, <u>, <em>, <strong> and their closing tags may open with "<".
bool NurHarmloseTags(const std::string& html) {
  for (size_t p = html.find('<'); p != std::string::npos; p = html.find('<', p + 1)) {
    bool erlaubt = false;
    for (const char* tag :
         {"<br>", "<b>", "</b>", "<i>", "</i>", "<u>", "</u>", "<em>", "</em>", "<strong>", "</strong>"}) {
      if (html.compare(p, std::char_traits<char>::length(tag), tag) == 0) erlaubt = true;
    }
    if (!erlaubt) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzStart();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const size_t nul = bytes.find('\0');
  const std::string name = bytes.substr(0, nul);
  const std::string beschreibung = nul == std::string::npos ? std::string() : bytes.substr(nul + 1);

  for (const std::string& text : {name, beschreibung}) {
    const std::string html = LektionsTextAlsHtml(text);
    FuzzPruefe(NurHarmloseTags(html), "markup of the lesson got into the page");
    FuzzPruefe(html.size() <= 12 * kLektionsTextMaxBytes, "the lesson's text grew without bound");
  }
  // The whole page, as the lesson browser writes it (line breaks would end the values).
  auto zeile = [](std::string s) {
    for (char& c : s)
      if (c == '\r' || c == '\n') c = ' ';
    return s;
  };
  const std::string lektion = BenutzerPfad + "Fuzz.LSN";
  platform::WriteFileAtomic(
      lektion, "[General]\r\nName_EN=" + zeile(name) + "\r\nBeschreib_EN=" + zeile(beschreibung) + "\r\n");
  IniClass::_UpdateIniFile(lektion);
  FuzzPruefe(HtmlAusLektion("Fuzz.LSN", 0) == 1, "the lesson page was not written");
  return 0;
}
