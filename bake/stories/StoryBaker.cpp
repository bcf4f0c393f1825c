/*
 * Turns the Picture elements of the scene files into assets of the plan. ReadPicture composes the
 * scene and starts a job key from it; AddPicture then registers a still and the clips, each
 * extending its own copy of that key with what else shapes it. A picture that throws
 * std::invalid_argument is reported at its element, and the loop goes on with the next.
 */
#include "bake/stories/StoryBaker.h"

#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "bake/sound/Synthesiser.h"
#include "bake/stories/Filming.h"
#include "bake/stories/SceneComposer.h"

namespace keepsake::bake {

namespace {

constexpr int Version = 1;
constexpr int IdsPerStory = 10;
constexpr int GradesPerStory = 3;

/// One <Picture>, composed and ready to become assets.
struct Picture {
    int id;
    std::string figure;
    Delivery delivery;
    std::shared_ptr<const Scene> scene;
    JobKey key;

    std::string Group() const { return fmt::format("Group{}", id); }
};

Picture ReadPicture(const StoryArt& art, pugi::xml_node element) {
    const int id = element.attribute("id").as_int();
    // With ten ids to a story, 120 is an opening and 121 to 123 are grades, while 124 leaves 4 and
    // is refused. A missing id reads as 0 and fails too.
    if (id <= 0 || id % IdsPerStory > GradesPerStory)
        throw std::invalid_argument("a picture's id is above 0 and ends in 0 to 3");

    const pugi::xml_node story = element.parent();
    const std::string figure = story.attribute("figure").value();
    Picture picture{id, figure, story.attribute("packaged").as_bool() ? Delivery::Packaged : Delivery::HostOnly,
                    std::make_shared<const Scene>(ComposeScene(art, figure, element)), JobKey("story", Version)};
    // The scene must be in the key before the products copy it, or an edited scene would leave
    // their keys unchanged.
    picture.scene->AddTo(picture.key);
    return picture;
}

void AddStill(BakePlan& plan, const Picture& picture) {
    const std::string path = fmt::format("Texture/{}.jpg", picture.id);
    // The still comes before the clips, so a repeated id stops here with none of its clips added.
    if (plan.HasAsset(path)) throw std::invalid_argument(fmt::format("picture {} is described twice", picture.id));
    // The lambda shares ownership of the scene, which therefore outlives the Picture.
    const Product still(path, JobKey(picture.key).Add("still"), [scene = picture.scene] { return Photograph(*scene); });
    plan.AddAsset(path, still, picture.Group(), picture.delivery);
}

Product ClipProduct(const BakePlan& plan, const Picture& picture, Clip clip, const std::string& name) {
    const std::string file = fmt::format("stories/tunes/{}_{}.notes", picture.figure, SuffixOf(clip));
    const std::string notes = plan.Read(file);
    const Score score = Score::Parse(notes, file);
    // The tune may miss the clip's length by one sample at most.
    if (std::abs(score.seconds - SecondsOf(clip)) > 1.0 / SampleRate)
        throw BakeError(file, 0, fmt::format("the tune must last {} seconds, as its clip does", SecondsOf(clip)));
    // The key names all that shapes the film here: scene, clip, synthesiser version and notes. A
    // new input of the lambda belongs in it too.
    return {name, JobKey(picture.key).Add(SuffixOf(clip)).Add(SynthesiserVersion).Add(notes),
            [scene = picture.scene, clip, score] { return Film(*scene, clip, Synthesise(score)); }};
}

void AddClip(BakePlan& plan, const Picture& picture, Clip clip) {
    const std::string name = fmt::format("{}_{}", picture.id, SuffixOf(clip));
    const Product film = ClipProduct(plan, picture, clip, name);
    plan.AddAsset("Video/" + name + ".mp4", film, picture.Group(), picture.delivery);
    // An idle clip stops here: it needs no subtitle and gets no second copy.
    if (clip == Clip::Idle) return;

    if (!plan.Has(NameKind::Text, "Subtitle/" + name)) throw std::invalid_argument("there is no text Subtitle/" + name);
    // The same product goes in under a second path and group, so both assets share one key.
    plan.AddAsset("DownloadBytes/" + name + ".bytes", film, picture.Group() + "DLBytes", picture.delivery);
}

void AddPicture(BakePlan& plan, const Picture& picture) {
    AddStill(plan, picture);
    if (picture.id % IdsPerStory == 0) return AddClip(plan, picture, Clip::Open);
    AddClip(plan, picture, Clip::Idle);
    AddClip(plan, picture, Clip::Finish);
}

}  // namespace

void BakeStories(BakePlan& plan) {
    const StoryArt art(plan);
    for (const std::string& file : plan.List("stories/scenes", ".xml")) {
        const XmlSource story(file, plan.Read(file));
        for (const pugi::xml_node element : story.Root().children("Picture")) {
            try {
                AddPicture(plan, ReadPicture(art, element));
            } catch (const std::invalid_argument& fault) {
                plan.Report(story.ErrorAt(element, fault.what()));
            }
        }
    }
}

}  // namespace keepsake::bake
