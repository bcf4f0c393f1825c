#pragma once

#include "bake/core/BakePlan.h"
#include "tests/support/TestStage.h"

namespace keepsake::bake {

/// A small content folder that a test writes, and a plan over it.
struct ScratchContent {
    void Write(const std::string& file, const std::string& text) const { WriteFile(folder / file, text); }

    /// The faults that the baker throws or reports, a line each.
    std::string Run(void (*baker)(BakePlan&)) {
        try {
            baker(plan);
        } catch (const BakeError& error) {
            plan.Report(error);
        }
        std::string faults;
        for (const std::string& error : plan.Errors()) faults += (faults.empty() ? "" : "\n") + error;
        return faults;
    }

    std::string Made(const std::string& path) const { return plan.Files().at(path).MakeNow(); }

    TempFolder folder;
    BakePlan plan{folder.Get()};
};

}  // namespace keepsake::bake
