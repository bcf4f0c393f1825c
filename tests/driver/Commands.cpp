/*
 * Turns one line of text into one JSON answer. Run cuts off the first word, looks up the handler
 * that Register stored under it and lets it read the remaining words and add to the answer.
 * Failures travel as exceptions up to Run, which turns them into an answer with "ok" false.
 */
#include "tests/driver/Commands.h"

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace keepsake {

namespace {

constexpr std::string_view Blanks = " \t";

std::map<std::string_view, Commands::Handler>& Handlers() {
    // A local static, because commands register during static initialization, in no fixed order
    // across source files. The keys are views, so a name must outlive the map; the macro passes
    // literals.
    static std::map<std::string_view, Commands::Handler> handlers;
    return handlers;
}

}  // namespace

bool Arguments::AtEnd() const {
    return Trim(_rest).empty();
}

void Arguments::End() const {
    if (!AtEnd()) throw DriverError(Format("unexpected argument {0}", Trim(_rest)));
}

std::string Arguments::Word() {
    if (AtEnd()) throw DriverError("a word is missing");
    _rest.remove_prefix(_rest.find_first_not_of(Blanks));
    std::string word(_rest.substr(0, _rest.find_first_of(Blanks)));
    // Leaves the blank before the next word: " 3 4" yields "3" and keeps " 4".
    _rest.remove_prefix(word.size());
    return word;
}

Vec2 Arguments::Point() {
    const float x = Next<float>();
    return {x, Next<float>()};
}

bool Arguments::Either(std::string_view yes, std::string_view no) {
    const std::string word = Word();
    End();
    if (word != yes && word != no) throw DriverError(Format("expected {0} or {1}", yes, no));
    return word == yes;
}

std::string Arguments::Rest() {
    const std::string_view rest = std::exchange(_rest, {});
    // Drops exactly one separator, so "  a" gives " a".
    return std::string(rest.empty() ? rest : rest.substr(1));
}

bool Commands::Register(std::string_view name, Handler handler) {
    // False when the name is already taken; the first handler stays.
    return Handlers().emplace(name, handler).second;
}

std::string Commands::Run(Driver& driver, std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    try {
        Arguments arguments(line);
        const std::string name = arguments.Word();
        const auto handler = Handlers().find(name);
        if (handler == Handlers().end()) throw DriverError("unknown command " + name);
        Json answer = {{"ok", true}};
        handler->second(driver, arguments, answer);
        return DumpJson(answer);
    } catch (const std::exception& error) {
        // Built anew, so members that a handler added before it threw are not sent.
        return DumpJson({{"ok", false}, {"error", error.what()}});
    }
}

}  // namespace keepsake
