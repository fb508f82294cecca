// SPDX-License-Identifier: GPL-3.0-or-later
// Building the bar library: rhythms combined from each topic's cells by a fixed-seed choice,
// checked for clean notation, given a tune, sorted easy to hard and written by SaveTyp.
#include "library.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "bars/save_typ.h"
#include "bars/takt_zustand.h"
#include "melody.h"

namespace barlib {

namespace {

// Hashes the text with 32-bit FNV-1a, so a topic id gives the same seed on every run and every
// machine, and with it the same library.
uint32_t Seed(const std::string& text) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

// The positions no event may run across: the topic's own barriers, plus half of Laenge() when the
// topic is a double bar.
std::vector<int> Barriers(const Topic& t) {
  std::vector<int> b = t.barriers;
  if (t.doppel) b.push_back(t.Laenge() / 2);
  return b;
}

// Strict on both sides, so an event that starts or ends exactly on a barrier passes: with barrier
// 72, the span 48..96 crosses, but 72..96 and 48..72 do not.
bool CrossesBarrier(int from, int to, const std::vector<int>& barriers) {
  for (int b : barriers) {
    if (from < b && b < to) return true;
  }
  return false;
}

// Combines cells from the start of the bar to its end. False when it ran into a dead end.
bool Fill(const Topic& t, const std::vector<Cell>& cells, const std::vector<Rhythm>& parsed, Dice& dice,
          Rhythm& out, int& focus) {
  out.clear();
  focus = 0;
  const int laenge = t.Laenge();
  const std::vector<int> barriers = Barriers(t);
  // Weights are worked out again at every position. A cell gets zero when it would run past the
  // bar end, when it does not start on a multiple of its align (the beat when align is 0), when it
  // crosses a barrier, or when it opens with a tie and there is nothing sounding before it.
  // Example: a "2" cell aligned to 48 gets weight 0 at position 24.
  std::vector<int> weights(cells.size());
  int pos = 0;
  while (pos < laenge) {
    for (size_t k = 0; k < cells.size(); ++k) {
      weights[k] = 0;
      const int span = Span(parsed[k]);
      const int align = cells[k].align ? cells[k].align : t.Beat();
      if (pos + span > laenge || pos % align != 0 || CrossesBarrier(pos, pos + span, barriers)) continue;
      if (parsed[k].front().tie && (out.empty() || out.back().rest)) continue;
      weights[k] = cells[k].weight;
    }
    // Weighted returns -1 when every weight is zero, which is the dead end; TopicRhythms then
    // simply draws again.
    const int pick = dice.Weighted(weights);
    if (pick < 0) return false;
    out.insert(out.end(), parsed[pick].begin(), parsed[pick].end());
    // Counts the focus cells that went into the bar, for the minFocus and maxFocus check in
    // TopicRhythms.
    focus += cells[pick].focus ? 1 : 0;
    pos += Span(parsed[pick]);
  }
  return true;
}

// Parsed once per topic, so Fill's inner loop only reads spans and not text; index k matches
// cells[k].
std::vector<Rhythm> Parsed(const std::vector<Cell>& cells) {
  std::vector<Rhythm> parsed;
  for (const Cell& c : cells) parsed.push_back(ParseRhythm(c.text));
  return parsed;
}

// Notation a teacher would accept: no tie at the start or after a rest, no two equal
// rests that belong written as one, no long runs of rests, enough notes to tap.
bool RhythmOk(const Rhythm& r, int laenge, int minNotes, const std::vector<int>& barriers) {
  // The rhythm must fill exactly laenge ticks and may not open with a tie.
  if (r.empty() || Span(r) != laenge || r.front().tie) return false;
  int notes = 0, restRun = 0, pos = 0;
  for (size_t i = 0; i < r.size(); ++i) {
    const Event& e = r[i];
    if (CrossesBarrier(pos, pos + e.lang, barriers)) return false;
    if (e.tie && (i == 0 || r[i - 1].rest)) return false;
    if (e.rest) {
      // restRun counts rests in a row and resets on any note, so three rests in a row fail.
      if (++restRun >= 3) return false;
      // Two equal rests side by side fail when together they form one aligned value no longer than
      // a half (48). For r8 r8 starting at 24: start is 24, 24 % 24 == 0, so it fails and must be
      // written as r4. Starting at 12, it passes.
      if (i > 0 && r[i - 1].rest && r[i - 1].lang == e.lang) {
        const int start = pos - e.lang;
        if (start % (2 * e.lang) == 0 && 2 * e.lang <= 48) return false;
      }
    } else {
      restRun = 0;
      // Tied continuations are not struck, so they do not count toward minNotes.
      if (!e.tie) ++notes;
    }
    pos += e.lang;
  }
  return notes >= minNotes;
}

// The tick positions where a new note is struck; rests and tied continuations are left out.
std::set<int> Onsets(const Rhythm& r) {
  std::set<int> onsets;
  int pos = 0;
  for (const Event& e : r) {
    if (!e.rest && !e.tie) onsets.insert(pos);
    pos += e.lang;
  }
  return onsets;
}

// Prefix for the keys in `used`, so equal rhythms in different metres are counted apart.
std::string MetreText(const Topic& t) {
  return std::to_string(t.nenner) + "|" + std::to_string(t.doppel) + "|" + std::to_string(t.zaehler);
}

// One bar's rhythm pair; lower stays empty for a topic with one system.
struct Candidate {
  Rhythm upper, lower;
};

// The rhythms of a topic: its written-out idioms first, then combinations of its cells.
std::vector<Candidate> TopicRhythms(const Topic& t, std::map<std::string, int>& used, bool strict = true) {
  std::vector<Candidate> found;
  const std::vector<int> barriers = Barriers(t);
  // The `used` map comes from BuildLibrary and is shared by every topic. Once a key has been taken
  // t.variants times it is refused, so the same rhythm pair in the same metre appears at most that
  // often in the whole library.
  auto take = [&](const Rhythm& up, const Rhythm& lo) {
    const std::string key = MetreText(t) + " " + RhythmText(up) + " / " + RhythmText(lo);
    if (used[key] >= t.variants) return false;
    ++used[key];
    found.push_back({up, lo});
    return true;
  };
  // Idioms must pass the same notation rules as drawn bars, or the build stops with an error; an
  // idiom whose key is used up is skipped silently.
  for (const std::string& idiom : t.idioms) {
    const Rhythm up = ParseRhythm(idiom);
    if (!RhythmOk(up, t.Laenge(), t.minNotes, barriers))
      throw std::runtime_error("idiom \"" + idiom + "\" of " + t.id);
    take(up, {});
  }
  for (const auto& [u, l] : t.lowerIdioms) {
    const Rhythm up = ParseRhythm(u), lo = ParseRhythm(l);
    if (!RhythmOk(up, t.Laenge(), 1, barriers) || !RhythmOk(lo, t.Laenge(), 1, barriers)) {
      throw std::runtime_error("two-hand idiom \"" + u + " / " + l + "\" of " + t.id);
    }
    take(up, lo);
  }
  // Seeded by the topic id, so the draws are the same on each build and do not depend on the other
  // topics.
  Dice dice(Seed(t.id));
  const std::vector<Rhythm> upperCells = Parsed(t.cells), lowerCells = Parsed(t.lower);
  // Stops when the topic is exhausted: a long run of draws that found nothing new.
  for (int idle = 0; idle < 20000 && static_cast<int>(found.size()) < t.count; ++idle) {
    Rhythm up, lo;
    int focus = 0, ignored = 0;
    // A rejected draw still counts toward idle, and only a newly taken pair resets it. The loop
    // therefore ends after 20000 draws in a row that add nothing.
    if (!Fill(t, t.cells, upperCells, dice, up, focus)) continue;
    if (focus < t.minFocus || focus > t.maxFocus) continue;
    if (!RhythmOk(up, t.Laenge(), t.minNotes, barriers)) continue;
    if (t.ZweiSysteme()) {
      // The hands play their own rhythms: never the same onsets, never a silent hand.
      if (!Fill(t, t.lower, lowerCells, dice, lo, ignored)) continue;
      // A lower hand with the same onsets as the upper one would only double it.
      if (!RhythmOk(lo, t.Laenge(), 1, barriers) || Onsets(lo) == Onsets(up)) continue;
    }
    if (take(up, lo)) idle = 0;
  }
  // Non-strict mode serves Capacities, which only counts.
  if (strict && static_cast<int>(found.size()) < t.count) {
    throw std::runtime_error("topic " + t.id + " gives only " + std::to_string(found.size()) + " of " +
                             std::to_string(t.count) + " bars");
  }
  // Idioms sit first in `found`, so trimming to count drops drawn bars before any idiom.
  if (static_cast<int>(found.size()) > t.count) found.resize(t.count);
  return found;
}

// Only the lines starting with "Note=" make up the key. Two bars whose note lines match therefore
// collide, even when their other lines differ.
std::string NoteKey(const std::vector<std::string>& lines) {
  std::string key;
  for (const std::string& line : lines) {
    if (line.rfind("Note=", 0) == 0) key += line + ";";
  }
  return key;
}

// How hard a bar is to tap, as a teacher would rank it: every onset costs more the finer
// the subdivision it sits on, beats without an onset must be counted through, rests, ties
// and notes that sound across a beat cost extra. The program's weights break ties.
int Difficulty(const Topic& t, const Rhythm& upper, const Rhythm& lower) {
  const int beat = t.Beat();
  const int laenge = t.Laenge();
  std::set<int> onsets;
  int score = 0;
  for (const Rhythm* r : {&upper, &lower}) {
    int pos = 0;
    for (const Event& e : *r) {
      if (e.rest) {
        score += 4;
      } else if (e.tie) {
        score += 8;
      } else {
        onsets.insert(pos);
        // With a beat of 24 and nenner 4, "4 8 8 4 4" scores 2 at 0, 2 at 24, 6 at 36 (off the
        // beat but on an eighth), 2 at 48 and 2 at 72. Every beat has an onset, so the total is
        // 14.
        if (pos % beat == 0) {
          score += 2;
        } else if (pos % 12 == 0) {
          score += t.nenner == 8 ? 4 : 6;
        } else {
          score += 10;
        }
        const int nextBeat = (pos / beat + 1) * beat;
        // A note that starts off the beat and lasts past the next beat costs 8 more: in "8 4 8"
        // the quarter at 12 runs to 36, past the beat at 24.
        if (pos % beat != 0 && pos + e.lang > nextBeat) score += 8;
      }
      pos += e.lang;
    }
  }
  // Onsets of both hands share one set, so a beat counts as silent only when neither hand strikes
  // it.
  for (int b = 0; b < laenge; b += beat) {
    if (!onsets.count(b)) score += 3;
  }
  // Scaled by 1000, so the Gewicht globals added after it only decide between bars of equal score
  // while their sum stays under 1000.
  return score * 1000 + GewichtNoten + GewichtPausen + GewichtTriolen + GewichtSynkopen;
}

// Gives each candidate a tune (a new one when the notes would repeat another bar's),
// then sorts the topic easy to hard and spreads its tempo range over it.
std::vector<Bar> TopicBars(const Topic& t, std::map<std::string, int>& usedRhythms,
                           std::set<std::string>& usedNotes) {
  std::vector<Bar> bars;
  const std::vector<Candidate> rhythms = TopicRhythms(t, usedRhythms);
  for (size_t i = 0; i < rhythms.size(); ++i) {
    Bar bar;
    bar.topic = &t;
    bar.upper = rhythms[i].upper;
    bar.lower = rhythms[i].lower;
    // Up to 201 seeds are tried per bar. The seed mixes topic id, bar index and variant, so
    // neighbouring bars and retries draw different tunes.
    for (uint32_t variant = 0;; ++variant) {
      if (variant > 200) throw std::runtime_error("no new tune for a bar of " + t.id);
      const uint32_t seed = Seed(t.id) + static_cast<uint32_t>(i) * 7919u + variant * 104729u;
      bar.upperPitch = Melody(bar.upper, t.Laenge(), t.doppel == 1, seed);
      bar.lowerPitch = BassLine(bar.lower, t.Laenge(), t.doppel == 1, seed);
      // Written at tempoHi only to get the note lines for the uniqueness check; after sorting,
      // each bar is written again at its own tempo.
      bar.lines = WriteThroughSaveTyp(t, t.tempoHi, bar.upper, bar.upperPitch, bar.lower, bar.lowerPitch);
      // usedNotes is shared across topics, so a tune counts as new only when no earlier bar in the
      // library had the same note lines.
      if (usedNotes.insert(NoteKey(bar.lines)).second) break;
    }
    bar.difficulty = Difficulty(t, bar.upper, bar.lower);
    bars.push_back(bar);
  }
  // stable_sort keeps the draw order among bars of equal difficulty.
  std::stable_sort(bars.begin(), bars.end(),
                   [](const Bar& a, const Bar& b) { return a.difficulty < b.difficulty; });
  const int n = static_cast<int>(bars.size());
  for (int r = 0; r < n; ++r) {
    // Tempo falls in a straight line from tempoHi for the easiest bar to tempoLo for the hardest,
    // then rounds down to even. With 96..80 and 12 bars, rank 5 gets 96 - 16*5/11 = 89, written as
    // 88. max(1, n-1) keeps a lone bar from dividing by zero.
    int tempo = t.tempoHi - (t.tempoHi - t.tempoLo) * r / std::max(1, n - 1);
    tempo -= tempo % 2;
    Bar& bar = bars[r];
    bar.tempo = tempo;
    bar.lines = WriteThroughSaveTyp(t, tempo, bar.upper, bar.upperPitch, bar.lower, bar.lowerPitch);
  }
  return bars;
}

// Built once on the first call; its address stays valid for the adjustment bar's topic pointer.
const Topic& AdjustmentTopic() {
  static const Topic t = [] {
    Topic a;
    a.id = "justieren", a.title = "adjustment: eight quarters";
    a.nenner = 4, a.doppel = 1, a.zaehler = 8, a.raster = 24;
    return a;
  }();
  return t;
}

// Steps 0..5 as the letters C..A, '?' outside that range.
char PitchLetter(int p) { return p >= 0 && p <= 5 ? "CDEFGA"[p] : '?'; }

// One character per event, '-' for a rest, for the listing.
std::string Tune(const Rhythm& r, const std::vector<int>& pitches) {
  std::string text;
  for (size_t i = 0; i < r.size(); ++i) text += r[i].rest ? '-' : PitchLetter(pitches[i]);
  return text;
}

}  // namespace

std::vector<std::string> WriteThroughSaveTyp(const Topic& topic, int tempo, const Rhythm& upper,
                                             const std::vector<int>& upperPitch, const Rhythm& lower,
                                             const std::vector<int>& lowerPitch) {
  struct Item {
    int pos, system;
    Event e;
    int pitch;
  };
  // Events of both systems with their start ticks. They are sorted by position and, at an equal
  // position, system 1 before system 2.
  std::vector<Item> items;
  auto add = [&](const Rhythm& r, const std::vector<int>& pitches, int system) {
    int pos = 0;
    for (size_t i = 0; i < r.size(); ++i) {
      items.push_back({pos, system, r[i], pitches[i]});
      pos += r[i].lang;
    }
  };
  add(upper, upperPitch, 1);
  add(lower, lowerPitch, 2);
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return a.pos != b.pos ? a.pos < b.pos : a.system < b.system;
  });

  // The bar state is set from the topic and tempo before Reset and the AddZeile calls, which build
  // the header from it.
  MetrumNenner = topic.nenner;
  Doppeltakt = topic.doppel;
  MetrumZaehler = topic.zaehler;
  Raster = topic.raster;
  AktTempo = static_cast<float>(tempo);
  SaveTyp::Reset();
  for (const Item& it : items) {
    // Rests go in as type 2 and notes as type 1; the tie flag and system number pass through. A
    // false return stops the build.
    if (!SaveTyp::AddZeile(it.pos, it.e.rest ? 2 : 1, it.e.lang, it.pitch, it.e.tie ? 1 : 0, it.system)) {
      throw std::runtime_error("the bar buffer is full");
    }
  }
  SaveTyp::AddFooter();
  // The lines are copied out of TaktZeilen, so a later call can rebuild that buffer without
  // changing this result.
  return std::vector<std::string>(TaktZeilen, TaktZeilen + ZeilenAnzahl);
}

