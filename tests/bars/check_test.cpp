// SPDX-License-Identifier: GPL-3.0-or-later
// What the check of bar and lesson files reports, and which files it calls invalid.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "bar_fixture.h"
#include "bars/datei_pruefung.h"
#include "bars/format_grenzen.h"
#include "platform/files.h"

// Fixture for the check tests; its two helpers let each case be one line: Bar writes a file into
// the bars folder and returns its path, Grund reduces an invalid result to its reason.
class CheckTest : public BarTest {
 protected:
  // The lines are joined with the given line end, CR LF unless LF-only is asked for, and the full
  // path is returned so it can go straight into PruefeDatei.
  std::string Bar(const std::string& name, const std::vector<std::string>& zeilen,
                  const char* ende = "\r\n") {
    WriteText(TaktePfad + name, Datei(zeilen, ende));
    return TaktePfad + name;
  }
  // Expects an invalid result with exactly one report line and returns what follows ": invalid: "
  // (11 characters). Without that marker it returns "(no reason) " plus the line, so a wrong
  // result still shows its text in the failure.
  static std::string Grund(const PruefErgebnis& e) {
    EXPECT_FALSE(e.gueltig);
    EXPECT_EQ(e.zeilen.size(), 1u);
    const std::string z = e.zeilen.empty() ? "" : e.zeilen[0];
    const size_t p = z.find(": invalid: ");
    return p == std::string::npos ? "(no reason) " + z : z.substr(p + 11);
  }
};

// A built-in bar is checked by its bare name; 96 ticks is 4 beats of 24 ticks.
TEST_F(CheckTest, ABarGivesOneLine) {
  PruefErgebnis e = PruefeDatei("Takt00001.tkt");
  EXPECT_TRUE(e.gueltig);
  EXPECT_EQ(e.zeilen, (std::vector<std::string>{
                          "Takt00001.tkt: metre 4/4, 96 ticks, tempo 91, 1 system, weights 38|0|0|0, "
                          "system 1 fills the bar"}));

  // Two systems, one short; weights saved one note behind; LF-only line ends.
  const std::string pfad = Bar("Takt73517.tkt",
                               {"Format=vx-tw-v01", "Metrum=4|1|6", "Raster=24|60|1", "Gewicht=36|0|0|0",
                                "Note=0|1|72|2|0|1", "Note=72|1|72|2|0|1", "Note=0|1|96|0|0|2"},
                               "\n");
  // Metrum=4|1|6 reports as 6/4 with double bar; 6 × 24 gives the 144 ticks. The weights the check
  // works out are shown beside the ones in the file, and system 2 with its one 96-tick note is
  // reported as short, not as an error.
  e = PruefeDatei(pfad);
  EXPECT_TRUE(e.gueltig);
  EXPECT_EQ(e.zeilen[0], pfad +
                             ": metre 6/4 (double bar), 144 ticks, tempo 60, 2 systems, weights 20|0|0|0 "
                             "(file: 36|0|0|0), system 1 fills the bar, system 2 fills 96 of 144 ticks");
}

