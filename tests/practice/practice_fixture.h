// SPDX-License-Identifier: GPL-3.0-or-later
// A test home for the practice run: default settings (tap correction 0), the main window
// built headless, the fake clock, audio, random numbers and file dialog, a headless
// information window, and the run, hit and quiz state back at their start values.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bars/gesamt_takte.h"
#include "bars/lektion.h"
#include "bars/modus_flags.h"
#include "bars/save_typ.h"
#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "base/api_class.h"
#include "base/datei_auswahl.h"
#include "base/gadget_fabrik.h"
#include "base/gadget_fabrik_headless.h"
#include "base/ini_class.h"
#include "base/localization.h"
#include "base/status_line.h"
#include "notation/bilder.h"
#include "notation/geometrie.h"
#include "notation/leinwand.h"
#include "notation/pos_typ.h"
#include "notation/takt_malen.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "practice/info_fenster.h"
#include "practice/lauf_bilanz.h"
#include "practice/lauf_flags.h"
#include "practice/quiz.h"
#include "practice/schuss_typ.h"
#include "practice/tempo_regler.h"
#include "practice/timer_takt.h"
#include "shell/mdi.h"
#include "shell/start_als.h"
#include "sound/audio_input.h"
#include "sound/drums.h"
#include "sound/klaenge.h"
#include "sound/metronom_einstellungen.h"
#include "sound/sound_typ.h"
#include "sound/takt_kette.h"
#include "support/fake_audio_out.h"
#include "support/fake_clock.h"
#include "support/fake_file_dialog.h"
#include "support/temp_home.h"

class PracticeTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    SetzeUhr(&clock_);
    SetzeZufall(&zufall_);
    audio_.AlleSlotsBelegt();
    BenutzerPfad = root_ + "/Music/Tappwerk/";
    TaktePfad = BenutzerPfad + "Takte/";
    EinstellungsPfad = ApiClass::AppPfad();
    DatenPfad = platform::kDataPrefix;
    platform::MakeFolders(TaktePfad);
    platform::MakeFolders(EinstellungsPfad);
    platform::CopyFile(DatenPfad + "Tappwerk.Ini", EinstellungsPfad + "Tappwerk.Ini");
    Setze("MIDI", "msec", "0");  // taps count where they fall
    // The first pass from the start; the count-in's own tests switch it on.
    Setze("Allgemein", "Einzaehlen", "0");

    static const bool bilder = LadeNotenBilder().empty();
    ASSERT_TRUE(bilder);
    static const bool bibliothek = LadeGesamtDatei() > 0;
    ASSERT_TRUE(bibliothek);

    LocalizationResetForTest();
    SetzeStatusText("");
    AktModus = 0, UebungLaeuft = 0, Justiermodus = 0;
    Wiedergabe = 1, MelodieAn = 0, DrumsAn = 0;
    ErwartungenAn = 1, TaktAnzeigen = 0, MidiEmpfang = 0, AutoStartZeit = 0;
    SoundListe.clear();
    StartZeit = clock_.ms;
    CursorX = 0;
    TaktStart = TaktVersatz = 0;
    KlaengeResetForTest();
    DrumEventsLoeschen();
    AudioEingangResetForTest();
    SchussResetForTest();
    LaufVorbei();  // no run of an earlier test is left to book
    LaufBilanzResetForTest();
    QuizResetForTest();
    TimerTaktResetForTest();
    ReglerVergessen();
    ModusHooks = StartAlsHooks{};
    HtmlAusLektionHook = nullptr;
    LektionsListe.clear();
    LektionsName.clear();
    LektionsPfad.clear();
    Ablauf = StepAnzahl = AktStep = 0;
    for (int& s : LetzteSteps) s = 0;
    AktDatei.clear();
    AuswahlPos = AuswahlSystem = AuswahlZeile = -1;
    SystemTausch = 0, TempoMultiplikator = 1.0f;
    FensterHoehe = 0, PanelHoehe = 0, SystemAbstand = 20;
    SetzeMassstab(10);
    LeseMetronomEinstellungen();
    PosTyp::CreateElements();
    ASSERT_EQ(Mdi::FormLoad(fabrik_), 0);
    SetzeLeinwand(&leinwand_);  // the size of a bar at scale 10, not the window's
    SetzeInfoFenster(&info_);
  }

  void TearDown() override {
    SetzeInfoFenster(nullptr);
    SetzeAudioTippZiel({});
    SetzeTaktHook(nullptr);
    Mdi::Abbauen();
    SetzeLeinwand(nullptr);
    SoundListe.clear();
    AktModus = 0, UebungLaeuft = 0, Justiermodus = 0;
    SetzeZufall(nullptr);
    SetzeUhr(nullptr);
    TempHome::TearDown();
  }

  // The real tick, with the window's painting at its own pace (about every 16 ms, every
  // fourth tick) done by `malen`.
  void TickeWieDasFenster(std::function<void()> malen) {
    InstalliereTimerTakt();
    TimerTaktHooks.NeuZeichnen = [this, malen = std::move(malen)] {
      if (++fensterTicks_ % 4 == 0) malen();
    };
  }

  static void Setze(const std::string& section, const std::string& key, const std::string& value) {
    ASSERT_EQ(IniClass::Schreiben("", section, key, value), 0) << IniClass::LetzterFehler();
  }

  // "Note=" lines of a note (pitch E) and a rest, system 1 or 2.
  static std::string N(int pos, int lang, int system = 1) {
    return "Note=" + std::to_string(pos) + "|1|" + std::to_string(lang) + "|2|0|" + std::to_string(system);
  }
  static std::string P(int pos, int lang, int system = 1) {
    return "Note=" + std::to_string(pos) + "|2|" + std::to_string(lang) + "|0|0|" + std::to_string(system);
  }

  // A bar file text: metre "4|0|4", tempo, systems (0 one, 1 two), notes.
  static std::string TaktText(const std::string& metrum, int tempo, int zwei,
                              const std::vector<std::string>& noten) {
    std::string text = "Format=vx-tw-v01\r\nMetrum=" + metrum + "\r\nRaster=24|" + std::to_string(tempo) +
                       "|" + std::to_string(zwei) + "\r\nGewicht=0|0|0|0\r\n";
    for (const std::string& n : noten) text += n + "\r\n";
    return text;
  }

  // Writes a bar file into the user's bar folder and returns its name.
  std::string SchreibeTakt(const std::string& name, const std::string& text) {
    WriteText(TaktePfad + name, text);
    return name;
  }

  // Writes a lesson (in order) of the given bar files into the user's folder; its path.
  std::string SchreibeLektion(const std::string& name, const std::vector<std::string>& takte) {
    std::string text = "[General]\r\nSteps=" + std::to_string(takte.size()) + "\r\nAblauf=1\r\n";
    for (size_t i = 0; i < takte.size(); ++i) {
      text += "[Step " + std::to_string(i + 1) + "]\r\nTakt=" + takte[i] +
              "\r\nTempo=0-0\r\nDrum=\r\nZaehl=0\r\n";
    }
    WriteText(BenutzerPfad + name, text);
    return BenutzerPfad + name;
  }

  // Four quarter notes at tempo 125: 20 ms per tick, 1920 ms per bar.
  static std::vector<std::string> VierViertel() { return {N(0, 24), N(24, 24), N(48, 24), N(72, 24)}; }

  // Puts the bar into the buffer and lays it out as a run does (windows included).
  static void LaufTakt(const std::string& text) {
    UebungLaeuft = 1;
    SaveTyp::Reset();
    ZeilenAnzahl = 0;
    size_t anfang = 0;
    while (anfang < text.size()) {
      size_t ende = text.find("\r\n", anfang);
      if (ende == std::string::npos) ende = text.size();
      TaktZeilen[ZeilenAnzahl++] = text.substr(anfang, ende - anfang);
      anfang = ende + 2;
    }
    SaveTyp::NimmTakt();
  }

  std::vector<SchussTyp> Marker() const { return {SchussListe.begin(), SchussListe.end()}; }

  // Ticks of 4 ms up to the given clock time, as the window's timer would run them.
  void TickeBis(int64_t ms) {
    while (clock_.ms < ms) {
      clock_.ms += 4;
      TimerTakt();
    }
  }

  FakeClock clock_;
  FakeRandom zufall_;
  FakeAudioOut audio_;
  FakeFileDialog dialog_;
  HeadlessFabrik fabrik_;
  HeadlessInfoFenster info_;
  int fensterTicks_ = 0;
  platform::Canvas leinwand_{1200, 560};
};
