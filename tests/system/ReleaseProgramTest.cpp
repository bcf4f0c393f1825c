#include <gmock/gmock.h>

#include "engine/core/Files.h"

namespace keepsake {
namespace {

std::string ProgramBeside(const char* name) {
    return ReadFile(std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).value();
}

/// The purchase harness makes orders that pass as paid: players must never get it.
TEST(ReleaseProgram, HoldsNoPurchaseHarness) {
    const std::string game = ProgramBeside("keepsake"), driver = ProgramBeside("keepsake-drive");
    for (const char* mark : {"IAPTestHelper", "IAP_TEST_HELPER"}) {
        EXPECT_NE(driver.find(mark), std::string::npos) << mark;
        EXPECT_EQ(game.find(mark), std::string::npos) << mark;
    }
}

}  // namespace
}  // namespace keepsake