// Each case pairs a file with the exact reason text; the header in kopf is valid on its own, so
// the listed note lines are the only fault.
TEST_F(CheckTest, InvalidBarsGetTheirReason) {
  const std::string kopf[] = {"Format=vx-tw-v01", "Metrum=4|0|4", "Raster=24|80|0", "Gewicht=0|0|0|0"};
  const std::vector<std::string> k(std::begin(kopf), std::end(kopf));
  // Appends the given note lines to a copy of the valid header.
  auto mit = [&](std::vector<std::string> noten) {
    std::vector<std::string> z = k;
    z.insert(z.end(), noten.begin(), noten.end());
    return z;
  };
  // Written by hand because the empty-file case is given by path below, not made through Bar.
  WriteText(TaktePfad + "leer.tkt", "");
  const struct {
    std::string pfad;
    const char* grund;
  } faelle[] = {
      {Bar("a.tkt", {"Metrum=4|0|4", "Note=0|1|96|2|0|1"}), "the first line is not \"Format=vx-tw-v01\""},
      {Bar("b.tkt", mit({"Note=0|1|96|2|0"})), "line 5: a Note line needs six fields (\"Note=0|1|96|2|0\")"},
      {Bar("c.tkt", mit({"Note=0|1|96|2|0|1", "Note=0|1|72|2|0|2", "Note=72|1|48|2|0|2"})),
       "system 2 overruns the bar (120 of 96 ticks)"},
      {Bar("d.TKT", mit({"Note=0|1|96|2|0|1"})), "a bar file must end in \".tkt\" (lower case)"},
      {Bar("e.tkt", {"Format=vx-tw-v01", "Raster=24|80|0", "Note=0|1|96|2|0|1"}), "no Metrum line"},
      {Bar("f.tkt", {"Format=vx-tw-v01", "Metrum=4|0|12", "Raster=24|80|0"}),
       "\"Metrum=4|0|12\" is no metre of the format (beat unit 4 or 8, at most 192 ticks)"},
      {Bar("g.tkt", {"Format=vx-tw-v01", "Metrum=4|0|4", "Raster=24|x|0"}),
       "\"Raster=24|x|0\" gives no tempo above 0"},
      // Numbers that would give a pass of no length (or overflow working it out).
      {Bar("h.tkt", {"Format=vx-tw-v01", "Metrum=4|0|4", "Raster=24|300000|0"}),
       "\"Raster=24|300000|0\" gives a tempo outside 20 to 400"},
      {Bar("i.tkt", {"Format=vx-tw-v01", "Metrum=4|0|0", "Raster=24|80|0"}),
       "\"Metrum=4|0|0\" is no metre of the format (beat unit 4 or 8, at most 192 ticks)"},
      {Bar("j.tkt", {"Format=vx-tw-v01", "Metrum=4|-1|4", "Raster=24|80|0"}),
       "\"Metrum=4|-1|4\" is no metre of the format (beat unit 4 or 8, at most 192 ticks)"},
      {Bar("k.tkt", {"Format=vx-tw-v01", "Metrum=4|10|4", "Raster=24|80|0"}),
       "\"Metrum=4|10|4\" is no metre of the format (beat unit 4 or 8, at most 192 ticks)"},
      {Bar("l.tkt", {"Format=vx-tw-v01", "Metrum=4|0|44739243", "Raster=24|80|0"}),
       "\"Metrum=4|0|44739243\" is no metre of the format (beat unit 4 or 8, at most 192 ticks)"},
      {Bar("m.tkt", mit({"Note=0|1|96|2|0|3"})), "line 5: the system must be 1 or 2 (\"Note=0|1|96|2|0|3\")"},
      {TaktePfad + "leer.tkt", "the file is empty"},
      {TaktePfad + "fehlt.tkt", "file not found"},
      {"Takt0000700.tkt", "built-in bars 501 to 998 cannot be loaded"},
      {"Takt0000400.tkt", "the built-in bar is missing or has no format line"},
      {"notes.txt", "neither a bar file (.tkt) nor a lesson (.LSN, .LSNA)"},
  };
  // Every case goes through Grund, so each must also be invalid with a single line; the path is
  // printed on failure.
  for (const auto& f : faelle) EXPECT_EQ(Grund(PruefeDatei(f.pfad)), f.grund) << f.pfad;
}

