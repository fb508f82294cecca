// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog built headless: its window, toolbar, pages and controls, the values
// it shows from the settings, what each control writes to the settings file at once, the
// pages and the input test light, the device choices and their failures, and how the
// main window opens it.
#include "shell/parameter.h"

#include <RtMidi.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>

#include "practice/practice_fixture.h"
#include "shell/lektionen_browser.h"
#include "shell/mdi_bilder.h"
#include "shell/tmy_app.h"
#include "sound/midi.h"
#include "support/fake_audio_capture.h"
#include "support/global_guards.h"

namespace {

using P = Parameter;
using G = AufgezeichnetesGadget;

class ParameterTest : public PracticeTest {
 protected:
  void SetUp() override {
    PracticeTest::SetUp();
    MIDI::Close();
  }
  void TearDown() override {
    SetzeEreignisHook(nullptr);
    SetzeZeichenHook(nullptr);
    P::Abbauen();
    MIDI::Close();
    PracticeTest::TearDown();
  }

  void Bauen() { ASSERT_EQ(P::FormLoad(fabrik_), 0); }

  static void Melde(Gadget* quelle, int daten = 0) {
    P::Event({EreignisArt::kGadgetAktion, quelle, daten, 0, 0});
  }
  // A click on a check box, radio or push button: its state as the user leaves it, then
  // its event.
  static void Klick(int knopf, bool an = true) {
    P::Button[knopf]->SetPressed(an);
    Melde(P::Button[knopf], an ? 1 : 0);
  }
  static void Seite(int item) { Melde(ParameterToolBar, item); }

  // The value as the file on disk holds it, not the cached copy.
  static std::string Gespeichert(const std::string& section, const std::string& key) {
    IniClass::UpdateIniFile("");
    return IniClass::Lesen("", section, key);
  }
  static G* I(Gadget* g) { return HeadlessFabrik::Info(g); }

