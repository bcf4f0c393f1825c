#include "tests/fuzz/FuzzTarget.h"

#include "engine/core/Strings.h"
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

/// Starting the game costs as much as hundreds of inputs, but what they leave behind must not pile up for ever.
constexpr int InputsPerGame = 200;

std::optional<TestGame> runningGame;
int inputsTaken = 0;

TestGame& Game() {
    if (inputsTaken++ % InputsPerGame == 0) FuzzTarget::Finish();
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

// The entry point's name, and on the next line its text. An error may end that message, but nothing after it.
bool BridgeMessage(std::string_view input) {
    TestGame& game = Game();
    const std::string entry(TakeHeading(input));
    game.Send(entry, std::string(input));
    game.Step();
    const bool accepted = game.TakeProblems().empty();
    game.Step(3);
    game.TakeCalls();
    for (const auto& [type, text] : game.TakeLog()) Require(type != LogType::Exception, text.c_str());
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

bool Dictionary(std::string_view input) {
    TestGame& game = Game();
    LocalizationComponent& localization = *GameEntry::Localization;
    localization.RemoveAllRawStrings();
    const bool accepted = localization.GetNode().Find<LocalizationHelper>()->ParseData(localization, input);
    for (const auto& [key, text] : localization.RawStrings()) localization.GetString(key, 1, "two", 3.5);
    game.TakeLog();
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
    {"bridge", BridgeMessage},
    {"table-text", DataTable<TableEncoding::Text>},
    {"table-bytes", DataTable<TableEncoding::Bytes>},
    {"level", LevelFile},
    {"dictionary", Dictionary},
    {"version-list", VersionListFile},
    {"settings", SettingsFile},
};

}  // namespace

std::span<const FuzzTarget> FuzzTarget::All() {
    return Targets;
}

void FuzzTarget::Finish() {
    runningGame.reset();
}

}  // namespace keepsake
