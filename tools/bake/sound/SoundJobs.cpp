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
    const sound::Recording recording = sound::Record(description, instruments);
    if (description.Get("ogg", false)) {
      job.Write("Audio/" + name + ".ogg", sound::EncodeOgg(recording));
    } else {
      job.Write("Audio/" + name + ".wav", sound::EncodeWav(recording));
    }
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