  // No MIDI system unless a test asks for one: the port lists are empty.
  MidiSystemsGuard systeme_{std::vector<MidiSystem>{}};
  AudioCaptureGuard aufnahme_;
};

TEST_F(ParameterTest, BuildsAHiddenWindowWithToolbarPagesAndControlsInPlace) {
  Bauen();
  G* fenster = I(ParameterFenster);
  ASSERT_NE(fenster, nullptr);
  EXPECT_EQ(fenster->Art, GadgetArt::kUnterfenster);
  EXPECT_EQ(fenster->Eltern, I(Mdi::Fenster));
  EXPECT_EQ(fenster->Text(), "{{Program settings}}");
  EXPECT_EQ(fenster->Ort.w, 600);
  EXPECT_EQ(fenster->Ort.h, 400);
  EXPECT_FALSE(fenster->Visible());

  // The toolbar: ten places of the strip; the gear, IN and OUT lead to the pages, the blank
  // ones do nothing.
  EXPECT_EQ(I(ParameterToolBar)->Colour(), (std::vector<int>{255, 255, 255}));
  const auto items = fabrik_.Kinder(ParameterToolBar, GadgetArt::kWerkzeug);
  ASSERT_EQ(items.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    const bool seite = i == 0 || i == 2 || i == 3;
    EXPECT_EQ(items[i]->Index, i);
    EXPECT_EQ(items[i]->Enabled(), seite) << i;
  }

  struct Erwartet {
    const char* name;
    Gadget* gadget;
    GadgetArt art;
    Gadget* eltern;
    Platz ort;
    std::string text;
  };
  const std::vector<Erwartet> tabelle = {
      {"page general", P::Panel[P::PAN_ALLG], GadgetArt::kPanel, ParameterFenster, {-2, 0, 604, 350}, ""},
      {"page in", P::Panel[P::PAN_MIDI_IN], GadgetArt::kPanel, ParameterFenster, {-2, 0, 604, 350}, ""},
      {"page out", P::Panel[P::PAN_MIDI_OUT], GadgetArt::kPanel, ParameterFenster, {-2, 0, 604, 350}, ""},
      {"OK", P::Button[P::BUT_OK], GadgetArt::kKnopf, ParameterFenster, {}, "OK"},
      {"language",
       P::Button[P::BUT_SPRACHE],
       GadgetArt::kKnopf,
       P::Panel[P::PAN_ALLG],
       {},
       "{{Lanuage/Sprache}}"},
      {"general", P::Panel[P::PAN_ALLG2], GadgetArt::kGruppe, P::Panel[P::PAN_ALLG], {}, "{{General}}"},
      {"count-in",
       P::Button[P::BUT_EINZAEHLEN],
       GadgetArt::kKnopf,
       P::Panel[P::PAN_ALLG2],
       {},
       "{{Count-in}}"},
      {"lengths",
       P::Button[P::BUT_LAENGE],
       GadgetArt::kKnopf,
       P::Panel[P::PAN_ALLG2],
       {},
       "{{Show length of notes}}"},
      {"rating", P::Slider[P::SLID_BEWERT], GadgetArt::kSchieber, P::Panel[P::PAN_ALLG2], {}, ""},
      {"rating caption",
       P::SliderText[P::SLID_BEWERT],
       GadgetArt::kLabel,
       P::Panel[P::PAN_ALLG2],
       {},
       "{{Players' valuation}}"},
      {"rating value", P::SliderAnzeige[P::SLID_BEWERT], GadgetArt::kLabel, P::Panel[P::PAN_ALLG2], {}, "0%"},
      {"modern", P::Button[P::BUT_MODERN], GadgetArt::kKnopf, P::Panel[P::PAN_ZAHL], {}, "{{modern}}"},
      {"MIDI OUT", P::Button[P::BUT_OUT_MIDI], GadgetArt::kKnopf, P::Panel[P::PAN_MIDI_OUT], {}, "MIDI OUT"},
      {"audio out",
       P::Combo[P::COMB_AUDIO_OUT],
       GadgetArt::kCombo,
       P::Panel[P::PAN_MIDI_OUT],
       {},
       "System default"},
      {"tone", P::Panel[P::PAN_TON], GadgetArt::kGruppe, P::Panel[P::PAN_MIDI_OUT], {}, "{{Tone Midi-Out}}"},
      {"note A", P::Slider[P::SLID_NOTEN + 5], GadgetArt::kSchieber, P::Panel[P::PAN_TON], {}, ""},
      {"note A caption", P::SliderText[P::SLID_NOTEN + 5], GadgetArt::kLabel, P::Panel[P::PAN_TON], {}, "A "},
      {"note A value",
       P::SliderAnzeige[P::SLID_NOTEN + 5],
       GadgetArt::kLabel,
       P::Panel[P::PAN_TON],
       {},
       "69"},
      {"channel", P::Slider[P::SLID_TON_KAN], GadgetArt::kSchieber, P::Panel[P::PAN_TON], {}, ""},
      {"melody test", P::Button[P::BUT_TESTTON], GadgetArt::kKnopf, P::Panel[P::PAN_TON], {}, "{{Test}}"},
      {"example", P::Panel[P::PAN_BEISP], GadgetArt::kGruppe, P::Panel[P::PAN_METRO], {}, "{{Example}}"},
      {"claves", P::Button[P::BUT_WIE_KLN], GadgetArt::kKnopf, P::Panel[P::PAN_BEISP], {}, "{{like claves}}"},
      {"volume", P::Slider[P::SLID_METRO_VOL], GadgetArt::kSchieber, P::Panel[P::PAN_METRO], {}, ""},
      {"source",
       P::Panel[P::PAN_SOURCE],
       GadgetArt::kGruppe,
       P::Panel[P::PAN_MIDI_IN],
       {},
       "{{Input Source}}"},
      {"audio in",
       P::Button[P::BUT_IN_AUDIO],
       GadgetArt::kKnopf,
       P::Panel[P::PAN_SOURCE],
       {},
       "{{Audio In}}"},
      {"midi in",
       P::Combo[P::COMB_MIDI_IN],
       GadgetArt::kCombo,
       P::Panel[P::PAN_MIDI_IN],
       {},
       "No MIDI system"},
      {"light", P::Panel[P::PAN_AMPEL], GadgetArt::kPanel, P::Panel[P::PAN_EMPFANG], {}, ""},
      {"note received",
       P::Label[P::LABEL_NOTEDA],
       GadgetArt::kLabel,
       P::Panel[P::PAN_EMPFANG],
       {},
       "{{Note received}}"},
  };
  for (const Erwartet& e : tabelle) {
    SCOPED_TRACE(e.name);
    G* g = I(e.gadget);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Art, e.art);
    EXPECT_EQ(g->Eltern, I(e.eltern));
    // Where the controls lie is checked on screen, in every language; here only the pages.
    if (e.ort.w > 0) {
      EXPECT_EQ(g->Ort.x, e.ort.x);
      EXPECT_EQ(g->Ort.y, e.ort.y);
      EXPECT_EQ(g->Ort.w, e.ort.w);
      EXPECT_EQ(g->Ort.h, e.ort.h);
    }
    EXPECT_EQ(g->Text(), e.text);
  }
  EXPECT_EQ(I(P::Button[P::BUT_LAENGE])->Knopf, KnopfArt::kHaken);
  EXPECT_EQ(I(P::Button[P::BUT_WIE_MET])->Knopf, KnopfArt::kRadio);
  EXPECT_EQ(I(P::Button[P::BUT_KLASS])->Knopf, KnopfArt::kOption);
  EXPECT_EQ(I(P::Button[P::BUT_OK])->Knopf, KnopfArt::kStandard);
  EXPECT_EQ(I(P::Slider[P::SLID_NOTEN])->Schieber, SchieberArt::kStepper);
  EXPECT_EQ(I(P::Panel[P::PAN_AMPEL])->Picture(), kAmpelBild);

