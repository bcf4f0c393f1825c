/*
 * Plans one Ogg Vorbis file for each note list.
 */
#include "bake/sound/SoundBaker.h"

#include "bake/core/BakePlan.h"
#include "bake/media/MediaWriter.h"
#include "bake/sound/Synthesiser.h"

namespace keepsake::bake {
namespace {

constexpr int BitsPerSecond = 112'000;

std::string ToOgg(const Samples& samples) {
    MediaWriter writer("ogg");
    writer.WriteSound(writer.AddSoundStream("libvorbis", BitsPerSecond), samples);
    return writer.Finish();
}

}  // namespace

void BakeSounds(BakePlan& plan) {
    for (const std::string& file : plan.List("sounds", ".notes")) {
        const std::string notes = plan.Read(file);
        // Covers the notes, the bit rate and the synthesiser's version; anything else that alters
        // the sound must be added too.
        const JobKey key = JobKey("sound", SynthesiserVersion).Add(BitsPerSecond).Add(notes);
        // The score is parsed while the lambda is made, so a malformed list already throws here.
        plan.AddAsset("Sounds/" + std::filesystem::path(file).stem().string() + ".ogg",
                      Product(file, key, [score = Score::Parse(notes, file)] { return ToOgg(Synthesise(score)); }));
    }
}

}  // namespace keepsake::bake
