#include "Files.h"
#include "Proof.h"
#include "aids/powerups/IPowerUpMediator.h"
#include "core/registry/ServiceLocator.h"
#include "engine/assets/Assets.h"
#include "play/PlayTest.h"

namespace game {
namespace {

constexpr int kLastLevel = 60;

/// The buttons that lead on, in the order that a player takes them when several are within reach: what a level or a
/// popup asks for first, then what moves on, and a popup's close button only when nothing else does.
constexpr std::array kWaysOn{
    "UnlockTapArea",
    "MechanicOkButton",
    "ClaimBoosterButton",
    "BaseRewardButton",
    "PowerUpRetryPlayButton",
    "PowerUpPlayButton",
    "ConsecutiveWinInfoPlayButton",
    "ConsecutiveWinPlayButton",
    "TapToContinue",
    "WinStreakPrizeScreen",
    "WorldCloseButton",
    "Continue",
    "ClaimButton",
    "TaskEventClose",
    "GiveUpButton",
    "RetryButton",
    "PlayButton",
    "CloseButton",
};

/// A player who knows each level's winning taps and otherwise does what the screen asks.
class JourneyTest : public PlayTest, public testing::WithParamInterface<bool> {
protected:
    JourneyTest() {
        const std::filesystem::path root = std::filesystem::canonical(Assets::Path("")).parent_path();
        solutions_ = levels::ReadSolutions(root / "tools/levels/solutions.jsonl");
    }

    /// One step of play: a tap on the board when it takes one, else on the way on; false when neither is there.
    bool Act() {
        const Json board = Board();
        if (board["state"] == "lost" && !attempt_.lost) {
            attempt_.lost = true;
            EXPECT_TRUE(attempt_.changed) << "level " << board["level"].AsInt() << " was lost with its winning taps";
        }
        if (board["state"] == "won" && !attempt_.won) {
            attempt_.won = true;
            won.push_back(board["level"].AsInt());
        }
        if (board["state"] == "playing" && CanTap("GameplaySettingsButton")) return TapBoard(board);
        if (board["state"] != "playing") attempt_.level = 0;

        if (const std::optional<Rect> card = PointedCard()) {
            Tap(card->Center());
            return true;
        }
        for (const char* name : kWaysOn) {
            if (!CanTap(name)) continue;
            if (std::string_view(name) == "PlayButton") CheckHome();
            TapAtRest(name);
            return true;
        }
        return false;
    }

    /// Plays until the level after the last has taken its first move, failing when the screen offers no way on.
    void Journey() {
        constexpr double kPatienceSeconds = 40;
        // Far more taps than a level and its popups take, so that only going round in circles reaches it.
        constexpr int kMostActionsALevel = 300;
        double idle = 0;
        int level = 0, actions = 0;
        while (!HasFailure() && !(attempt_.level == kLastLevel + 1 && attempt_.next > 0)) {
            if (const int now = StoredLevel(); now != level) {
                level = now;
                actions = 0;
            }
            if (Act()) {
                idle = 0;
                if (++actions > kMostActionsALevel) FAIL() << "going round in circles at level " << level << Screen();
                continue;
            }
            Wait(0.25);
            idle += 0.25;
            if (idle > kPatienceSeconds) FAIL() << "stuck at level " << level << Screen();
        }
    }

    /// The levels in the order that they were won.
    std::vector<int> won;

private:
    struct Attempt {
        int level = 0;
        int id = 0;
        int stage = 0;
        std::vector<Vec2Int> taps;
        size_t next = 0;
        /// A power-up has changed the board, so that the taps of its file no longer need to win it.
        bool changed = false;
        bool won = false;
        bool lost = false;
        int refused = 0;
    };

    bool TapBoard(Json board) {
        const int level = board["level"].AsInt(), id = board["id"].AsInt(), stage = board["stage"].AsInt();
        if (level != attempt_.level || id != attempt_.id || stage != attempt_.stage) {
            const std::vector<int> applied = Service<IPowerUpMediator>()->AppliedPowerUpIds();
            const auto applies = [&](int powerUp) { return std::ranges::count(applied, powerUp) > 0; };
            attempt_ = {.level = level, .id = id, .stage = stage, .taps = solutions_.at(id).taps};
            attempt_.changed = applies(powerups::kRemoveColor) || applies(powerups::kRemoveMechanic);
            Settle();
            board = Board();
        }
        if (attempt_.next >= attempt_.taps.size()) return false;
        if (attempt_.changed) PutFirst(ChangedBoardChoice(board));
        const Vec2Int cell = attempt_.taps[attempt_.next];
        const int unsent = levels::UnsentCount(board);
        TapCell(cell.x, cell.y);
        Settle();
        const Json after = Board();
        if (levels::UnsentCount(after) < unsent || after["state"] != "playing") {
            ++attempt_.next;
            attempt_.refused = 0;
        } else {
            // A popup that has just come up takes the tap; the next step answers it.
            EXPECT_LT(++attempt_.refused, 3)
                << "level " << level << " refused its tap at (" << cell.x << ", " << cell.y << ")" << Screen();
        }
        return true;
    }