  // The sliders fill the table from 0 without a gap; the first page is the one shown.
  for (int i = 0; i <= P::SLID_RAMPE_ZIEL; ++i) EXPECT_NE(P::Slider[i], nullptr) << i;
  EXPECT_EQ(P::Slider[P::SLID_RAMPE_ZIEL + 1], nullptr);
  EXPECT_TRUE(P::Panel[P::PAN_ALLG]->Visible());
  EXPECT_FALSE(P::Panel[P::PAN_MIDI_IN]->Visible());
  EXPECT_FALSE(P::Panel[P::PAN_MIDI_OUT]->Visible());
}

TEST_F(ParameterTest, ControlsShowTheSettings) {
  Setze("MIDI", "NotenLang", "1");
  Setze("MIDI", "ZaehlArt", "0");
  Setze("MIDI", "SignalIn", "2");
  Setze("MIDI", "TastaturTonAn", "1");
  Setze("MIDI", "Bewertung", "-20");
  Setze("MIDI", "MidiInKanal", "5");
  Setze("MIDI", "E", "52");
  Setze("MIDI", "AudioOutDevice", "alsa");
  Bauen();
  EXPECT_TRUE(P::Button[P::BUT_LAENGE]->Pressed());
  EXPECT_TRUE(P::Button[P::BUT_KLASS]->Pressed());
  EXPECT_FALSE(P::Button[P::BUT_MODERN]->Pressed());
  EXPECT_TRUE(P::Button[P::BUT_OUT_AUDIO]->Pressed());
  EXPECT_TRUE(P::Button[P::BUT_IN_AUDIO]->Pressed());
  EXPECT_FALSE(P::Button[P::BUT_IN_TASTE]->Pressed());
  EXPECT_TRUE(P::Button[P::BUT_TONAN]->Pressed());
  EXPECT_FALSE(P::Button[P::BUT_MITSCHL]->Pressed());
  struct Wert {
    int slider, wert;
    std::string anzeige;
  };
  for (const Wert& w : std::vector<Wert>{{P::SLID_METRO_VOL, 90, "90"},
                                         {P::SLID_METRO_1, 67, "67"},
                                         {P::SLID_METRO_2, 75, "75"},
                                         {P::SLID_TON_KAN, 1, "1"},
                                         {P::SLID_BEWERT, -20, "-20%"},
                                         {P::SLID_IN_KANAL, 5, "5"},
                                         {P::SLID_NOTEN + 2, 52, "52"}}) {
    EXPECT_EQ(P::Slider[w.slider]->Value(), w.wert) << w.slider;
    EXPECT_EQ(P::SliderAnzeige[w.slider]->Text(), w.anzeige) << w.slider;
  }
  // The system's default first, then the audio drivers that sound, in the audio layer's
  // order, by names a user knows; the stored one chosen.
  EXPECT_EQ(P::Combo[P::COMB_AUDIO_OUT]->Items(),
            (std::vector<std::string>{"System default", "Sound server (PulseAudio)",
                                      "Sound card directly (ALSA)"}));
  EXPECT_EQ(P::Combo[P::COMB_AUDIO_OUT]->Selection(), 2);
  // A stored driver this machine does not have opens the default, and so the list says.
  for (const char* fremd : {"DirectSound", ""}) {
    Setze("MIDI", "AudioOutDevice", fremd);
    P::Show();
    EXPECT_EQ(P::Combo[P::COMB_AUDIO_OUT]->Selection(), 0) << fremd;
    P::Geschlossen();
  }
}

// Without any MIDI port: MIDI IN is disabled and a stored SignalIn of 1 becomes 0, MIDI OUT
// likewise with SignalOut, and choosing MIDI OUT anyway keeps the samples.
TEST_F(ParameterTest, WithoutMidiPortsTheChoicesFallBackToKeyboardAndSamples) {
  Setze("MIDI", "SignalIn", "1");
  Setze("MIDI", "SignalOut", "1");
  Bauen();
  // The grey lists say why.
  for (int combo : {P::COMB_MIDI_OUT, P::COMB_MIDI_IN}) {
    EXPECT_EQ(P::Combo[combo]->Items(), std::vector<std::string>{"No MIDI system"});
    EXPECT_FALSE(P::Combo[combo]->Enabled());
  }
  EXPECT_FALSE(P::Button[P::BUT_IN_MIDI]->Enabled());
  EXPECT_FALSE(P::Button[P::BUT_IN_MIDI]->Pressed());
  EXPECT_TRUE(P::Button[P::BUT_IN_TASTE]->Pressed());
  EXPECT_EQ(Gespeichert("MIDI", "SignalIn"), "0");
  EXPECT_FALSE(P::Button[P::BUT_OUT_MIDI]->Enabled());
  EXPECT_TRUE(P::Button[P::BUT_OUT_AUDIO]->Pressed());
  EXPECT_EQ(Gespeichert("MIDI", "SignalOut"), "0");

  Klick(P::BUT_OUT_MIDI);
  EXPECT_FALSE(P::Button[P::BUT_OUT_MIDI]->Pressed());
  EXPECT_TRUE(P::Button[P::BUT_OUT_AUDIO]->Pressed());
  EXPECT_EQ(Gespeichert("MIDI", "SignalOut"), "0");
  EXPECT_EQ(Gespeichert("MIDI", "Metronom1"), "22");
  Klick(P::BUT_IN_MIDI);
  EXPECT_TRUE(P::Button[P::BUT_IN_TASTE]->Pressed());
  EXPECT_EQ(Gespeichert("MIDI", "SignalIn"), "0");
}

