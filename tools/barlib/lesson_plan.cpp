// SPDX-License-Identifier: GPL-3.0-or-later
// The course plan: 21 lessons from the first quarter notes to "Take Five", each drawing on
// the library topics of its subject. Tempos widen and drop as the values get shorter;
// beginners' lessons run in order (their bars go from easy to hard), later ones at random.
#include "lesson_plan.h"

namespace barlib {

namespace {

// Builds a plan from its file name, level, counting help, text key and step groups. The play order
// is not passed in: it follows from the level. The groups are moved into the plan, so each call
// site's brace list is consumed here.
LessonPlan L(const char* file, int level, int zaehl, const char* key, std::vector<StepGroup> groups) {
  LessonPlan p;
  p.file = file;
  p.level = level;
  // Levels 1 to 3 play their bars in order (1), higher levels at random (4). Lesson "07" at level
  // 3 therefore runs in order, while lesson "10" at level 4 shuffles.
  p.ablauf = level <= 3 ? 1 : 4;
  p.zaehl = zaehl;
  p.groups = std::move(groups);
  p.textKey = key;
  return p;
}

// One group of steps drawn from a library topic, with its tempo range. Leaving out the drum keeps
// it empty, which the header defines as letting the program choose by metre. For example,
// G("achtel34", 10, 72, 96, "Waltz.drm") asks for ten steps between 72 and 96 with the waltz
// pattern.
StepGroup G(const char* topic, int steps, int lo, int hi, const char* drum = "") {
  return StepGroup{topic, steps, lo, hi, drum};
}

std::vector<LessonPlan> BuildStandard() {
  // This list's order is the order of "UebungsListe.Lst". Each text key repeats the number at the
  // front of its file name and must be a key of the text table, since TextFor throws on any other.
  // Levels never fall from one entry to the next. A lesson's step count is the sum of its groups:
  // "14" has 10 + 6 + 4 = 20.
  return {
      L("01 Viertel Halbe Ganze 4-4 .LSN", 1, kZaehlSchreiben, "01", {G("ganze44", 12, 60, 80)}),
      L("02 Viertelpausen Halbe Pausen 4-4 .LSN", 1, kZaehlSchreiben, "02", {G("pausen44", 14, 60, 80)}),
      L("03 Walzer Viertel Halbe Pausen 3-4 .LSN", 1, kZaehlSchreiben, "03",
        {G("viertel34", 8, 72, 92, "Waltz.drm"), G("pausen34", 6, 72, 92, "Waltz.drm")}),
      L("04 Achtel 4-4 .LSN", 2, kZaehlSchreiben, "04", {G("achtel44", 16, 60, 80)}),
      L("05 Achtel Marsch Walzer 2-4 3-4 .LSN", 2, kZaehlSchreiben, "05",
        {G("achtel24", 6, 72, 96), G("achtel34", 10, 72, 96, "Waltz.drm")}),
      L("06 Achtelpausen 4-4 .LSN", 2, kZaehlSchreiben, "06", {G("achtelpausen44", 16, 60, 80)}),
      L("07 Punktierte Viertel 4-4 3-4 .LSN", 3, kZaehlSchreiben, "07",
        {G("punktiert44", 12, 60, 80), G("punktiert34", 6, 72, 90, "Waltz.drm")}),
      L("08 Haltebogen Synkopen 4-4 .LSN", 3, kZaehlLaut, "08", {G("synkopen44", 16, 56, 76)}),
      L("09 Sechsachtel Dreiachtel 6-8 3-8 .LSN", 3, kZaehlSchreiben, "09",
        {G("sechsachtel", 12, 72, 90), G("dreiachtel", 4, 72, 90)}),
      L("10 Sechzehntel 4-4 .LSN", 4, kZaehlLaut, "10", {G("sechzehntel44", 16, 50, 66)}),
      L("11 Punktierte Achtel 4-4 .LSN", 4, kZaehlLaut, "11", {G("punktachtel44", 14, 50, 66)}),
      L("12 Achteltriolen 4-4 3-4 .LSN", 4, kZaehlLaut, "12",
        {G("triolen44", 14, 56, 76, "SlowRock.drm"), G("triolen34", 6, 60, 80, "Waltz.drm")}),
      L("14 Doppeltakte Haltebogen .LSN", 4, kZaehlLaut, "14",
        {G("doppel44", 10, 66, 86), G("doppel34", 6, 72, 92), G("doppel68", 4, 72, 88)}),
      L("15 Neunachtel Zwoelfachtel 9-8 12-8 .LSN", 5, kZaehlLaut, "15",
        {G("neunachtel", 8, 66, 86), G("zwoelfachtel", 8, 66, 86)}),
      L("16 Fuenfviertel Sechsviertel 5-4 6-4 .LSN", 5, kZaehlLaut, "16",
        {G("fuenfviertel", 10, 72, 96, "FiveFour.drm"), G("sechsviertel", 8, 72, 96)}),
      L("17 Sechzehntelpausen Synkopen 4-4 .LSN", 5, kZaehlLaut, "17",
        {G("sechzehntelpausen44", 16, 50, 66)}),
      L("18 Zwei Haende Viertel Achtel .LSN", 5, kZaehlKeine, "18",
        {G("zweihaende44", 14, 56, 76), G("zweihaende34", 4, 60, 80)}),
      L("19 Vierteltriolen Sechzehnteltriolen 4-4 .LSN", 6, kZaehlKeine, "19",
        {G("vierteltriolen44", 10, 56, 72), G("sechzehnteltriolen44", 8, 48, 60)}),
      L("20 Rock Bossa Nova Synkopen 4-4 .LSN", 6, kZaehlKeine, "20",
        {G("rock44", 10, 80, 104, "Rock.drm"), G("bossa44", 10, 72, 96, "BossaNova.drm")}),
      L("22 Zwei Haende Synkopen Sechzehntel Triolen .LSN", 7, kZaehlKeine, "22",
        {G("zweihaende44b", 8, 50, 70), G("zweihaende44c", 8, 48, 64), G("zweihaende68", 4, 60, 80)}),
      L("24 Take Five Achtel Syncopen triolosch5-4 .LSN", 7, kZaehlKeine, "24",
        {G("takefive", 16, 100, 132, "TakeFive.drm")}),
  };
}

std::vector<LessonPlan> BuildSamples() {
  LessonPlan warm =
      L("Beispiel Aufwaermen.LSN", 2, kZaehlSchreiben, "beispiel1",
        {G("ganze44", 2, 66, 84), G("pausen44", 1, 66, 84), G("viertel34", 1, 72, 92),
         G("achtel44", 2, 66, 84), G("achtelpausen44", 1, 66, 84), G("punktiert44", 1, 66, 84)});
  // L gives level 2 the in-order setting, so the warm-up is switched to random order here, as its
  // description says.
  warm.ablauf = 4;
  // Ten groups of one step each, one bar from each of ten topics. At level 5, L already sets
  // random order.
  LessonPlan quer = L("Beispiel Querschnitt.LSN", 5, kZaehlKeine, "beispiel2",
                      {G("synkopen44", 1, 60, 76), G("sechsachtel", 1, 72, 90), G("sechzehntel44", 1, 54, 66),
                       G("punktachtel44", 1, 54, 66), G("triolen44", 1, 60, 76), G("doppel44", 1, 66, 86),
                       G("fuenfviertel", 1, 72, 92, "FiveFour.drm"), G("zweihaende44", 1, 60, 76),
                       G("rock44", 1, 84, 100, "Rock.drm"), G("bossa44", 1, 76, 92, "BossaNova.drm")});
  return {warm, quer};
}

}  // namespace

const std::vector<LessonPlan>& StandardLessons() {
  // Built once, on the first call. Every later call returns the same vector, which lives until the
  // program ends.
  static const std::vector<LessonPlan> plans = BuildStandard();
  return plans;
}

const std::vector<LessonPlan>& SampleLessons() {
  // Built on the first call, like the standard list. The warm-up comes first and the cross-section
  // second.
  static const std::vector<LessonPlan> plans = BuildSamples();
  return plans;
}

}  // namespace barlib
