// A saved game that cannot be read, nor its spare copy: the player is told first thing, and then starts anew.
#include <functional>

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/device/Screen.h"
#include "engine/text/Label.h"
#include "game/data/constants/Languages.h"
#include "game/data/constants/SettingKeys.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/shell/loading/LostSaveNotice.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "runtime/localization/LocalizationComponent.h"
#include "tests/game/TestGame.h"

namespace keepsake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// While it lives, this thread is held to the permissions of files even when it runs as root, who may otherwise read
/// anything: only so can a file be unreadable to the game in every place the tests run.
class HeldToFilePermissions {
public:
    // Saves the thread's capabilities, then clears two of them in the effective set alone. They
    // stay in the permitted set, without which the destructor could not raise them again. For a
    // thread that never had them this changes nothing.
    HeldToFilePermissions() {
        syscall(SYS_capget, &_header, _saved.data());
        auto held = _saved;
        // Version 3 of the interface spreads the capabilities over two structs of 32 bits each;
        // both of these have numbers below 32 and so lie in the first.
        held[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        syscall(SYS_capset, &_header, held.data());
    }
    ~HeldToFilePermissions() { syscall(SYS_capset, &_header, _saved.data()); }

private:
    // The 0 stands for the calling thread. Other threads of the process keep their capabilities.
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> _saved{};
};

// One way to spoil the settings file. `make` is called with the path free, and `cause` is a part
// of the expected log line, not the whole of it.
struct DamagedFile {
    const char* name;
    std::function<void(const Path& file)> make;
    /// What the log says of it.
    const char* cause;
};

void Write(const Path& file, std::string_view bytes) {
    WriteFile(file, bytes);
}

// The first entries can be opened but do not hold a JSON object; the later ones cannot be read as
// a file at all. The causes are kept to the part of the message that matters.
const DamagedFile DamagedFiles[] = {
    {"truncated", [](const Path& file) { Write(file, R"({"Currency_1": 777, "IsFirstGa)"); }, "parse error at line 1"},
    {"empty", [](const Path& file) { Write(file, ""); }, "parse error at line 1, column 1"},
    {"random bytes", [](const Path& file) { Write(file, "\x9c\x01\xfe\x00\x7f\xd3"); }, "parse error"},
    {"an array", [](const Path& file) { Write(file, "[{\"Currency_1\": 777}]"); }, "not a JSON object"},
    {"UTF-16", [](const Path& file) { Write(file, std::string("\xff\xfe{\0}\0", 6)); }, "parse error"},
    {"a folder", [](const Path& file) { create_directory(file); }, "Is a directory"},
    {"unreadable",
     [](const Path& file) {
         // The content is valid, so the missing permission alone makes the file unusable. It has
         // to be written before the permissions are taken away.
         Write(file, R"({"Currency_1": 777})");
         permissions(file, std::filesystem::perms::none);
     },
     "Permission denied"},
    {"a link to nothing", [](const Path& file) { create_symlink("gone.json", file); }, "No such file or directory"},
    {"a link in a loop", [](const Path& file) { create_symlink(file.filename(), file); }, "Too many levels"},
};

Path SettingsFile(const TestGame& game) {
    return game.Home() / SettingComponent::FileName;
}

// Appends to the whole name and replaces no extension: settings.json with ".damaged" becomes
// settings.json.damaged.
Path Beside(const Path& file, std::string_view suffix) {
    return Path(file) += suffix;
}

// Looks at the entry itself and does not follow links. A link to nothing or to itself counts as
// there, which a plain exists(file) could not report.
bool IsThere(const Path& file) {
    return exists(symlink_status(file));
}

// Whether the ".bak" copy beside the settings survives. Without it there is nothing left to
// restore, and the player has to be told.
enum class Spare { Kept, Lost };

/// A returning player's game, with gold to lose, started again on a file that `damage` left.
void StartDamaged(TestGame& game, const std::function<void(const Path& file)>& damage, Spare spare = Spare::Lost) {
    // The game has to be down before its file is replaced, so that its own saving does not undo
    // the damage.
    game.Quit();
    const Path file = SettingsFile(game);
    // Clears the name first: neither create_directory() nor create_symlink() would put its entry
    // in the place of an existing file.
    std::filesystem::remove(file);
    if (spare == Spare::Lost) std::filesystem::remove(Beside(file, ".bak"));
    damage(file);
    // Lives to the end of the function, so it covers the relaunch and the first step, in which the
    // settings are read. Afterwards the test itself can look at the files unhindered.
    const HeldToFilePermissions held;
    game.Relaunch(Driver::Ending::Kill);
    game.Step();
}

GameSetup ReturningWithGold() {
    // The gold tells the outcomes apart later: 777 means the old save was found, 0 a new game.
    // With no minimum loading time the start takes no needless seconds.
    return {.settings = {{"Currency_1", 777}}, .overrides = {"LoadingView.minLoadTime=0"}};
}

TEST(LostSave, IsToldFirstKeptAsideAndTheGameStartsAnew) {
    for (const DamagedFile& damaged : DamagedFiles) {
        SCOPED_TRACE(damaged.name);
        TestGame game(ReturningWithGold());
        StartDamaged(game, damaged.make);
        const Path kept = Beside(SettingsFile(game), ".damaged");

        // One entry and no more, naming both the file and the reason.
        EXPECT_THAT(game.TakeProblems(),
                    ElementsAre(AllOf(HasSubstr(SettingsFile(game).string()), HasSubstr(damaged.cause))));
        EXPECT_TRUE(IsThere(kept));
        // Ample time for the game to start if the notice did not hold it back.
        game.Wait(3);
        ASSERT_TRUE(LostSaveNotice::IsShown());
        EXPECT_FALSE(game.IsInMainProcedure()) << "The game went on behind the notice.";
        EXPECT_TRUE(game.Shows("could not be read") && game.Shows("settings.json.damaged"));

        // Start-up goes on from this button, so AwaitStart() has to come after it.
        game.Press("OnConfirmClick");
        game.AwaitStart();
        EXPECT_TRUE(GameEntry::Gaming->IsGameScene()) << "A new player begins in the first level.";
        EXPECT_EQ(GameEntry::Currency->Get(CurrencyType::Gold), 0);
        // Gives the new game time to save, which is when the copy set aside could be overwritten
        // and when the settings file has to reappear.
        game.Wait(2);
        EXPECT_TRUE(IsThere(kept)) << "The new game's first save took the damaged copy with it.";
        EXPECT_TRUE(game.Settings().Has(Constant::Setting::UserUIDKey));
        EXPECT_TRUE(ReadFile(SettingsFile(game)).has_value()) << "The new game was not saved.";
    }
}

TEST(LostSave, IsNoLossWhenTheSpareCopyCanBeRead) {
    TestGame game(ReturningWithGold());
    StartDamaged(
        game, [](const Path& file) { Write(file, "{\"Currency_1\": 7"); }, Spare::Kept);
    EXPECT_THAT(game.TakeProblems(), ElementsAre(HasSubstr("parse error")));
    game.AwaitStart();
    EXPECT_FALSE(LostSaveNotice::IsShown());
    EXPECT_EQ(GameEntry::Currency->Get(CurrencyType::Gold), 777);
    EXPECT_EQ(ReadFile(Beside(SettingsFile(game), ".damaged")), "{\"Currency_1\": 7");
}

TEST(LostSave, AFileReachedThroughALinkIsReadThere) {
    TestGame game(ReturningWithGold());
    game.Quit();
    const Path file = SettingsFile(game), elsewhere = game.Home() / "elsewhere.json";
    std::filesystem::rename(file, elsewhere);
    std::filesystem::remove(Beside(file, ".bak"));  // A link that was not followed would find no spare to fall back on.
    // The link's target is relative and is resolved from the link's own folder, where both files
    // lie.
    create_symlink(elsewhere.filename(), file);
    game.Relaunch(Driver::Ending::Kill);
    game.AwaitStart();
    EXPECT_EQ(GameEntry::Currency->Get(CurrencyType::Gold), 777);
    EXPECT_FALSE(IsThere(Beside(file, ".damaged")));
}

TEST(LostSave, TheNoticeFitsInEveryLanguageOnBothShapesOfScreen) {
    TestGame game(ReturningWithGold());
    StartDamaged(game, [](const Path& file) { Write(file, "["); });
    // Takes out the entry about the damaged file, which is not what is tested here.
    game.TakeProblems();
    // A long path with few places to break is the hard case for the layout.
    const Path kept = "/home/a-player-with-a-rather-long-name/.local/share/keepsake/settings.json.damaged";
    for (const Language language : Constant::Languages::LanguagesList) {
        GameEntry::Localization->SetLanguage(language);
        LostSaveNotice::Show(kept, {});
        for (const PixelSize size : {PixelSize{720, 1280}, PixelSize{1280, 720}}) {
            Screen::SetSize(size);
            game.Step(2);
            // Looked up again after each change of size, so no label from an earlier layout is
            // used.
            const auto labels = game.Root().FindInChildren<LostSaveNotice>()->GetNode().FindAllInChildren<Label>();
            for (const Label* label : labels) {
                const TextLayout& layout = label->Layout();
                const std::string where = Format("{0} {1}x{2}: {3} \"{4}\"", EnumName(language), size.width,
                                                 size.height, label->GetNode().FullPath(), label->Text());
                EXPECT_FALSE(label->Text().empty()) << where;
                // Text that runs out of its box and words broken in the middle both count as not
                // fitting. The check on the font size below keeps a text from passing merely by
                // being shrunk beyond reading.
                EXPECT_FALSE(layout.overflows || layout.splitsWord) << where;
                EXPECT_GE(layout.fontSize, 14) << where;
            }
        }
    }
}

}  // namespace
}  // namespace keepsake
