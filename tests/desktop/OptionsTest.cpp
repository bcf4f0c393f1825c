/*
 * Checks that command lines are parsed or refused with an OptionError, and that a home folder has
 * one holder at a time.
 */
#include <gmock/gmock.h>

#include "desktop/HomeFolder.h"
#include "desktop/Options.h"
#include "engine/core/Strings.h"
#include "engine/core/TempFolder.h"

namespace keepsake {
namespace {

TEST(Options, ReadsBothSpellingsAndRefusesBadOnes) {
    const Options options =
        Options::Parse(SplitWords("--home a --size=540x960 --set A.b=1=2 --set=C.d= --host http://h"));
    EXPECT_EQ(options.home, "a");
    EXPECT_EQ(options.size->height, 960);
    EXPECT_EQ(options.host, "http://h");
    // Only the first equals sign ends the name, so a value may hold another or be empty.
    EXPECT_THAT(options.overrides, testing::ElementsAre("A.b=1=2", "C.d="));

    // In "b=1.5" the dot belongs to the value, and the name still lacks one.
    for (const char* line : {"--fly", "stray", "--home", "--home=", "--size 540", "--size 0x0", "--size 99999x540",
                             "--host file:///etc", "--set A.b", "--set b=1.5", "--set .b=1", "--set A.=1"})
        EXPECT_THROW(Options::Parse(SplitWords(line)), OptionError) << line;
}

TEST(HomeFolder, AdmitsOneInstanceAtATime) {
    const TempFolder scratch;
    const Path folder = scratch / "new/home";
    {
        const HomeFolder first(folder);
        EXPECT_EQ(first.Gallery(), folder / "gallery");
        EXPECT_THAT([&] { HomeFolder second(folder); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
    }
    // The first holder went out of scope above, which frees the folder for another.
    EXPECT_NO_THROW(HomeFolder{folder});
    EXPECT_THROW(HomeFolder{folder / "lock/below"}, std::system_error);
}

}  // namespace
}  // namespace keepsake