// Steps=5 with only four step sections, so step 5 has no Takt entry. One bad step makes the whole
// lesson invalid while the good steps still report "bar loads".
TEST_F(CheckTest, ALessonListsItsStepsAndFlagsTheBadOnes) {
  // A 3/4 bar in the bars folder: step 2 names it and loads it, step 3 reaches it by a relative
  // path and is refused for being a path.
  WriteText(TaktePfad + "Takt73512.tkt", Datei({"Format=vx-tw-v01", "Metrum=4|0|3", "Raster=24|80|0"}));
  const std::string pfad = BenutzerPfad + "probe.lsn";
  WriteText(pfad,
            "[General]\r\nSteps=5\r\nAblauf=1\r\n"
            "[Step 1]\r\nTakt=Takt00001.tkt\r\nTempo=90-120\r\nDrum=Rock.drm\r\n"
            "[Step 2]\r\nTakt=Takt73512.tkt\r\nTempo=0-0\r\n"
            "[Step 3]\r\nTakt=../Takte/Takt73512.tkt\r\nTempo=80\r\n"
            "[Step 4]\r\nTakt=Takt7351999.tkt\r\nTempo=80-80\r\nDrum=ohne Schlagzeug\r\n");
  const PruefErgebnis e = PruefeDatei(pfad);
  EXPECT_FALSE(e.gueltig);
  EXPECT_EQ(e.zeilen, (std::vector<std::string>{
                          pfad + ": lesson, 5 steps, in order",
                          "  step 1: Takt00001.tkt, tempo 90-120, drum Rock.drm, bar loads",
                          "  step 2: Takt73512.tkt, tempo of the bar, drum by metre, bar loads",
                          "  step 3: ../Takte/Takt73512.tkt, tempo 80, drum by metre, invalid: the bar "
                          "\"../Takte/Takt73512.tkt\" "
                          "is a path, not a file name",
                          "  step 4: Takt7351999.tkt, tempo 80, drum ohne Schlagzeug, invalid: the bar "
                          "\"Takt7351999.tkt\" does "
                          "not load from " +
                              TaktePfad,
                          "  step 5: -, tempo of the bar, drum by metre, invalid: no Takt entry",
                      }));

  // LF-only line ends, the .LSNA extension and built-in bar 999; Ablauf=4 reads as "at random"
  // where Ablauf=1 read as "in order".
  WriteText(BenutzerPfad + "gut.LSNA",
            "[General]\nSteps=1\nAblauf=4\n[Step 1]\nTakt=Takt0000999.tkt\nTempo=80\n");
  const PruefErgebnis gut = PruefeDatei(BenutzerPfad + "gut.LSNA");
  EXPECT_TRUE(gut.gueltig);
  EXPECT_EQ(gut.zeilen[0], BenutzerPfad + "gut.LSNA: lesson, 1 step, at random");

  // A [General] section without Steps counts as a lesson with no steps.
  WriteText(BenutzerPfad + "leer.LSN", "[General]\r\nName_EN=x\r\n");
  EXPECT_EQ(Grund(PruefeDatei(BenutzerPfad + "leer.LSN")),
            "no steps (the Steps entry of [General] is missing or 0)");
  EXPECT_EQ(Grund(PruefeDatei(BenutzerPfad + "fehlt.LSN")), "file not found");
}

