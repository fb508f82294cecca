// SPDX-License-Identifier: GPL-3.0-or-later
// The timed sound list: every click, melody note, drum hit and tap echo is an entry that
// fires when its time has passed, on the MIDI output or on the audio samples.
#pragma once

#include <cmath>
#include <cstdint>
#include <list>

#include "platform/audio_out.h"

// One scheduled sound. Plain record; the type-level functions work on SoundListe.
class SoundTyp {
 public:
  double Zeit = 0;  // due time in ms after StartZeit, to a fraction of a millisecond
  int Ton = 0;      // MIDI note; on channel 10 the General MIDI percussion key
  int Volume = 0;   // velocity 0..127; 0 = note-off or volume step
  int Kanal = 0;    // MIDI channel 1..16 (10 drums)
  int Lang = 0;     // sounding length in ms; 0 = no end event
  int Message = 0;  // 3 = the bar's last click: schedules the next bar; 1 = a bar's first click
  TChannel Channel = kKeinChannel;  // the audio channel this entry started or steps
  float Vol2 = 1.0f;                // channel volume set by a volume step
  double Takt = std::nan("");       // start of the bar it belongs to (ms after StartZeit), NaN: none
  bool Vorgebucht = false;          // its sample went to the output ahead of its time

  // Appends an entry. Kanal comes before Volume here, unlike the field order.
  static void AddSound(double Zeit, int Ton, int Kanal, int Volume, int Lang, int Message, TChannel Channel,
                       float Vol2);
  // Fires every due entry (Zeit + StartZeit < now), entries added meanwhile included, and
  // moves the practice cursor. A sample is handed to the audio output as far ahead of its
  // time as the output asks (LeadMs), with its exact due time; the rest of the entry still
  // waits for that time.
  static void CheckListe();
  // Performs the silent entries (note-offs, fade steps), silences the samples handed over
  // ahead of a time that now never comes, empties the list and sets StartZeit to now.
  static void ResetListe();

  // Performs this entry: MIDI or audio by SignalOut, with its note-off or fade, and the next
  // bar when it carries Message 3.
  void WorkOne();
  // The audio half of WorkOne: a volume step, or the entry's sample started on a new channel.
  void SpielKlang();
  // A sounding audio entry whose sample has not gone to the output yet.
  bool BrauchtVorlauf() const;

  // The sound of WorkOne without the Message 3 step (what a reset does with silent entries).
  void Klingen();
  // Drops the sounds due at `zeit` or later and the clicks that would carry the chain on from
  // there (even silent ones); note-offs and fade steps stay, so notes already played end as
  // they should. A dropped sample already handed to the output is silenced.
  static void StreicheAb(double zeit);
  // The last entry added belongs to the bar starting at `takt`: its sounds keep their spacing.
  static void ZumTakt(double takt);
};

// Pending entries in order of insertion (not sorted by time).
extern std::list<SoundTyp> SoundListe;
// The clock reading at the last ResetListe; every Zeit counts from here. A 64-bit value: the
// monotonic clock counts from boot and would overflow an int after 24 days.
extern int64_t StartZeit;
// The x of the practice cursor over the bar, moved by CheckListe, drawn with the hits.
extern int CursorX;

// The sample slot an entry plays: clicks, drums and the melody channel by their note,
// anything else slot 0. May lie outside 0..98 (that plays nothing).
int KlangSlot(int Kanal, int Ton);