const Bar& Library::ByNumber(int n) const {
  // 999 maps to the adjustment bar, 1..500 to bars[n-1]; any other number throws.
  if (n == kAdjustmentBar) return adjustment;
  if (n < 1 || n > static_cast<int>(bars.size())) throw std::runtime_error("no bar " + std::to_string(n));
  return bars[n - 1];
}

// Bars keep library order, and each topic's block was sorted by difficulty, so the first pointer
// is the easiest.
std::vector<const Bar*> Library::OfTopic(const std::string& id) const {
  std::vector<const Bar*> out;
  for (const Bar& b : bars) {
    if (b.topic->id == id) out.push_back(&b);
  }
  if (out.empty()) throw std::runtime_error("no bars of topic " + id);
  return out;
}

Library BuildLibrary() {
  Library library;
  // Shared by all topics, so the variant limit and tune uniqueness apply across the whole library.
  std::map<std::string, int> usedRhythms;
  std::set<std::string> usedNotes;
  for (const Topic& t : Topics()) {
    for (Bar& bar : TopicBars(t, usedRhythms, usedNotes)) {
      // Numbers follow Topics() order and, within a topic, difficulty order, starting at 1.
      bar.number = static_cast<int>(library.bars.size()) + 1;
      library.bars.push_back(std::move(bar));
    }
  }
  if (static_cast<int>(library.bars.size()) != kLibraryBars) {
    throw std::runtime_error("the topics give " + std::to_string(library.bars.size()) + " bars, not " +
                             std::to_string(kLibraryBars));
  }
  // The adjustment run: eight even quarters on E at tempo 80, written as two 4/4 bars.
  Bar& a = library.adjustment;
  a.number = kAdjustmentBar;
  a.topic = &AdjustmentTopic();
  a.upper = ParseRhythm("4 4 4 4 4 4 4 4");
  // Pitch 2 is E among PitchLetter's steps C..A. This bar has no lower system and is not checked
  // against usedNotes.
  a.upperPitch.assign(8, 2);
  a.tempo = 80;
  a.lines = WriteThroughSaveTyp(*a.topic, a.tempo, a.upper, a.upperPitch, {}, {});
  return library;
}

