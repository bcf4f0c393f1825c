// The commands for forms and settings.
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "runtime/settings/SettingComponent.h"
#include "tests/driver/Commands.h"

namespace keepsake {

KEEPSAKE_COMMAND(forms) {
    arguments.End();
    answer["forms"] = driver.Forms();
}

KEEPSAKE_COMMAND(until) {
    const int id = arguments.Next<int>();
    // The patience is optional: a line with only the id waits for the default.
    driver.Until(id, arguments.AtEnd() ? Driver::DefaultPatience : arguments.Last<double>());
}

KEEPSAKE_COMMAND(open) {
    driver.Open(arguments.Last<int>());
}

KEEPSAKE_COMMAND(get) {
    if (arguments.AtEnd()) throw DriverError("the key is missing");
    // The key is the whole rest of the line, trimmed. A key that is not stored answers null, while
    // a line without one is an error.
    const KeyValueStore::Value* value = driver.Settings().Find(Trim(arguments.Rest()));
    answer["value"] = value ? std::visit([](const auto& one) { return Json(one); }, *value) : Json();
}

}  // namespace keepsake
