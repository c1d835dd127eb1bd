/*
 * Turns short pieces of notation into scores or recordings and checks the timing, the pitch and
 * the messages for mistakes. Play builds a one-track tune around an instrument and its notes and
 * records it; LevelAt then measures how strongly one frequency sounds in the result.
 */
#include <complex>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "bake/sound/Score.h"
#include "bake/sound/Studio.h"
#include "engine/base/ContentError.h"

using namespace bake::sound;
using engine::JsonView;
using testing::FieldsAre;

namespace {

// The phrase "again" quotes itself and matters only to notes that ask for it. The table of
// instruments is empty, so the instrument has to be written out in full.
Recording Play(std::string_view instrument, std::string_view notes) {
  const auto sound = fmt::format(
      R"({{"bar": 2, "phrases": {{"again": "$again"}}, "tracks": [{{"instrument": {}, "notes": "{}"}}]}})",
      instrument, notes);
  return Record(JsonView::Parse(sound, "tune.json"), JsonView::Parse("{}", "instruments.json"));
}

// Correlates the signal with one turning phase, a single term of a Fourier transform. The sum is
// not divided by the length, so compare levels within one signal only.
double LevelAt(const Signal& signal, double hz) {
  std::complex<double> sum;
  for (double i = 0; const double sample : signal) {
    sum += sample * std::polar(1.0, 2 * std::numbers::pi * hz * i++ / SampleRate);
  }
  return std::abs(sum);
}

TEST(SoundTest, NotesKeepTheirLengthAndFollowRestsChordsAndPhrases) {
  const auto sound = JsonView::Parse(R"({"bar": 2, "phrases": {"end": "C4+Bb4:2*0.5"},
    "track": {"at": 10, "notes": "A4:0.5 r F#5:1 | $end |"}})",
                                     "tune.json");
  engine::RandomStream random(1);
  // Fields begin with start, length and semitones from A4. The rest takes over the length 0.5, so
  // F#5 starts at 10 + 0.5 + 0.5 = 11, nine semitones up. The chord gives two notes at 12 with the
  // same length and the level 0.5.
  EXPECT_THAT(ReadScore(sound["track"], sound, random),
              testing::ElementsAre(FieldsAre(10, 0.5, 0, 1, 0), FieldsAre(11, 1, 9, 1, 0),
                                   FieldsAre(12, 2, -9, 0.5, 0), FieldsAre(12, 2, 1, 0.5, 0)));
}

TEST(SoundTest, AHighNoteIsInTuneAndItsOvertonesDoNotFoldBack) {
  constexpr double A7 = 3520;
  for (const char* voice :
       {R"([{"wave": "buzz"}])", R"([{"partials": [[1, 1, 0], [12, 1, 0]]}])"}) {
    const Signal signal = Play(voice, "A7:0.5").front();
    EXPECT_GT(LevelAt(signal, A7), 10 * LevelAt(signal, A7 + 10)) << voice;
    // The twelfth partial would be at 12 x 3520 = 42240 Hz. If it were sampled regardless, it
    // would fold back to SampleRate - 42240, the frequency measured here.
    EXPECT_GT(LevelAt(signal, A7), 300 * LevelAt(signal, SampleRate - 12 * A7)) << voice;
  }
}

TEST(SoundTest, AMistakeNamesItsFileAndWhatIsWrong) {
  const char* buzz = R"([{"wave": "buzz"}])";
  // Instrument, notes and a piece of the message. With bars of two beats, "A4:1.5 |" closes its
  // bar half a beat early.
  const std::vector<std::array<const char*, 3>> mistakes{
      {buzz, "H4", "not a note"},
      {buzz, "A4:long", "not a number"},
      {buzz, "A4:1.5 |", "bar line falls at beat 1.5"},
      {buzz, "$again", "quotes itself"},
      {buzz, "r", "nothing can be heard"},
      {R"([{"wave": "square"}])", "A4", "buzz or noise"},
      {R"([{"wave": "buzz", "bend": [[1, 0], [0, 1]]}])", "A4", "in order of time"}};
  for (const auto& mistake : mistakes) {
    EXPECT_THAT([&] { Play(mistake[0], mistake[1]); },
                testing::ThrowsMessage<engine::ContentError>(testing::AllOf(
                    testing::HasSubstr("tune.json"), testing::HasSubstr(mistake[2]))));
  }
}

}  // namespace
