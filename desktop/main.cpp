/*
 * Runs the game in a window, from parsing the options to the end of the window's loop. An
 * exception on the way becomes one line on standard error, with exit status 2 for a bad option and
 * the general failure status for anything else.
 */
#include <iostream>

#include "desktop/GameRun.h"
#include "engine/device/Window.h"
#include "engine/render/Renderer.h"

int main(int argc, char** argv) {
    using namespace keepsake;
    try {
        const Options options = Options::Parse({argv + 1, argv + argc});
        if (options.help) {
            std::cout << "Usage: keepsake [options]\n" << Options::Help;
            return EXIT_SUCCESS;
        }
        GameRun run(options);
        // Opening the window takes a while, which the start scene's pictures spend being decoded.
        Renderer::WillDraw();
        run.Prepare();
        // Declared after the run, so it is destroyed before the stage that it was given.
        Window window(run.GetStage(), {.title = "Keepsake", .size = options.size});
        run.Start();
        window.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "keepsake: " << error.what() << '\n';
        return dynamic_cast<const OptionError*>(&error) ? OptionError::ExitStatus : EXIT_FAILURE;
    }
}
