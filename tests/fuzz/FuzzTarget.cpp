#include "tests/fuzz/FuzzTarget.h"

#include <limits>

#include "engine/core/Strings.h"
#include "engine/device/JavaBridge.h"
#include "engine/text/Label.h"
#include "game/data/rows/AllRows.h"
#include "game/gaming/level/LevelConfig.h"
#include "runtime/localization/LocalizationComponent.h"
#include "runtime/localization/LocalizationHelper.h"
#include "runtime/resources/ResourceError.h"
#include "runtime/resources/VersionList.h"
#include "runtime/tables/Table.h"
#include "tests/game/TestGame.h"

namespace keepsake {

namespace {

/// Starting the game costs as much as thousands of inputs that go straight to a reader, and libFuzzer weighs every
/// feature that an input reaches: a target that steps frames or starts games for each input stays shallow. So a game is
/// kept from one input to the next, and made again only after `inputsPerGame` of them, so that what they leave behind
/// does not pile up for ever.
std::optional<TestGame> runningGame;
int inputsTaken = 0;

TestGame& Game(int inputsPerGame) {
    if (inputsTaken++ % inputsPerGame == 0) FuzzTarget::Finish();
    if (!runningGame) runningGame.emplace(GameSetup{.overrides = {"LoadingView.minLoadTime=0"}, .popUps = true});
    return *runningGame;
}

void Require(bool holds, const char* what) {
    if (!holds) throw std::logic_error(what);
}

template <class Refusal, class Read>
bool Accepts(Read read) {
    try {
        read();
        return true;
    } catch (const Refusal&) {
        return false;
    }
}

/// Takes the first line off the input.
std::string_view TakeHeading(std::string_view& input) {
    const std::string_view heading = input.substr(0, input.find('\n'));
    input.remove_prefix(std::min(input.size(), heading.size() + 1));
    return heading;
}

/// An exception that a guard caught and logged is a fault all the same.
void RequireNoException(TestGame& game) {
    for (const auto& [type, text] : game.TakeLog()) Require(type != LogType::Exception, text.c_str());
    game.TakeCalls();
}

// The entry point's name, and on the next line its text. An error may end that message, but nothing after it.
//
// The message goes to the handlers as the bridge delivers it, early in a frame, and the rest of that frame runs.
bool BridgeMessage(std::string_view input) {
    TestGame& game = Game(20000);
    const std::string_view entry = TakeHeading(input);
    JavaBridge::Current()->Received.EmitGuarded(entry, input);
    const bool accepted = game.TakeProblems().empty();
    game.Step();
    RequireNoException(game);
    return accepted;
}

// The same, through the message queue, with a few frames for what the message set going, and a new game often.
bool BridgeMessageInGame(std::string_view input) {
    TestGame& game = Game(200);
    const std::string entry(TakeHeading(input));
    game.Send(entry, std::string(input));
    game.Step();
    const bool accepted = game.TakeProblems().empty();
    game.Step(3);
    RequireNoException(game);
    return accepted;
}

// The table's name, and from the next line on its file.
template <TableEncoding Encoding>
bool DataTable(std::string_view input) {
    const std::string_view name = TakeHeading(input);
    bool accepted = false;
    ForEachRowClass([&]<class Row>(Row) {
        if (name == Row::TableName) accepted = Accepts<TableError>([&] { Table<Row>().Parse(input, Encoding); });
    });
    return accepted;
}

bool LevelFile(std::string_view input) {
    std::optional<LevelConfig> level;
    return Accepts<JsonError>([&] { level = FromJson<LevelConfig>(input); }) && level &&
           level->CalculateCardNumFromConfig();
}

// As the game reads a dictionary: the labels that hold a key take their new texts, and those that it has are laid out
// as a frame would lay them out; the game formats texts with arguments. The game's own texts come back afterwards.
bool Dictionary(std::string_view input) {
    TestGame& game = Game(std::numeric_limits<int>::max());
    LocalizationComponent& localization = *GameEntry::Localization;
    static const LocalizationComponent::Texts gameTexts = localization.RawStrings();
    localization.RemoveAllRawStrings();
    const bool accepted = localization.GetNode().Find<LocalizationHelper>()->ParseData(localization, input);
    Label::TranslateAll();
    // No frame runs, so the labels stay those of the game's scene until the game is made again.
    static std::vector<Ref<Label>> labels;
    if (labels.empty() || !labels.front()) {
        const std::vector<Label*> found = game.Root().FindAllInChildren<Label>();
        labels.assign(found.begin(), found.end());
    }
    for (const Ref<Label>& label : labels)
        if (label && localization.HasRawString(label->Key())) std::ignore = label->Layout();
    for (const auto& [key, text] : localization.RawStrings()) localization.GetString(key, 1, "two", 3.5);
    localization.SetRawStrings(gameTexts);
    RequireNoException(game);
    return accepted;
}

bool VersionListFile(std::string_view input) {
    VersionList list;
    if (!Accepts<ResourceError>([&] { list = VersionList::Parse(input); })) return false;
    for (const ResourceGroup& group : list.groups)
        Require(!Contains(group.FileName(), "/"), "A group's file lies outside its folder.");
    return true;
}

bool SettingsFile(std::string_view input) {
    KeyValueStore store, reread;
    if (!Accepts<JsonError>([&] { store.Deserialize(input); })) return false;
    reread.Deserialize(store.Serialize());
    Require(reread.Serialize() == store.Serialize(), "The settings change by being saved.");
    return true;
}

constexpr FuzzTarget Targets[] = {
    {"bridge", "bridge", BridgeMessage},
    {"bridge-game", "bridge", BridgeMessageInGame},
    {"table-text", "table-text", DataTable<TableEncoding::Text>},
    {"table-bytes", "table-bytes", DataTable<TableEncoding::Bytes>},
    {"level", "level", LevelFile},
    {"dictionary", "dictionary", Dictionary},
    {"version-list", "version-list", VersionListFile},
    {"settings", "settings", SettingsFile},
};

}  // namespace

std::span<const FuzzTarget> FuzzTarget::All() {
    return Targets;
}

void FuzzTarget::Finish() {
    runningGame.reset();
}

}  // namespace keepsake
