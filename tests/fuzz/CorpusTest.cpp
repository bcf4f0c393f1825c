#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "tests/fuzz/FuzzTarget.h"

namespace keepsake {
namespace {

// A seed that is refused would leave the fuzzer stuck at the reader's first check.
TEST(FuzzCorpus, SeedsAreAcceptedAndNoInputDoesHarm) {
    for (const FuzzTarget& target : FuzzTarget::All()) {
        for (const auto& file : std::filesystem::directory_iterator(Path("tests/fuzz/corpus") / target.folder)) {
            SCOPED_TRACE(file.path().string());
            bool accepted = false;
            EXPECT_NO_THROW(accepted = target.run(ReadFile(file.path()).value()));
            EXPECT_TRUE(accepted || !file.path().filename().string().starts_with("seed-"));
        }
        FuzzTarget::Finish();
    }
}

}  // namespace
}  // namespace keepsake
