/*
 * Runs the game as a filter: each line of standard input is a command, and its answer goes to
 * standard output. `main` reads the options, builds the driver, installs the signal handlers and
 * hands over to `Serve`. Errors that reach `main` go to standard error and set the exit status.
 */
#include <csignal>
#include <iostream>

#include "engine/core/Strings.h"
#include "tests/driver/Commands.h"

namespace keepsake {
namespace {

constexpr const char* Usage =
    "Usage: keepsake-drive [options] < commands\n"
    "The game with no window, on virtual time. docs/driver.md lists the commands.\n"
    "  --seed N                 of all chance; 1 by default\n"
    "  --now TIME               the wall clock at the start; 2025-03-10T12:00:00Z by default\n"
    "  --scene LAYOUT           show this layout instead of starting the game\n";

// A signal handler may portably write little more than an object of this type.
volatile std::sig_atomic_t stopAsked = 0;

template <class T>
bool Assign(T& target, const std::optional<T>& value) {
    // Without a value the target keeps its default, and the false result reports the text as
    // unusable.
    if (value) target = *value;
    return value.has_value();
}

DriverSetup ReadSetup(const std::vector<std::string>& arguments) {
    DriverSetup setup;
    setup.options = Options::Parse(
        arguments, {{"--seed", [&](const std::string& text) { return Assign(setup.seed, TryParse<uint64_t>(text)); }},
                    {"--now", [&](const std::string& text) { return Assign(setup.now, DateTime::TryParse(text)); }},
                    {"--scene", [&](const std::string& text) { return !(setup.scene = text).empty(); }}});
    return setup;
}

/// Without SA_RESTART, so that the wait for a line ends too.
void QuitCleanlyOnSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { stopAsked = 1; };
    // Handling SIGPIPE replaces its default, which would end the process at once when the reader
    // of the answers goes away.
    for (const int signal : {SIGTERM, SIGINT, SIGPIPE}) sigaction(signal, &action, nullptr);
}

void Serve(Driver& driver) {
    for (std::string line; !stopAsked && std::getline(std::cin, line);) {
        // `endl` flushes, so a program that waits for this answer before its next command is not
        // left hanging.
        std::cout << Commands::Run(driver, line) << std::endl;
        // Checked after the run, so "quit" gets its answer too. The end of the input and a signal
        // also lead to `Quit` below.
        if (Trim(line) == "quit") break;
    }
    driver.Quit();
}

}  // namespace
}  // namespace keepsake

int main(int argc, char** argv) {
    using namespace keepsake;
    try {
        const DriverSetup setup = ReadSetup({argv + 1, argv + argc});
        if (setup.options.help) {
            std::cout << Usage << Options::Help;
            return EXIT_SUCCESS;
        }
        Driver driver(setup);
        QuitCleanlyOnSignals();
        Serve(driver);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "keepsake-drive: " << error.what() << '\n';
        // A wrong option has an exit status of its own, so a caller can tell it from a failed run.
        return dynamic_cast<const OptionError*>(&error) ? OptionError::ExitStatus : EXIT_FAILURE;
    }
}
