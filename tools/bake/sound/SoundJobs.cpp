#include "bake/sound/SoundJobs.h"

#include "bake/core/Bakery.h"
#include "bake/sound/SoundFiles.h"
#include "bake/sound/Studio.h"
#include "engine/base/Files.h"

namespace bake {
namespace {

const std::filesystem::path Folder = "art/sounds";
constexpr std::string_view InstrumentsFile = "instruments.json";

void BakeSounds(Job& job, const std::filesystem::path& file) {
  const engine::JsonView instruments = job.ReadJson(Folder / InstrumentsFile);
  for (const auto& [name, description] : job.ReadJson(Folder / file).Members()) {
    sound::Recording recording = sound::Record(description, instruments);
    // Vorbis cannot begin a clip exactly on its first sample, so one that opens with its attack
    // would open with a step. Three milliseconds of silence let it rise from nothing. A loop keeps
    // its length, since its start follows its end.
    constexpr size_t LeadIn = 128;
    if (!description.Has("loop")) {
      for (sound::Signal& channel : recording) channel.insert(channel.begin(), LeadIn, 0.f);
    }
    job.Write("Audio/" + name + ".ogg", sound::EncodeOgg(recording));
  }
}

}  // namespace

void AddSoundJobs(Bakery& bakery) {
  for (const std::filesystem::path file : engine::ListFiles(bakery.Sources() / Folder)) {
    if (file == InstrumentsFile) continue;
    bakery.Add("sounds/" + file.stem().string(), {"sound"},
               [file](Job& job) { BakeSounds(job, file); });
  }
}

}  // namespace bake