// A file that is there but cannot be read is named for what it is, not called missing or
// empty: a FIFO, a folder, a lesson or bar larger than the program reads.
TEST_F(CheckTest, WhatCannotBeReadIsNamedForWhatItIs) {
  // Named pipes stand where a lesson and a bar are expected; both must be refused as not regular,
  // without trying to read them.
  ASSERT_EQ(::mkfifo((BenutzerPfad + "rohr.LSN").c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo((TaktePfad + "rohr.tkt").c_str(), 0644), 0);
  platform::MakeFolders(BenutzerPfad + "ordner.LSN");
  WriteText(BenutzerPfad + "gross.LSN", "[General]\r\nSteps=1\r\n[Step 1]\r\nTakt=Takt00001.tkt\r\n");
  // Grows the lesson to one byte past platform::kMaxFileBytes; the bytes beyond the written text
  // are zeros.
  ASSERT_EQ(::truncate((BenutzerPfad + "gross.LSN").c_str(), static_cast<off_t>(platform::kMaxFileBytes) + 1),
            0);
  // The format line plus kMaxTaktDateiBytes spaces, so the file is larger than the limit by the
  // length of that line.
  WriteText(TaktePfad + "gross.tkt", "Format=vx-tw-v01\r\n" + std::string(kMaxTaktDateiBytes, ' '));
  const struct {
    std::string pfad;
    std::string grund;
  } faelle[] = {
      {BenutzerPfad + "rohr.LSN", "not a regular file"},
      {TaktePfad + "rohr.tkt", "not a regular file"},
      {BenutzerPfad + "ordner.LSN", "a folder, not a file"},
      {BenutzerPfad + "gross.LSN", "larger than a lesson can be (16384 KiB)"},
      {TaktePfad + "gross.tkt",
       "larger than a bar file can be (" + std::to_string(kMaxTaktDateiBytes / 1024) + " KiB)"},
  };
  for (const auto& f : faelle) EXPECT_EQ(Grund(PruefeDatei(f.pfad)), f.grund) << f.pfad;
}

// The three bytes EF BB BF are the UTF-8 byte-order mark.
TEST_F(CheckTest, ABomBeforeTheFormatLineAndTemposOutsideTheFormat) {
  // Editors that save UTF-8 may write a byte-order mark first; the bar is still a bar.
  WriteText(TaktePfad + "bom.tkt", "\xEF\xBB\xBF" + Datei({"Format=vx-tw-v01", "Metrum=4|0|4",
                                                           "Raster=24|80|0", "Note=0|1|96|2|0|1"}));
  EXPECT_TRUE(PruefeDatei(TaktePfad + "bom.tkt").gueltig);
  // Loading takes the same file, so check and load agree.
  EXPECT_EQ(SaveTyp::LoadTaktFromKlartext(TaktePfad + "bom.tkt"), 1);

  // A note on a stave other than 1 or 2 is refused when loaded too, not only by check.
  for (const char* system : {"0", "3", "-1"}) {
    const std::string note = std::string("Note=0|1|96|2|0|") + system;
    WriteText(TaktePfad + "stave.tkt", Datei({"Format=vx-tw-v01", "Metrum=4|0|4", "Raster=24|80|0", note}));
    EXPECT_EQ(SaveTyp::LoadTaktFromKlartext(TaktePfad + "stave.tkt"), 0) << note;
    EXPECT_EQ(Grund(PruefeDatei(TaktePfad + "stave.tkt")),
              "line 4: the system must be 1 or 2 (\"" + note + "\")");
  }

  const std::string pfad = BenutzerPfad + "wild.LSN";
  // The lower tempo bound is the largest int; the reason names that value and that playing takes
  // the nearest bound.
  WriteText(pfad,
            "[General]\r\nSteps=1\r\nAblauf=1\r\n[Step 1]\r\nTakt=Takt00001.tkt\r\nTempo=2147483647-1\r\n");
  const PruefErgebnis e = PruefeDatei(pfad);
  EXPECT_FALSE(e.gueltig);
  EXPECT_EQ(e.zeilen.at(1),
            "  step 1: Takt00001.tkt, tempo 2147483647-1, drum by metre, invalid: the tempo 2147483647 is "
            "outside 20 to 400 (it is played at the nearest of the two)");
}

// A bar whose pass would have no length is refused whole: the timing of the bar before stays,
// so nothing can chain bars at one and the same moment.
TEST_F(CheckTest, ABarOfNoLengthIsNotTakenIntoUse) {
  // Loads built-in bar 1 so that TaktMs holds a positive timing to compare against.
  ASSERT_EQ(SaveTyp::LoadTaktFromKlartext("Takt00001.tkt"), 1);
  const int vorher = TaktMs;
  ASSERT_GT(vorher, 0);
  // A zero numerator, a negative double-bar field, a numerator so large the tick count would
  // overflow, and a zero beat unit: each would give a pass of no length.
  for (const char* kopf : {"Metrum=4|0|0", "Metrum=4|-1|4", "Metrum=4|0|44739243", "Metrum=0|0|4"}) {
    const std::string pfad =
        Bar("null.tkt", {"Format=vx-tw-v01", kopf, "Raster=24|80|0", "Note=0|1|24|2|0|1"});
    EXPECT_EQ(SaveTyp::LoadTaktFromKlartext(pfad), 0) << kopf;
    // Even the lines the failed load left in the buffer cannot be taken into use.
    EXPECT_EQ(SaveTyp::NimmTakt(), 0) << kopf;  // the buffer itself is not taken either
    EXPECT_EQ(TaktMs, vorher) << kopf;
  }
  // A tempo far above the range is refused in the same way and leaves TaktMs as it was.
  EXPECT_EQ(SaveTyp::LoadTaktFromKlartext(
                Bar("schnell.tkt", {"Format=vx-tw-v01", "Metrum=4|0|4", "Raster=24|300000|0"})),
            0);
  EXPECT_EQ(TaktMs, vorher);
}