TEST_F(ParameterTest, EveryControlWritesItsKeyAtOnce) {
  Bauen();
  struct Fall {
    const char* name;
    std::function<void()> tue;
    const char* key;
    const char* wert;
  };
  const std::vector<Fall> faelle = {
      {"lengths on", [] { Klick(P::BUT_LAENGE, true); }, "NotenLang", "1"},
      {"lengths off", [] { Klick(P::BUT_LAENGE, false); }, "NotenLang", "0"},
      {"key sound", [] { Klick(P::BUT_TONAN, true); }, "TastaturTonAn", "1"},
      {"with drums", [] { Klick(P::BUT_MITSCHL, true); }, "MitDrums", "1"},
      {"traditional", [] { Klick(P::BUT_KLASS); }, "ZaehlArt", "0"},
      {"modern", [] { Klick(P::BUT_MODERN); }, "ZaehlArt", "1"},
      {"drums 1", [] { Klick(P::BUT_WIE_SCH); }, "Metronom1", "37"},
      {"drums 2", [] {}, "Metronom2", "43"},
      {"metronome", [] { Klick(P::BUT_WIE_MET); }, "Metronom1", "22"},
      {"keyboard", [] { Klick(P::BUT_IN_TASTE); }, "SignalIn", "0"},
      {"audio in", [] { Klick(P::BUT_IN_AUDIO); }, "SignalIn", "2"},
      {"audio out", [] { Klick(P::BUT_OUT_AUDIO); }, "SignalOut", "0"},
      {"volume", [] { Melde(P::Slider[P::SLID_METRO_VOL], 100); }, "MetronomVolume", "100"},
      {"accent", [] { Melde(P::Slider[P::SLID_METRO_1], 70); }, "Metronom1", "70"},
      {"beat", [] { Melde(P::Slider[P::SLID_METRO_2], 71); }, "Metronom2", "71"},
      {"channel", [] { Melde(P::Slider[P::SLID_TON_KAN], 9); }, "MidiKanal", "9"},
      {"rating", [] { Melde(P::Slider[P::SLID_BEWERT], -7); }, "Bewertung", "-7"},
      {"in channel", [] { Melde(P::Slider[P::SLID_IN_KANAL], 11); }, "MidiInKanal", "11"},
      {"C", [] { Melde(P::Slider[P::SLID_NOTEN + 0], 48); }, "C", "48"},
      {"A", [] { Melde(P::Slider[P::SLID_NOTEN + 5], 81); }, "A", "81"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    f.tue();
    EXPECT_EQ(Gespeichert("MIDI", f.key), f.wert);
  }
  // The count-in is a general setting.
  Klick(P::BUT_EINZAEHLEN, false);
  EXPECT_EQ(Gespeichert("Allgemein", "Einzaehlen"), "0");
  Klick(P::BUT_EINZAEHLEN, true);
  EXPECT_EQ(Gespeichert("Allgemein", "Einzaehlen"), "1");
  // A moved slider shows its new position as a plain number, the rating too.
  EXPECT_EQ(P::SliderAnzeige[P::SLID_BEWERT]->Text(), "-7");
  EXPECT_EQ(P::SliderAnzeige[P::SLID_NOTEN + 5]->Text(), "81");
  // An audio driver chosen is written, opened and its samples loaded.
  audio_.geladen.clear();
  Melde(P::Combo[P::COMB_AUDIO_OUT], 2);
  EXPECT_EQ(Gespeichert("MIDI", "AudioOutDevice"), "alsa");
  EXPECT_EQ(audio_.gewaehlt.back(), "alsa");
  EXPECT_GT(audio_.geladen.size(), 80u);
  // A combo event without an item changes nothing.
  Melde(P::Combo[P::COMB_AUDIO_OUT], -1);
  EXPECT_EQ(Gespeichert("MIDI", "AudioOutDevice"), "alsa");
  // The system's default is written as no name.
  Melde(P::Combo[P::COMB_AUDIO_OUT], 0);
  EXPECT_EQ(Gespeichert("MIDI", "AudioOutDevice"), "");
  // Nothing in the settings file went missing on the way.
  EXPECT_EQ(Gespeichert("Allgemein", "WeiterNach"), "75");
  EXPECT_EQ(Gespeichert("Takte", "LastFreeFileNumber"), "301");
}

// Claves writes 67 and 75 and moves the sliders; their number labels keep the old numbers.
// Each example sound writes its two notes and shows them at once, slider and number alike.
TEST_F(ParameterTest, ExampleSoundsShowTheirNotesAtOnce) {
  Bauen();
  struct Beispiel {
    int knopf, note1, note2;
  };
  for (const Beispiel& b : std::vector<Beispiel>{{P::BUT_WIE_KLN, 67, 75},
                                                 {P::BUT_WIE_SCH, 37, 43},
                                                 {P::BUT_WIE_MET, 22, 21},
                                                 {P::BUT_WIE_SCH, 37, 43},
                                                 {P::BUT_OUT_AUDIO, 22, 21}}) {
    SCOPED_TRACE(b.knopf);
    Klick(b.knopf);
    EXPECT_EQ(Gespeichert("MIDI", "Metronom1"), std::to_string(b.note1));
    EXPECT_EQ(Gespeichert("MIDI", "Metronom2"), std::to_string(b.note2));
    EXPECT_EQ(P::Slider[P::SLID_METRO_1]->Value(), b.note1);
    EXPECT_EQ(P::Slider[P::SLID_METRO_2]->Value(), b.note2);
    EXPECT_EQ(P::SliderAnzeige[P::SLID_METRO_1]->Text(), std::to_string(b.note1));
    EXPECT_EQ(P::SliderAnzeige[P::SLID_METRO_2]->Text(), std::to_string(b.note2));
  }
}

// Cancel, and the close box and Escape with it, put back every setting the dialog changed
// since it opened, the controls, the language and the audio output with them; OK keeps them.
TEST_F(ParameterTest, CancelPutsBackWhatTheDialogChangedSinceItOpened) {
  Setze("MIDI", "AudioOutDevice", "alsa");
  LadeKlaenge();
  Bauen();
  TMyApp app;
  app.Create("Tappwerk");
  for (EreignisArt zu : {EreignisArt::kGadgetAktion, EreignisArt::kFensterZu}) {
    SCOPED_TRACE(static_cast<int>(zu));
    const int sprache = AktSprache;
    const std::string spracheGespeichert = Gespeichert("Allgemein", "Sprache");
    P::Show();
    Klick(P::BUT_LAENGE, true);
    Klick(P::BUT_WIE_SCH);
    Melde(P::Slider[P::SLID_METRO_VOL], 33);
    Melde(P::Button[P::BUT_SPRACHE]);
    Melde(P::Combo[P::COMB_AUDIO_OUT], 1);
    ASSERT_EQ(Gespeichert("MIDI", "AudioOutDevice"), "pulseaudio");
    ASSERT_NE(AktSprache, sprache);

    if (zu == EreignisArt::kFensterZu)
      MeldeEreignis({EreignisArt::kFensterZu, ParameterFenster, 0, 0, 0});
    else
      Melde(P::Button[P::BUT_ABBRECHEN]);
    EXPECT_FALSE(ParameterFenster->Visible());
    EXPECT_TRUE(Mdi::Fenster->Enabled());
    EXPECT_EQ(Gespeichert("MIDI", "NotenLang"), "0");
    EXPECT_EQ(Gespeichert("MIDI", "Metronom1"), "67");
    EXPECT_EQ(Gespeichert("MIDI", "Metronom2"), "75");
    EXPECT_EQ(Gespeichert("MIDI", "MetronomVolume"), "90");
    EXPECT_EQ(Gespeichert("MIDI", "AudioOutDevice"), "alsa");
    EXPECT_EQ(Gespeichert("Allgemein", "Sprache"), spracheGespeichert);
    EXPECT_EQ(AktSprache, sprache);
    EXPECT_EQ(audio_.gewaehlt.back(), "alsa");
    EXPECT_FALSE(P::Button[P::BUT_LAENGE]->Pressed());
    EXPECT_EQ(P::SliderAnzeige[P::SLID_METRO_1]->Text(), "67");
    EXPECT_EQ(P::SliderAnzeige[P::SLID_METRO_VOL]->Text(), "90");
    EXPECT_EQ(P::Combo[P::COMB_AUDIO_OUT]->Selection(), 2);
  }

  // OK keeps what was changed, and a later Cancel goes back only to that.
  P::Show();
  Melde(P::Slider[P::SLID_METRO_VOL], 40);
  Melde(P::Button[P::BUT_OK]);
  P::Show();
  Melde(P::Slider[P::SLID_METRO_VOL], 50);
  Melde(P::Button[P::BUT_ABBRECHEN]);
  EXPECT_EQ(Gespeichert("MIDI", "MetronomVolume"), "40");
}

// Channel 0 of the MIDI input listens to every channel and says so.
TEST_F(ParameterTest, MidiInputChannelZeroShowsAll) {
  Bauen();
  EXPECT_EQ(P::Slider[P::SLID_IN_KANAL]->Value(), 0);  // the shipped setting
  EXPECT_EQ(P::SliderAnzeige[P::SLID_IN_KANAL]->Text(), "{{All}}");
  Melde(P::Slider[P::SLID_IN_KANAL], 10);
  EXPECT_EQ(Gespeichert("MIDI", "MidiInKanal"), "10");
  EXPECT_EQ(P::SliderAnzeige[P::SLID_IN_KANAL]->Text(), "10");
  Melde(P::Slider[P::SLID_IN_KANAL], 0);
  EXPECT_EQ(Gespeichert("MIDI", "MidiInKanal"), "0");
  EXPECT_EQ(P::SliderAnzeige[P::SLID_IN_KANAL]->Text(), "{{All}}");
}

// A device plugged in while the program runs shows the next time the dialog opens: the MIDI
// choices come alive, the ports and the capture device are listed.
TEST_F(ParameterTest, DeviceListsAreFilledAgainEachTimeTheDialogOpens) {
  FakeAudioCapture mikro;
  aufnahme_.Install(&mikro);
  Bauen();
  P::Show();
  EXPECT_FALSE(P::Button[P::BUT_IN_MIDI]->Enabled());
  EXPECT_EQ(P::Combo[P::COMB_AUDIO_IN]->Items(), std::vector<std::string>{"System default"});
  P::Geschlossen();

  MidiLoopback bus({"Pad"});
  MidiDriverGuard treiber(&bus);
  mikro.geraete = {"USB Headset"};
  P::Show();
  EXPECT_TRUE(P::Button[P::BUT_IN_MIDI]->Enabled());
  EXPECT_TRUE(P::Button[P::BUT_OUT_MIDI]->Enabled());
  EXPECT_EQ(P::Combo[P::COMB_MIDI_IN]->Items(), std::vector<std::string>{"Pad"});
  EXPECT_TRUE(P::Combo[P::COMB_MIDI_IN]->Enabled());
  EXPECT_EQ(P::Combo[P::COMB_AUDIO_IN]->Items(), (std::vector<std::string>{"System default", "USB Headset"}));
  P::Geschlossen();
  MIDI::Close();
}

// Three presses come back round, each written at once.
TEST_F(ParameterTest, TheLanguageButtonGoesRoundTheThreeLanguages) {
  Bauen();
  AktSprache = 1;
  for (int erwartet : {2, 0, 1}) {
    Klick(P::BUT_SPRACHE);
    EXPECT_EQ(AktSprache, erwartet);
    EXPECT_EQ(Gespeichert("Allgemein", "Sprache"), std::to_string(erwartet));
  }
  // A hand-edited language outside the three comes back among them.
  AktSprache = 7;
  Klick(P::BUT_SPRACHE);
  EXPECT_EQ(AktSprache, 2);
}

TEST_F(ParameterTest, TestButtonsScheduleTheirSequences) {
  Bauen();
  Klick(P::BUT_WIE_KLN);  // MIDI notes; the samples play 22 and 21 instead
  Klick(P::BUT_TESTMETRO);
  ASSERT_EQ(SoundListe.size(), 4u);
  EXPECT_EQ(SoundListe.front().Ton, 22);
  EXPECT_EQ(SoundListe.back().Zeit, 1800);
  EXPECT_EQ(Wiedergabe, 1);
  TickeBis(clock_.ms + 2000);
  EXPECT_EQ(audio_.gespielt.size(), 4u);

  Klick(P::BUT_TESTTON);
  ASSERT_EQ(SoundListe.size(), 5u);
  EXPECT_EQ(SoundListe.front().Ton, 60);
  EXPECT_EQ(SoundListe.back().Zeit, 800);
}

TEST_F(ParameterTest, ToolbarChoosesThePageAndTheInputPageStartsItsTest) {
  Bauen();
  Seite(P::PAN_MIDI_IN);
  EXPECT_FALSE(P::Panel[P::PAN_ALLG]->Visible());
  EXPECT_TRUE(P::Panel[P::PAN_MIDI_IN]->Visible());
  EXPECT_EQ(MidiTestAn, 1);
  EXPECT_EQ(MidiTestStatus, 0);
  EXPECT_EQ(I(P::Panel[P::PAN_AMPEL])->Picture(), kAmpelBild);
  Seite(P::PAN_MIDI_OUT);
  EXPECT_TRUE(P::Panel[P::PAN_MIDI_OUT]->Visible());
  EXPECT_FALSE(P::Panel[P::PAN_MIDI_IN]->Visible());
  EXPECT_EQ(MidiTestAn, 0);
  // A blank item shows no page at all.
  Seite(5);
  for (int seite : {P::PAN_ALLG, P::PAN_MIDI_IN, P::PAN_MIDI_OUT}) EXPECT_FALSE(P::Panel[seite]->Visible());
  // The group boxes inside the pages stay as they were.
  EXPECT_TRUE(P::Panel[P::PAN_AMPEL]->Visible());
}

TEST_F(ParameterTest, TheMainWindowOpensTheDialogWhichGetsTheEventsUntilOk) {
  Bauen();
  TMyApp app;
  app.Create("Tappwerk");
  EXPECT_TRUE(Mdi::Werkzeug[Mdi::TOOL_PARA]->Enabled());
  EXPECT_TRUE(Mdi::Menu[Mdi::MENU_PARA]->Enabled());
  MeldeEreignis({EreignisArt::kMenueAktion, Mdi::Menu[Mdi::MENU_PARA], Mdi::MENU_PARA, 0, 0});
  EXPECT_TRUE(ParameterFenster->Visible());
  EXPECT_FALSE(Mdi::Fenster->Enabled());
  EXPECT_EQ(AktivesFenster(), ParameterFenster);
  // Routed by the active window: the dialog hears its own buttons.
  P::Button[P::BUT_MODERN]->SetPressed(true);
  MeldeEreignis({EreignisArt::kGadgetAktion, P::Button[P::BUT_MODERN], 1, 0, 0});
  EXPECT_EQ(Gespeichert("MIDI", "ZaehlArt"), "1");
  MeldeEreignis({EreignisArt::kGadgetAktion, P::Button[P::BUT_OK], 0, 0, 0});
  EXPECT_FALSE(ParameterFenster->Visible());
  EXPECT_TRUE(Mdi::Fenster->Enabled());

  // The toolbar's gear does the same; the close box cancels.
  MeldeEreignis({EreignisArt::kGadgetAktion, Mdi::ToolBar, Mdi::TOOL_PARA, 0, 0});
  EXPECT_TRUE(ParameterFenster->Visible());
  EXPECT_FALSE(Mdi::Fenster->Enabled());
  MeldeEreignis({EreignisArt::kFensterZu, ParameterFenster, 0, 0, 0});
  EXPECT_FALSE(ParameterFenster->Visible());
  EXPECT_TRUE(Mdi::Fenster->Enabled());
}

TEST_F(ParameterTest, AnAudioDriverThatDoesNotOpenGivesWayToThePreviousOne) {
  Setze("MIDI", "AudioOutDevice", "alsa");
  LadeKlaenge();
  Bauen();
  audio_.kaputt = {"pulseaudio"};
  Melde(P::Combo[P::COMB_AUDIO_OUT], 1);
  EXPECT_EQ(Gespeichert("MIDI", "AudioOutDevice"), "alsa");
  EXPECT_EQ(P::Combo[P::COMB_AUDIO_OUT]->Selection(), 2);
  // The chosen one was tried, then the previous one opened again.
  ASSERT_GE(audio_.gewaehlt.size(), 2u);
  EXPECT_EQ(audio_.gewaehlt[audio_.gewaehlt.size() - 2], "pulseaudio");
  EXPECT_EQ(audio_.gewaehlt.back(), "alsa");
  EXPECT_TRUE(audio_.IsOpen());
  EXPECT_NE(StatusText().find("pulseaudio"), std::string::npos) << StatusText();
}

// The capture devices the audio layer offers, the stored one chosen; a choice is written and
// a running microphone moves over to it, or, when that fails, goes off and says why.
TEST_F(ParameterTest, CaptureDevicesAreOfferedAndARunningMicrophoneFollowsTheChoice) {
  FakeAudioCapture mikro;
  mikro.geraete = {"Eingebautes Mikrofon", "USB Headset"};
  aufnahme_.Install(&mikro);
  Setze("MIDI", "AudioInDevice", "USB Headset");
  Bauen();
  EXPECT_EQ(P::Combo[P::COMB_AUDIO_IN]->Items(),
            (std::vector<std::string>{"System default", "Eingebautes Mikrofon", "USB Headset"}));
  EXPECT_EQ(P::Combo[P::COMB_AUDIO_IN]->Text(), "USB Headset");

  ASSERT_EQ(AudioEingangOeffnen(), 1);
  EXPECT_EQ(mikro.geoeffnet, "USB Headset");
  MikrofonAn = 1;
  AudioAufnahmeStarten();
  Melde(P::Combo[P::COMB_AUDIO_IN], 1);
  EXPECT_EQ(Gespeichert("MIDI", "AudioInDevice"), "Eingebautes Mikrofon");
  EXPECT_EQ(mikro.geoeffnet, "Eingebautes Mikrofon");
  EXPECT_TRUE(mikro.running);
  EXPECT_EQ(MikrofonAn, 1);

  mikro.fehler = AufnahmeFehler::KeinAufnahmeGeraet;
  Melde(P::Combo[P::COMB_AUDIO_IN], 2);
  EXPECT_EQ(MikrofonAn, 0);
  EXPECT_FALSE(mikro.open);
  EXPECT_EQ(StatusText(), "No access to the OpenAL capture device!");
}

// With a JACK server (scripts/test starts one): the ports of a second client are listed,
// choosing one opens it, a port gone meanwhile leaves the previous choice, and the light
// follows what arrives on the input page.
class ParameterMidiTest : public ParameterTest {
 protected:
  void SetUp() override {
    ParameterTest::SetUp();
    systeme_.Set({MidiSystem::Jack});
    MIDI::StartUp();
    if (MIDI::InZustand() == 0) GTEST_SKIP() << "no JACK server (" << MIDI::LetzterFehler() << ")";
    MIDI::Close();
    name_ = "tw-para-" + std::to_string(::getpid());
    instrument_ = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, name_);
    instrument_->openVirtualPort("loop-out");
    synth_ = std::make_unique<RtMidiIn>(RtMidi::UNIX_JACK, name_ + "-synth");
    synth_->openVirtualPort("loop-in");
  }

  // Sends the message until the light's state is `status` (JACK makes a new connection
  // live a few cycles later), ticking the program meanwhile.
  bool SendeBis(std::vector<unsigned char> bytes, int status, int versuche = 200) {
    for (int versuch = 0; versuch < versuche; ++versuch) {
      instrument_->sendMessage(&bytes);
      for (int i = 0; i < 5; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        TickeBis(clock_.ms + 12);
      }
      if (MidiTestStatus == status) return true;
    }
    return false;
  }

  std::string name_;
  std::unique_ptr<RtMidiOut> instrument_;
  std::unique_ptr<RtMidiIn> synth_;
};

