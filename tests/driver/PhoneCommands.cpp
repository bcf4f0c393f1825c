// The commands for the phone side.
#include <nlohmann/json.hpp>

#include "tests/driver/Commands.h"

namespace keepsake {

namespace {

// Visitor for a `JavaValue`. Overload resolution prefers the plain function for a `JavaObject`;
// other alternatives go to the template and convert to `Json` directly.
struct ArgumentWriter {
    Json operator()(const JavaObject& object) const { return StandInSdk::Describe(object); }
    Json operator()(const auto& value) const { return value; }
};

}  // namespace

KEEPSAKE_COMMAND(send) {
    // Read in a statement of its own, because C++ does not fix the order in which the arguments of
    // a call are evaluated.
    std::string entry = arguments.Word();
    driver.Send(std::move(entry), arguments.Rest());
}

KEEPSAKE_COMMAND(calls) {
    arguments.End();
    // Set before the loop, so that no calls give an empty array, not a missing key.
    Json& calls = answer["calls"] = Json::array();
    for (const JavaCall& call : driver.TakeCalls()) {
        Json args = Json::array();
        for (const JavaValue& argument : call.args) args.push_back(std::visit(ArgumentWriter(), argument));
        calls.push_back({{"method", call.method}, {"args", std::move(args)}});
    }
}

KEEPSAKE_COMMAND(sdk) {
    const std::string mode = arguments.Word();
    arguments.End();
    if (mode == "auto")
        driver.SetSdk(SdkMode::Auto);
    else if (mode == "manual")
        driver.SetSdk(SdkMode::Manual);
    else if (mode == "ask")
        driver.SetSdk(SdkMode::AskPlayer);
    else
        throw DriverError("expected auto, manual or ask");
}

}  // namespace keepsake