    /// On a board that a power-up has changed, the first of the remaining taps that boards the bus at the stop,
    /// else the first that sends anyone.
    size_t ChangedBoardChoice(const Json& board) const {
        std::map<std::pair<int, int>, const Json*> cells;
        for (const Json& cell : board["cells"].AsArray()) cells[{cell["x"].AsInt(), cell["y"].AsInt()}] = &cell;
        const Json::Array& buses = board["buses"].AsArray();
        const Json stop = buses.empty() ? Json() : buses.front()["color"];
        std::optional<size_t> free;
        for (size_t i = attempt_.next; i < attempt_.taps.size(); ++i) {
            const auto found = cells.find({attempt_.taps[i].x, attempt_.taps[i].y});
            if (found == cells.end() || !(*found->second)["free"].AsBool()) continue;
            if ((*found->second)["color"] == stop) return i;
            if (!free) free = i;
        }
        return free.value_or(attempt_.next);
    }

    void PutFirst(size_t index) {
        std::rotate(attempt_.taps.begin() + std::ptrdiff_t(attempt_.next),
                    attempt_.taps.begin() + std::ptrdiff_t(index), attempt_.taps.begin() + std::ptrdiff_t(index) + 1);
    }

    /// Taps the button once it stands still, as a finger does; a button that goes away meanwhile, as one does while
    /// its popup closes, is left alone.
    void TapAtRest(std::string_view name) {
        constexpr int kFrames = 120;
        std::optional<Rect> last;
        for (int frame = 0; frame < kFrames; ++frame, Step()) {
            std::optional<Rect> now;
            for (const ui::SeenButton& button : ui::ReachableButtons()) {
                if (button.name == name) now = button.rect;
            }
            if (!now) return;
            if (last && glm::distance(last->Center(), now->Center()) < 1) {
                Tap(now->Center());
                Wait(0.2);
                return;
            }
            last = now;
        }
        ADD_FAILURE() << name << " never came to rest" << Screen();
    }

    /// The power-up card that the tutorial's finger points at.
    static std::optional<Rect> PointedCard() {
        const std::optional<Rect> hand = ui::FindVisible("HandHolder");
        if (!hand) return {};
        for (const ui::SeenButton& button : ui::ReachableButtons()) {
            if (button.name.starts_with("PowerUpCard") && button.rect.Contains(hand->Center())) return button.rect;
        }
        return {};
    }

    /// Home is reached after each level: it offers the next one, which is the one stored.
    void CheckHome() {
        const int level = StoredLevel();
        EXPECT_TRUE(Sees(fmt::format("Level {}", level))) << "home offers the stored level" << Screen();
        if (!won.empty() && level != lastHome_) EXPECT_EQ(level, won.back() + 1);
        lastHome_ = level;
    }

    /// A fresh install stores no level until its first is won.
    int StoredLevel() const {
        const Json level = Get("LEVEL");
        return level.IsNull() ? 1 : level.AsInt();
    }

    std::map<int, levels::Solution> solutions_;
    Attempt attempt_;
    int lastHome_ = 0;
};

TEST_P(JourneyTest, ANewPlayerTapsTheirWayThroughTheFirstSixtyLevels) {
    if (GetParam()) ShippedConfig();
    Boot();
    Journey();
    std::vector<int> each(kLastLevel);
    std::iota(each.begin(), each.end(), 1);
    EXPECT_EQ(won, each) << "each level is won once, in order";
    EXPECT_EQ(Get("LEVEL"), kLastLevel + 1);
    EXPECT_EQ(Stats().errors, 0);
}

INSTANTIATE_TEST_SUITE_P(Config, JourneyTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Shipped" : "BuiltIn"; });

}  // namespace
}  // namespace game
