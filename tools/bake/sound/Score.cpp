/*
 * Turns a track's JSON into a flat list of notes timed in beats. The notes come from written text,
 * whose reader carries a running beat and the latest length from word to word, or from a random
 * scatter. They are then repeated, shifted and scaled by the track's settings, and varied last.
 * Scatter and variation draw from the caller's random stream, so the order of the steps decides
 * the result.
 */
#include "bake/sound/Score.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace bake::sound {
namespace {

using engine::JsonView;
using engine::RandomStream;
using engine::Vec2;

// Walks through notes as they are written: "G4:1 B4:.5 D5*.6 r C4+E4:2 | $phrase".
class NoteReader {
 public:
  NoteReader(const JsonView& sound, float strum) : _sound(sound), _strum(strum) {}

  void Read(const JsonView& text, int depth = 0) {
    constexpr int DeepestQuote = 8;
    // The track's own text has depth 0, so quotes may nest eight deep. Without a limit, a phrase
    // that quotes itself would recurse without end.
    if (depth > DeepestQuote) text.Fail("the phrase quotes itself");
    if (text.IsArray()) {
      for (const JsonView& line : text.Elements()) Read(line, depth);
      return;
    }
    for (const std::string& word : engine::Split(text.As<std::string>(), ' ')) {
      if (word == "|") {
        CheckBarLine(text);
      } else if (word.starts_with('$')) {
        // The phrase goes on from the current beat and length, and leaves its own behind for the
        // words that follow.
        Read(_sound["phrases"][word.substr(1)], depth + 1);
      } else if (!word.empty()) {
        ReadChord(word, text);
      }
    }
  }

  std::vector<Note> notes;

 private:
  static float Number(std::string_view digits, const JsonView& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    if (error != std::errc() || end != digits.end()) {
      text.Fail(fmt::format("\"{}\" is not a number", digits));
    }
    return value;
  }

  static float Semitones(std::string_view name, const JsonView& text) {
    // A letter's place is its distance in semitones from C; the dots hold the places of the black
    // keys. A4 gives 4 * 12 + 9 - 57 = 0, and Bb3 gives 3 * 12 + 11 - 1 - 57 = -11.
    constexpr std::string_view Octave = "C.D.EF.G.A.B";
    constexpr float SemitonesToA4 = 57;
    if (name == "x") return 0;
    const size_t step = name.size() < 2 ? Octave.npos : Octave.find(name[0]);
    if (step == Octave.npos) text.Fail(fmt::format("\"{}\" is not a note", name));
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    return Number(name.substr(accidental ? 2 : 1), text) * Octave.size() +
           static_cast<float>(static_cast<int>(step) + accidental) - SemitonesToA4;
  }

  void CheckBarLine(const JsonView& text) const {
    constexpr float Tolerance = 0.01f;
    // The remainder is the signed distance to the nearest bar line, so rounding may err to either
    // side. With bars of 4, beat 7.995 gives -0.005 and passes, while 7.5 fails.
    if (std::abs(std::remainder(_beat, _sound.Get<float>("bar"))) > Tolerance) {
      text.Fail(fmt::format("a bar line falls at beat {}", _beat));
    }
  }

  void ReadChord(std::string_view word, const JsonView& text) {
    const auto levelled = engine::Split(word, '*');
    const auto timed = engine::Split(levelled[0], ':');
    const float level = levelled.size() > 1 ? Number(levelled[1], text) : 1;
    // A length lasts until another is written, but a level holds for its own word: in "G4:2 B4*.5
    // D5" all three last 2 beats and B4 alone is softer.
    if (timed.size() > 1) _length = Number(timed[1], text);
    if (_length <= 0) text.Fail("a note needs a length");
    if (timed[0] != "r") {
      float start = _beat;
      for (const std::string& name : engine::Split(timed[0], '+')) {
        notes.push_back({start, _length, Semitones(name, text), level});
        // The strum delays the later names of a chord but not the next word, since the beat moves
        // on by the length alone.
        start += _strum;
      }
    }
    _beat += _length;
  }

  const JsonView& _sound;
  float _strum;
  float _beat = 0;
  float _length = 1;
};

// Notes strewn over a stretch of time, one to each equal share of it.
std::vector<Note> Scatter(const JsonView& json, RandomStream& random) {
  json.AllowOnly({"count", "over", "length"});
  const int count = json.Get<int>("count");
  // With 4 notes over 8 beats a share is 2, so the second note starts somewhere from 2 to 4.
  const float share = json.Get<float>("over") / static_cast<float>(count);
  const Vec2 length = json.Get<Vec2>("length");
  if (length.x <= 0) json.Fail("a note needs a length");
  std::vector<Note> notes;
  for (int i = 0; i < count; ++i) {
    notes.push_back(
        {(static_cast<float>(i) + random.Value()) * share, random.Range(length.x, length.y)});
  }
  return notes;
}

void Vary(std::vector<Note>& notes, const JsonView& json, RandomStream& random) {
  json.AllowOnly({"time", "pitch", "level", "pan"});
  const auto either = [&](std::string_view key) {
    // A number is drawn even for an absent key, so adding one kind of variation leaves the draws
    // of the others as they were.
    return json.Get(key, 0.f) * random.Range(-1.f, 1.f);
  };
  for (Note& note : notes) {
    note.start += either("time");
    note.semitones += either("pitch");
    note.level *= 1 + either("level");
    note.pan += either("pan");
  }
}

}  // namespace

std::vector<Note> ReadScore(const JsonView& track, const JsonView& sound, RandomStream& random) {
  track.AllowOnly({"instrument", "notes", "scatter", "at", "repeat", "every", "transpose", "rise",
                   "level", "pan", "hold", "strum", "vary"});
  NoteReader reader(sound, track.Get("strum", 0.f));
  if (!track.Has("scatter")) reader.Read(track["notes"]);
  const auto written = track.Has("scatter") ? Scatter(track["scatter"], random) : reader.notes;

  const int rounds = track.Get("repeat", 1);
  const float period = rounds > 1 ? track.Get<float>("every") : 0;
  std::vector<Note> notes;
  for (int i = 0; i < rounds; ++i) {
    const auto round = static_cast<float>(i);
    for (Note note : written) {
      note.start += track.Get("at", 0.f) + round * period;
      note.length *= track.Get("hold", 1.f);
      note.semitones += track.Get("transpose", 0.f) + round * track.Get("rise", 0.f);
      note.level *= track.Get("level", 1.f);
      note.pan = track.Get("pan", 0.f);
      notes.push_back(note);
    }
  }
  // This comes after the repeats so that the rounds differ from one another.
  if (track.Has("vary")) Vary(notes, track["vary"], random);
  return notes;
}

}  // namespace bake::sound
