/*
 * Makes a sound from its description: each note of a track is played by each voice of the
 * instrument and added to one recording, which is then finished as a whole. The finishing order
 * matters: the room's sound must be there before the loop is closed or the tail trimmed, and
 * loudness is set on the final result. One random stream runs through all tracks, so a change to
 * an early note can alter the random draws of later ones.
 */
#include "bake/sound/Studio.h"

#include "bake/sound/Mastering.h"
#include "bake/sound/Score.h"
#include "bake/sound/Voice.h"

namespace bake::sound {
namespace {

using engine::JsonView;

// With this tempo, the default, a beat is a second.
constexpr float SecondsPerMinute = 60;
constexpr float UsualLoudness = -14;

void Mix(Recording& recording, const Signal& signal, size_t start, const Note& note) {
  // Left and right together keep the same power wherever the note stands.
  const float angle = (std::clamp(note.pan, -1.f, 1.f) + 1) * engine::Pi / 4;
  // A single channel ignores the pan. In stereo, a note in the middle has a gain of about 0.707 on
  // each side.
  const engine::Vec2 gains =
      recording.size() == 1 ? engine::Vec2(1) : engine::Vec2(std::cos(angle), std::sin(angle));
  for (int side = 0; Signal & channel : recording) {
    const float gain = note.level * gains[side++];
    // The recording grows with silence to fit the note and never shrinks, so notes may come in any
    // order of time.
    channel.resize(std::max(channel.size(), start + signal.size()));
    for (size_t i = 0; i < signal.size(); ++i) channel[start + i] += gain * signal[i];
  }
}

std::vector<Voice> ReadInstrument(const JsonView& json, const JsonView& instruments) {
  std::vector<Voice> voices;
  // An instrument is either a name to look up or a list of voices written in place.
  for (const JsonView& voice :
       (json.IsString() ? instruments[json.As<std::string>()] : json).Elements()) {
    voices.emplace_back(voice);
  }
  return voices;
}

}  // namespace

Recording Record(const JsonView& sound, const JsonView& instruments) {
  sound.AllowOnly({"tempo", "bar", "loop", "stereo", "loudness", "room", "phrases", "tracks"});
  const double beat = SecondsPerMinute / sound.Get("tempo", SecondsPerMinute);
  Recording recording(sound.Get("stereo", false) ? 2 : 1);
  // The fixed seed makes the same description give the same sound at each bake.
  engine::RandomStream random(1);
  for (const JsonView& track : sound["tracks"].Elements()) {
    const std::vector<Voice> voices = ReadInstrument(track["instrument"], instruments);
    for (const Note& note : ReadScore(track, sound, random)) {
      for (const Voice& voice : voices) {
        Mix(recording, voice.Play(note.semitones, static_cast<float>(note.length * beat), random),
            ToSamples(note.start * beat), note);
      }
    }
  }
  if (Peak(recording) == 0) sound.Fail("nothing can be heard");

  if (sound.Has("room")) {
    const auto room = sound.Get<engine::Vec2>("room");
    AddRoom(recording, room.x, room.y);
  }
  RemoveRumble(recording);
  if (sound.Has("loop")) {
    // The loop is given in beats: 8 beats at a tempo of 120 last 4 seconds, or 176400 samples.
    const size_t length = ToSamples(sound.Get<float>("loop") * beat);
    if (length == 0) sound.Fail("a loop needs a length");
    CloseLoop(recording, length);
  } else {
    TrimTail(recording);
  }
  SetLoudness(recording, UsualLoudness + sound.Get("loudness", 0.f));
  return recording;
}

}  // namespace bake::sound
