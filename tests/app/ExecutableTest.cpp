/*
 * Starts the built game as a separate process and checks its exit status and output for runs that
 * end before play begins. RunGame strips the display settings from the environment, and a case
 * adds back what it needs to get as far as its own fault.
 */
#include "play/PlayTest.h"
#include "support/Program.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Words = std::vector<std::string>;

/// Runs the game on a machine without a display. The time limit ends a run that starts when it should not.
ProgramResult RunGame(const Words& arguments, const Words& environment = {}) {
    // The -u options clear what the caller's shell may have set. Later assignments still count, so
    // a case can set SDL_VIDEODRIVER again. A run that hits the limit exits with 124, which
    // matches neither status expected below.
    Words command = {"timeout", "60", "env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"};
    // Without WAYLAND_DISPLAY, a Wayland client still tries the default socket in this folder, so
    // the folder must not exist.
    command.push_back("XDG_RUNTIME_DIR=/nonexistent");
    command.insert(command.end(), environment.begin(), environment.end());
    command.push_back(BuiltProgram("all-aboard"));
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunToEnd(command);
}

TEST(Executable, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, text] : {std::pair{"--help", "--config"}, {"--version", "All Aboard 1."}}) {
        const ProgramResult result = RunGame({option});
        EXPECT_EQ(result.status, 0);
        EXPECT_THAT(result.output, Contains(HasSubstr(text)));
    }
}

TEST(Executable, EachStartUpFaultIsOneLineAndAFailureStatus) {
    const TempFolder folder;
    // Holds the folder for the whole test, so that the run given its path finds it taken.
    const DataFolder inUse(folder / "in use");
    const std::string data = folder / "data";
    const std::string garbage = folder.Write("garbage.json", "{oops");
    // A case without an environment gets an empty list. The two data folder faults name the
    // offscreen driver so that the lack of a display is not what gets reported. The path below
    // garbage.json cannot be created, since its parent is a plain file. The last case makes Mesa
    // offer OpenGL ES 2.0 only.
    const struct {
        Words arguments;
        std::string message;
        Words environment;
    } faults[] = {
        {{"--bogus"}, "--bogus"},
        {{"--size", "0x960"}, "--size"},
        {{"--size", "540"}, "--size"},
        {{"--config", folder / "absent.json"}, "cannot read"},
        {{"--config", folder / "in use"}, "cannot read"},
        {{"--config", garbage}, "not valid JSON"},
        {{"--data", garbage + "/data"}, "cannot write to the data folder", {"SDL_VIDEODRIVER=offscreen"}},
        {{"--data", inUse.Path()}, "another copy", {"SDL_VIDEODRIVER=offscreen"}},
        {{"--data", data}, "display"},
        {{"--data", data}, "OpenGL ES 3", {"SDL_VIDEODRIVER=offscreen", "MESA_GLES_VERSION_OVERRIDE=2.0"}},
    };
    for (const auto& fault : faults) {
        const ProgramResult result = RunGame(fault.arguments, fault.environment);
        EXPECT_EQ(result.status, 1) << fault.message;
        // ElementsAre with one matcher also fails on a second line, so a fault must not set off
        // further messages.
        EXPECT_THAT(result.errors, ElementsAre(HasSubstr(fault.message)));
    }
}

}  // namespace
}  // namespace game
