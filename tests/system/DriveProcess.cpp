/*
 * Starts the program with its standard input and output on two pipes, then writes one command per
 * line and reads one line of JSON back. Tap is built on Do: it asks for the nodes, picks one and
 * sends its coordinates.
 */
#include "tests/system/DriveProcess.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Format.h"

namespace keepsake {

DriveProcess::DriveProcess(const Path& home) {
    std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "keepsake-drive";
    std::string option = "--home", folder = home;
    char* const arguments[] = {program.data(), option.data(), folder.data(), nullptr};

    int input[2], output[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
    posix_spawn_file_actions_t wiring;
    posix_spawn_file_actions_init(&wiring);
    // The copies made by dup2 lose the close-on-exec flag, so the child keeps these two ends and
    // none of the others.
    posix_spawn_file_actions_adddup2(&wiring, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&wiring, output[1], STDOUT_FILENO);
    const int error = posix_spawn(&_process, program.c_str(), &wiring, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&wiring);
    close(input[0]);
    // While this process held a writing end, reading would never meet the end of the file after
    // the child's death.
    close(output[1]);
    if (error != 0) throw std::runtime_error("Cannot start " + program);

    _commands = fdopen(input[1], "w");
    _answers = fdopen(output[0], "r");
}

DriveProcess::~DriveProcess() {
    kill(_process, SIGKILL);
    waitpid(_process, nullptr, 0);
    fclose(_commands);
    fclose(_answers);
}

Json DriveProcess::Do(const std::string& command) {
    fprintf(_commands, "%s\n", command.c_str());
    fflush(_commands);
    std::string line;
    for (int letter; (letter = fgetc(_answers)) != EOF && letter != '\n';) line += static_cast<char>(letter);

    // A process that has gone yields an empty line, which becomes an object without "ok" and so
    // throws below.
    Json answer = line.empty() ? Json::object() : ParseJson(line);
    if (!answer.value("ok", false)) throw std::runtime_error(Format("'{0}' failed: {1}", command, line));
    return answer;
}

void DriveProcess::Tap(const std::string& button) {
    const Json nodes = Do("nodes").at("nodes");
    const Json* found = nullptr;
    for (const Json& node : nodes) {
        const bool matches = node.at("action") == button || node.at("path").get<std::string>().ends_with("/" + button);
        // A smaller y is higher up: of two matches at 300 and 500 the one at 300 is tapped. On a
        // tie the first stays.
        if (matches && node.at("tappable") == true && (!found || node.at("y") < found->at("y"))) found = &node;
    }
    if (!found) throw std::runtime_error("Nothing to tap is called " + button);
    Do(Format("tap {0} {1}", found->at("x").get<double>(), found->at("y").get<double>()));
}

}  // namespace keepsake
