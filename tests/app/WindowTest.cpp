#include <unistd.h>

#include "platform/preferences/Preferences.h"
#include "support/Program.h"
#include "support/TempFolder.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using Words = std::vector<std::string>;

/// A virtual X display of its own, which picks a free number.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int pipe[2];
        if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
        server_.emplace(Words{"Xvfb", "-displayfd", "3", "-screen", "0", "720x1280x24", "-nolisten", "tcp"}, Words{},
                        pipe[1]);
        close(pipe[1]);
        char digits[16] = {};
        const ssize_t length = read(pipe[0], digits, sizeof digits - 1);
        close(pipe[0]);
        if (length <= 0) throw std::runtime_error("Xvfb did not start");
        name_ = ":" + std::string(digits, std::strlen(digits) - (digits[length - 1] == '\n' ? 1 : 0));
    }

    std::string Variable() const { return "DISPLAY=" + name_; }

    /// Runs xdotool on this display.
    ProgramResult Xdotool(Words arguments) const {
        Words command = {"env", Variable(), "timeout", "30", "xdotool"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return RunToEnd(command);
    }

private:
    std::optional<BackgroundProgram> server_;
    std::string name_;
};

// A real window on a real X server, clicked as a person would: the gear opens the settings, and the sound switch
// there is stored as off when the game ends.
TEST(Window, AClickOnTheScreenReachesAButton) {
    const VirtualDisplay display;
    const TempFolder folder;
    const std::string config = folder.Write("remote.json", "{}");
    const std::string data = folder / "data";
    // The desktop's message bus library keeps a buffer to the end, which the leak checker would report as ours.
    const std::string suppressions = folder.Write("leaks.supp", "leak:libdbus-1.so\n");
    BackgroundProgram game({BuiltProgram("all-aboard"), "--data", data, "--config", config, "--size", "540x960"},
                           {display.Variable(), "LSAN_OPTIONS=suppressions=" + suppressions});

    const ProgramResult found = display.Xdotool({"search", "--sync", "--name", "All Aboard"});
    ASSERT_EQ(found.status, 0) << "no window appeared";
    ASSERT_FALSE(found.output.empty());
    const std::string window = found.output.front();
    // Past the splash, onto the first level.
    std::this_thread::sleep_for(8s);

    // The points are those of the 540 x 960 window: the gear on the top right, then the sound row's switch.
    for (const auto& [x, y] : {std::pair{"490", "50"}, {"397", "411"}}) {
        ASSERT_EQ(display.Xdotool({"mousemove", "--window", window, x, y}).status, 0);
        std::this_thread::sleep_for(300ms);
        ASSERT_EQ(display.Xdotool({"click", "1"}).status, 0);
        std::this_thread::sleep_for(1500ms);
    }
    ASSERT_EQ(game.Stop(), 0);

    const platform::Preferences stored(std::filesystem::path(data) / "preferences.db");
    EXPECT_EQ(stored.GetInt("SETTINGS_MUSIC", 1), 0);
}

}  // namespace
}  // namespace game