std::string Capacities() {
  std::string text;
  int wanted = 0;
  for (const Topic& t : Topics()) {
    // A copy with count 400, its own fresh `used` map and strict off, so each topic is measured
    // alone. In BuildLibrary the shared map can leave a topic with fewer.
    Topic probe = t;
    probe.count = 400;
    std::map<std::string, int> used;
    const size_t n = TopicRhythms(probe, used, false).size();
    wanted += t.count;
    text += t.id + ": " + std::to_string(t.count) + " wanted, " + std::to_string(n) + " possible\n";
  }
  return text + "total wanted: " + std::to_string(wanted) + "\n";
}

// Bar 500 gives "Takt0000500.tkt" and bar 999 gives "Takt0000999.tkt"; the number is appended
// without padding.
std::string BarFileName(int number) { return "Takt0000" + std::to_string(number) + ".tkt"; }

std::string GesamtText(const Library& library) {
  std::string text;
  // Each section is the bar's file name in brackets, then its lines; the adjustment bar comes
  // last.
  auto section = [&](const Bar& bar) {
    text += "[" + BarFileName(bar.number) + "]\r\n";
    for (const std::string& line : bar.lines) text += line + "\r\n";
  };
  for (const Bar& bar : library.bars) section(bar);
  section(library.adjustment);
  return text;
}

std::string Listing(const Library& library) {
  std::string text;
  auto line = [&](const Bar& b) {
    const Topic& t = *b.topic;
    // A double bar gets "D" after the metre, as in "8/4D" for zaehler 8, nenner 4, doppel 1.
    std::string metre = std::to_string(t.zaehler) + "/" + std::to_string(t.nenner) + (t.doppel ? "D" : "");
    // The fourth bar line is shown with its first eight characters dropped.
    text += std::to_string(b.number) + "\t" + t.id + "\t" + metre + "\tt" + std::to_string(b.tempo) + "\t" +
            b.lines[3].substr(8) + "\t" + RhythmText(b.upper) + "  [" + Tune(b.upper, b.upperPitch) + "]";
    if (!b.lower.empty()) text += "  //  " + RhythmText(b.lower) + "  [" + Tune(b.lower, b.lowerPitch) + "]";
    text += "\n";
  };
  for (const Bar& b : library.bars) line(b);
  line(library.adjustment);
  return text;
}

}  // namespace barlib
