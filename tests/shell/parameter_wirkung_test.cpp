// SPDX-License-Identifier: GPL-3.0-or-later
// What the settings dialog's choices do to the next run: the drums it begins with and the
// microphone as tap input.
#include <gtest/gtest.h>

#include <string>

#include "dispatch_fixture.h"
#include "practice/schuss_typ.h"
#include "practice/tempo_rampe.h"
#include "shell/parameter.h"
#include "sound/audio_input.h"
#include "support/fake_audio_capture.h"
#include "support/global_guards.h"

namespace {

using P = Parameter;

class ParameterWirkungTest : public DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    if (HasFatalFailure()) return;
    P::FormLoad(fabrik_);
    SetzeAudioAufnahme(&mikro_);
    lektion_ = SchreibeLektion("Wirkung.LSN",
                               {SchreibeTakt("Takt7352001.tkt", TaktText("4|0|4", 125, 0, VierViertel()))});
  }
  void TearDown() override {
    SetzeAudioAufnahme(nullptr);
    P::Abbauen();
    DispatchTest::TearDown();
  }

  // The user opens the dialog, clicks the control (a check box left as `an`) and OK.
  static void ImDialog(int knopf, bool an = true) {
    Menue(M::MENU_PARA);
    ASSERT_TRUE(ParameterFenster->Visible());
    P::Button[knopf]->SetPressed(an);
    Melde(EreignisArt::kGadgetAktion, P::Button[knopf], an ? 1 : 0);
    Melde(EreignisArt::kGadgetAktion, P::Button[P::BUT_OK]);
    ASSERT_FALSE(ParameterFenster->Visible());
  }

  void NaechsterLauf() {
    Werkzeug(M::TOOL_EXIT);
    dialog_.antworten.push_back(lektion_);
    Menue(M::MENU_OPEN);
    ASSERT_EQ(AktModus, 4);
    // The lesson's information read, the run waits for its start.
    Melde(EreignisArt::kFensterZu, InfoFenster::Fenster);
  }

  FakeAudioCapture mikro_;
  std::string lektion_;
};

TEST_F(ParameterWirkungTest, WithDrumsDecidesWhetherTheNextRunBeginsWithItsDrums) {
  for (bool an : {true, false, true}) {
    SCOPED_TRACE(an);
    ImDialog(P::BUT_MITSCHL, an);
    NaechsterLauf();
    EXPECT_EQ(DrumsAn, an ? 1 : 0);
    EXPECT_EQ(M::Werkzeug[M::TOOL_DRUM]->Pressed(), an);
  }
}

TEST_F(ParameterWirkungTest, AudioInMakesTheNextRunListenToTheMicrophone) {
  ImDialog(P::BUT_IN_AUDIO);
  EXPECT_EQ(MikrofonAn, 0);  // not before a run wants it
  NaechsterLauf();
  EXPECT_EQ(MikrofonAn, 1);
  EXPECT_TRUE(M::Menu[M::MENU_MIKRO]->Pressed());

  // The keyboard chosen again: the microphone goes off at once and stays off.
  ImDialog(P::BUT_IN_TASTE);
  EXPECT_EQ(MikrofonAn, 0);
  EXPECT_FALSE(M::Menu[M::MENU_MIKRO]->Pressed());
  NaechsterLauf();
  EXPECT_EQ(MikrofonAn, 0);

  // The menu entry is the same choice: the dialog shows it when it opens next.
  Menue(M::MENU_MIKRO);
  EXPECT_EQ(MikrofonAn, 1);
  Menue(M::MENU_PARA);
  EXPECT_TRUE(P::Button[P::BUT_IN_AUDIO]->Pressed());
  EXPECT_FALSE(P::Button[P::BUT_IN_TASTE]->Pressed());
}

// The practice controls of the general page: the moving-on rating, the accents and the
// tempo ramp, each read by the next run.
TEST_F(ParameterWirkungTest, MoveOnAccentsAndTheTempoRampReachTheNextRun) {
  Menue(M::MENU_PARA);
  struct Regler {
    int slider, wert;
  };
  for (const Regler& r :
       {Regler{P::SLID_WEITER, 90}, Regler{P::SLID_AKZENT, 60}, Regler{P::SLID_RAMPE_SCHRITT, 5},
        Regler{P::SLID_RAMPE_RUNDEN, 3}, Regler{P::SLID_RAMPE_ZIEL, 140}}) {
    Melde(EreignisArt::kGadgetAktion, P::Slider[r.slider], r.wert);
    EXPECT_EQ(P::SliderAnzeige[r.slider]->Text(), std::to_string(r.wert));
  }
  Melde(EreignisArt::kGadgetAktion, P::Button[P::BUT_OK]);
  EXPECT_EQ(IniClass::Lesen("", "Allgemein", "AkzentDynamik"), "60");
  EXPECT_EQ(IniClass::Lesen("", "Allgemein", "Rampe"), "5,3,140");

  NaechsterLauf();
  EXPECT_EQ(WeiterNachWert, 90);
  EXPECT_EQ(AktRampe.Schritt, 5);
  EXPECT_EQ(AktRampe.Runden, 3);
  EXPECT_EQ(AktRampe.Ziel, 140);

  // Step 0 is no ramp; the dialog shows what the settings hold when it opens again.
  Setze("Allgemein", "Rampe", "0,4,100");
  Menue(M::MENU_PARA);
  EXPECT_EQ(P::SliderAnzeige[P::SLID_RAMPE_RUNDEN]->Text(), "4");
  EXPECT_EQ(P::SliderAnzeige[P::SLID_WEITER]->Text(), "90");
  Melde(EreignisArt::kGadgetAktion, P::Button[P::BUT_OK]);
  NaechsterLauf();
  EXPECT_FALSE(AktRampe.Aktiv());
}

// A microphone that cannot be opened leaves the keyboard as input and says why.
TEST_F(ParameterWirkungTest, AMicrophoneThatDoesNotOpenLeavesTheKeyboard) {
  mikro_.fehler = AufnahmeFehler::KeinAufnahmeGeraet;
  ImDialog(P::BUT_IN_AUDIO);
  NaechsterLauf();
  EXPECT_EQ(MikrofonAn, 0);
  EXPECT_FALSE(M::Menu[M::MENU_MIKRO]->Pressed());
  EXPECT_FALSE(StatusText().empty());
}

}  // namespace
