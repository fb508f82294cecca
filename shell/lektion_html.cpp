// SPDX-License-Identifier: GPL-3.0-or-later
// Building a lesson's information page from its template.
#include "shell/lektion_html.h"

#include "base/api_class.h"
#include "base/ini_class.h"
#include "base/localization.h"
#include "platform/files.h"
#include "practice/vorlage.h"
#include "shell/lektion_text_html.h"

namespace {

constexpr const char* kSektion = "General";

}  // namespace

std::string LektionsZeileFuellen(const std::string& zeile, const std::string& name) {
  return ErsetzeVorlagenPlatzhalter(zeile, [&name](int n) -> std::string {
    // A lesson from the user's folder comes by its name, one opened from elsewhere by its path.
    const std::string datei = name.rfind('/', 0) == 0 ? name : BenutzerPfad + name;
    // The line was localized before it got here, so the fallback texts are localized on
    // their own. The lesson's texts come from any file at all: they keep a few harmless
    // tags and are otherwise shown as written, so no lesson can put its own markup (style
    // sheets, deep nesting) into the page.
    if (n == 1) {
      const std::string t = LektionsTextAlsHtml(LeseLokal(datei, kSektion, "Name"));
      return t.empty() ? Lokalisiere("{{Unknown Exercise}}") : t;
    }
    if (n == 2) {
      const std::string t = LektionsTextAlsHtml(LeseLokal(datei, kSektion, "Beschreib"));
      return t.empty() ? Lokalisiere(
                             "{{Exercise from unknown provider}}.<br><br> "
                             "{{There is no despcription about this exercise}}. ")
                       : t;
    }
    return VorlagenFehler;
  });
}

std::string LektionsSeite() { return ApiClass::AppPfad() + "Lektion.html"; }

int HtmlAusLektion(const std::string& name, int breit) {
  const std::string vorlage = DatenPfad + (breit == 0 ? "LektionHtml.vorl" : "LektionHtmlBreit.vorl");
  if (!platform::FileExists(vorlage)) return 0;
  std::string seite;
  for (const std::string& zeile : platform::ReadLines(vorlage)) {
    seite += LektionsZeileFuellen(Lokalisiere(zeile), name) + "\r\n";
  }
  platform::MakeFolders(ApiClass::AppPfad());
  return platform::WriteFileAtomic(LektionsSeite(), seite) ? 1 : 0;
}