TEST_F(ParameterMidiTest, TheLightTurnsYellowForAnyMessageAndGreenOnlyForANoteOn) {
  Setze("MIDI", "SignalIn", "1");
  Setze("MIDI", "MidiInDevice", name_ + ":loop-out");
  Bauen();
  InstalliereTimerTakt();
  const std::vector<std::string> eingaenge = P::Combo[P::COMB_MIDI_IN]->Items();
  ASSERT_NE(std::find(eingaenge.begin(), eingaenge.end(), name_ + ":loop-out"), eingaenge.end());
  EXPECT_EQ(P::Combo[P::COMB_MIDI_IN]->Text(), name_ + ":loop-out");
  EXPECT_TRUE(P::Button[P::BUT_IN_MIDI]->Pressed());
  P::Show();
  ASSERT_EQ(AktivesFenster(), ParameterFenster);
  Seite(P::PAN_MIDI_IN);

  // Outside a run the input page polls the port itself; a controller means contact.
  ASSERT_TRUE(SendeBis({0xB0, 7, 100}, 1)) << "the JACK connection never carried a message";
  EXPECT_EQ(I(P::Panel[P::PAN_AMPEL])->Picture(), kAmpelBild + 1);
  // Once the connection carries messages they arrive within a few polls.
  SendeBis({0x80, 60, 0}, 2, 10);
  EXPECT_EQ(MidiTestStatus, 1);  // a note-off is no note
  ASSERT_TRUE(SendeBis({0x90, 60, 100}, 2));
  EXPECT_EQ(I(P::Panel[P::PAN_AMPEL])->Picture(), kAmpelBild + 2);
  SendeBis({0x80, 60, 0}, 1, 10);
  EXPECT_EQ(MidiTestStatus, 2);      // green stays
  EXPECT_TRUE(SchussListe.empty());  // the dialog took them, not the taps
  // Choosing the page again starts over.
  Seite(P::PAN_ALLG);
  EXPECT_EQ(MIDI::IsAnyMessage(), 0);
  Seite(P::PAN_MIDI_IN);
  EXPECT_EQ(MidiTestStatus, 0);
  EXPECT_EQ(I(P::Panel[P::PAN_AMPEL])->Picture(), kAmpelBild);
}

