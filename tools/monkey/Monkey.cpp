#include "monkey/Monkey.h"

#include "engine/ui/Inspection.h"
#include "platform/Device.h"

namespace game {
namespace {

constexpr int kActionsBetweenChecks = 250;
/// Taps and waits that the way back to a playable board may take.
constexpr int kWayBackSteps = 200;
constexpr int kMaxFramesBeforeKill = 180;
constexpr double kPatientSeconds = 6;
/// Long enough for a sent passenger to have left its cell.
constexpr double kSecondsToLeaveACell = 1.5;
/// Start-up may settle an interrupted level, which is the one place where a life may go.
constexpr double kSecondsAfterBoot = 2;
const Vec2 kScreen{540, 960};
/// Parts of the names of buttons that go on with play, and of those that close a screen. On the way back to a board
/// the first weigh most: a popup that offers Play beside its close button would otherwise be closed as often as not,
/// and a walk through the shop's and the skins' pages can then use up every step before a board is reached.
constexpr std::string_view kGoOnWords[] = {"Play", "Continue", "Retry", "Claim", "Ok", "Life"};
constexpr std::string_view kClosingWords[] = {"Close", "Back", "Home"};
constexpr int kGoOnWeight = 12;
constexpr int kClosingWeight = 4;

/// Kept across a kill exactly as the last frame stored them.
constexpr std::string_view kKeptKeys[] = {
    "KX_MONEY",
    "COUNTER_UNDO_BOOSTER",
    "COUNTER_ADD_SLOTS_BOOSTER",
    "COUNTER_PICK_PASSENGER_BOOSTER",
    "COUNTER_MULTIPLEBUS_BOOSTER",
    "NoAds",
    "PURCHASED_SKINS",
    "SELECTED_SKIN",
};

int IntOf(const Json& value, int fallback) {
    return value.IsNull() ? fallback : value.AsInt();
}

std::string ScreenSummary() {
    std::string summary;
    for (const ui::SeenText& seen : ui::VisibleTexts()) summary += fmt::format("\"{}\" ", seen.text);
    summary += "with the buttons";
    for (const ui::SeenButton& seen : ui::ReachableButtons()) summary += " " + seen.name;
    return summary;
}

}  // namespace

Monkey::Monkey(Options options) : options_(std::move(options)), random_(options_.seed) {}

Monkey::Report Monkey::Run() {
    Boot(true);
    int nextKill = options_.kills > 0 ? options_.actions / (options_.kills + 1) : -1;
    while (report_.actions < options_.actions && (options_.faultShot.empty() || report_.faults.empty())) {
        Act();
        ++report_.actions;
        if (report_.actions % kActionsBetweenChecks == 0) {
            CheckForSoftLock();
            if (options_.log) {
                options_.log(fmt::format("{} actions, {} kills, {} won, {} lost, {} faults", report_.actions,
                                         report_.kills, report_.levelsWon, report_.levelsLost, report_.faults.size()));
            }
        }
        if (report_.actions == nextKill && report_.kills < options_.kills) {
            KillAndReboot();
            nextKill += options_.actions / (options_.kills + 1);
        }
    }
    CheckForSoftLock();
    driver_.ShutDown();
    return report_;
}

void Monkey::Boot(bool first) {
    Driver::Options options;
    options.dataFolder = options_.dataFolder;
    options.remote = options_.remote;
    options.scripted = true;
    options.seed = random_();
    options.clock = {.start = clock_, .utcOffset = TimeSpan::Zero()};
    if (first) {
        const int level = options_.startLevels.at(Below(static_cast<int>(options_.startLevels.size())));
        if (level > 1) options.preferences["LEVEL"] = level;
    }
    driver_.Boot(options);
    knownErrors_ = 0;
    lastState_.clear();
}

void Monkey::Act() {
    const int roll = Below(100);
    std::string action;
    try {
        if (roll < 40) {
            if (const auto cell = SomeFreeCell(driver_.Board())) {
                driver_.TapCell(cell->x, cell->y);
            } else {
                TapSomeButton();
            }
        } else if (roll < 70) {
            TapSomeButton();
        } else if (roll < 78) {
            driver_.Tap({Between(0, kScreen.x), Between(0, kScreen.y)});
        } else if (roll < 82) {
            driver_.Drag({Between(0, kScreen.x), Between(0, kScreen.y)},
                         {Between(0, kScreen.x), Between(0, kScreen.y)});
        } else if (roll < 92) {
            driver_.Step(1 + Below(5));
        } else {
            driver_.Wait(Between(0.3f, 3));
        }
    } catch (const std::runtime_error&) {
        // The driver refuses what cannot be done now, such as a tap on a passenger who has just left.
    }

    const int errors = driver_.Stats().errors;
    if (errors > knownErrors_) {
        Fault(fmt::format("{} steps ended in an exception by action {}", errors - knownErrors_, report_.actions));
        knownErrors_ = errors;
    }
    const std::string state = driver_.Board()["state"].AsString();
    if (state != lastState_) {
        if (state == "won") ++report_.levelsWon;
        if (state == "lost") ++report_.levelsLost;
        lastState_ = state;
    }
}

std::optional<Vec2Int> Monkey::SomeFreeCell(const Json& board) {
    std::vector<Vec2Int> free;
    for (const Json& cell : board["cells"].AsArray()) {
        if (cell["free"].AsBool()) free.push_back({cell["x"].AsInt(), cell["y"].AsInt()});
    }
    if (free.empty()) return std::nullopt;
    return free.at(Below(static_cast<int>(free.size())));
}

void Monkey::TapSomeButton(bool homeward) {
    const std::vector<ui::SeenButton> buttons = ui::ReachableButtons();
    if (buttons.empty()) return driver_.Step();
    // On the way back to the board, the buttons that go on, and then those that close, are the likelier taps.
    std::vector<int> weights;
    const auto named = [](const ui::SeenButton& button, std::span<const std::string_view> words) {
        return std::ranges::any_of(words,
                                   [&](std::string_view word) { return button.name.find(word) != std::string::npos; });
    };
    for (const ui::SeenButton& button : buttons) {
        const int weight = named(button, kGoOnWords) ? kGoOnWeight : named(button, kClosingWords) ? kClosingWeight : 1;
        weights.push_back(homeward ? weight : 1);
    }
    int roll = Below(std::accumulate(weights.begin(), weights.end(), 0));
    size_t chosen = 0;
    while (roll >= weights.at(chosen)) roll -= weights.at(chosen++);
    driver_.Tap(buttons.at(chosen).rect.Center());
}

void Monkey::CheckForSoftLock() {
    ++report_.softLockChecks;
    for (int step = 0; step < kWayBackSteps; ++step) {
        const Json board = driver_.Board();
        // A popup may hold a button where the passenger stands, so the cells are tried only now and then.
        if (board["state"].AsString() == "playing" && Below(2) == 0) {
            if (const auto cell = SomeFreeCell(board)) {
                try {
                    driver_.TapCell(cell->x, cell->y);
                    driver_.Wait(kSecondsToLeaveACell);
                    if (driver_.Board()["cells"].Dump() != board["cells"].Dump()) return;
                } catch (const std::runtime_error&) {
                    // Gone by now.
                }
            }
        }
        // Now and then it only waits, as an advert or a countdown may have to run out first.
        if (Below(3) == 0) {
            driver_.Wait(kPatientSeconds);
        } else {
            TapSomeButton(true);
            driver_.Wait(1);
        }
    }
    Fault(fmt::format("no taps led back to a board that takes a move, after action {}, from {}", report_.actions,
                      ScreenSummary()));
}

void Monkey::KillAndReboot() {
    driver_.Step(Below(kMaxFramesBeforeKill));
    std::map<std::string_view, std::string> kept;
    for (std::string_view key : kKeptKeys) kept[key] = driver_.Get(key).Dump();
    const int level = IntOf(driver_.Get("LEVEL"), 1);
    const int lives = IntOf(driver_.Get("Lives"), 5);

    // The next start finds the clock where this run left it, so that the same seed plays the same game.
    clock_ = Device::Current().Clock().UtcNow();
    driver_.Kill();
    ++report_.kills;
    try {
        Boot(false);
    } catch (const std::exception& error) {
        Fault(fmt::format("the start after kill {} failed: {}", report_.kills, error.what()));
        return Boot(false);
    }
    for (std::string_view key : kKeptKeys) {
        const std::string now = driver_.Get(key).Dump();
        if (now != kept[key])
            Fault(fmt::format("kill {} changed {} from {} to {}", report_.kills, key, kept[key], now));
    }
    if (const int now = IntOf(driver_.Get("LEVEL"), 1); now < level) {
        Fault(fmt::format("kill {} took the level back from {} to {}", report_.kills, level, now));
    }
    driver_.Wait(kSecondsAfterBoot);
    if (const int now = IntOf(driver_.Get("Lives"), 5); now < lives - 1) {
        Fault(fmt::format("kill {} cost {} lives", report_.kills, lives - now));
    }
}

void Monkey::Fault(std::string what) {
    if (options_.log) options_.log(what);
    if (!options_.faultShot.empty() && report_.faults.empty()) driver_.Shot(options_.faultShot);
    report_.faults.push_back(std::move(what));
}

int Monkey::Below(int count) {
    return count <= 0 ? 0 : static_cast<int>(random_() % static_cast<uint64_t>(count));
}

float Monkey::Between(float low, float high) {
    return low + (high - low) * static_cast<float>(static_cast<double>(random_() >> 11) * 0x1.0p-53);
}

}  // namespace game
