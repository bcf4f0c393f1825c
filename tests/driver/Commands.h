#pragma once

#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Parse.h"
#include "tests/driver/Driver.h"

/// Defines a command of keepsake-drive, in any source file of this folder. The body reads `arguments`, acts on
/// `driver`, adds members to `answer`, and throws to fail.
///
///     KEEPSAKE_COMMAND(wait) { driver.Wait(arguments.Last<double>()); }
#define KEEPSAKE_COMMAND(name)                                                                         \
    static void name##Command(Driver&, Arguments&, Json&);                                             \
    [[maybe_unused]] static const bool name##IsRegistered = Commands::Register(#name, &name##Command); \
    static void name##Command([[maybe_unused]] Driver& driver, [[maybe_unused]] Arguments& arguments,  \
                              [[maybe_unused]] Json& answer)

namespace keepsake {

/// What follows a command's name, read from left to right. A missing or malformed argument throws.
class Arguments {
public:
    explicit Arguments(std::string_view line) : _rest(line) {}

    bool AtEnd() const;
    /// Throws when something is left. Call it before acting, so that a bad line does nothing.
    void End() const;

    std::string Word();
    template <class T>
    T Next() {
        return Parse<T>(Word());
    }
    template <class T>
    T Last() {
        const T value = Next<T>();
        End();
        return value;
    }
    Vec2 Point();
    /// The last word, which must be one of the two. True for the first.
    bool Either(std::string_view yes, std::string_view no);
    /// All after the next space, as it stands; may be empty.
    std::string Rest();

private:
    std::string_view _rest;
};

/// The line protocol of keepsake-drive.
class Commands {
public:
    using Handler = void (*)(Driver& driver, Arguments& arguments, Json& answer);

    static bool Register(std::string_view name, Handler handler);
    /// Answers any line with one line of JSON, without the line break.
    static std::string Run(Driver& driver, std::string_view line);
};

}  // namespace keepsake