TEST_F(ParameterMidiTest, AChosenPortOpensAndAPortGoneLeavesThePreviousChoice) {
  Setze("MIDI", "MidiOutDevice", "");
  Bauen();
  const std::vector<std::string> ausgaenge = P::Combo[P::COMB_MIDI_OUT]->Items();
  const auto it = std::find(ausgaenge.begin(), ausgaenge.end(), name_ + "-synth:loop-in");
  ASSERT_NE(it, ausgaenge.end());
  EXPECT_TRUE(P::Button[P::BUT_OUT_MIDI]->Enabled());
  Melde(P::Combo[P::COMB_MIDI_OUT], static_cast<int>(it - ausgaenge.begin()));
  EXPECT_EQ(Gespeichert("MIDI", "MidiOutDevice"), name_ + "-synth:loop-in");
  EXPECT_EQ(MIDI::OutZustand(), 3);
  EXPECT_EQ(MIDI::OutPortName(), name_ + "-synth:loop-in");

  // The instrument's port is listed but goes away before it is chosen.
  const std::vector<std::string> eingaenge = P::Combo[P::COMB_MIDI_IN]->Items();
  const auto weg = std::find(eingaenge.begin(), eingaenge.end(), name_ + ":loop-out");
  ASSERT_NE(weg, eingaenge.end());
  Setze("MIDI", "MidiInDevice", "vorher");
  instrument_.reset();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  Melde(P::Combo[P::COMB_MIDI_IN], static_cast<int>(weg - eingaenge.begin()));
  EXPECT_EQ(Gespeichert("MIDI", "MidiInDevice"), "vorher");
  EXPECT_EQ(P::Combo[P::COMB_MIDI_IN]->Selection(), -1);
  EXPECT_NE(StatusText().find(name_ + ":loop-out"), std::string::npos) << StatusText();
}

}  // namespace
