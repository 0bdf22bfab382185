/*
 * Turns each score under sounds/ into samples and then into an MP3 in the package. The length is
 * counted from the samples, so the padding that the encoder adds is not part of it.
 */
#include "packer/sounds/sounds.h"

#include "packer/content_folder.h"
#include "packer/package.h"
#include "packer/sounds/synthesizer.h"
#include "platform/scene/sound/sound_clip.h"

namespace sweetspot {

void PackSounds(const ContentFolder& content, Package& package) {
  for (const std::string& path : content.List("sounds", ".score")) {
    const std::vector<float> samples = Synthesize(Score::Parse(content.Read(path)));
    package.Add("Music/" + NameWithin("sounds", path) + ".mp3",
                SoundData{.length = static_cast<double>(samples.size()) / kSoundSampleRate,
                          .encoded = EncodeMp3(samples)});
  }
}

}  // namespace sweetspot
