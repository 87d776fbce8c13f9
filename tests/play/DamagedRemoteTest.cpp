#include "play/PlayTest.h"

namespace game {
namespace {

/// What a remote value can arrive as: nothing, the wrong type, huge or negative.
constexpr std::string_view kDamage[] = {"", "{not a value", "99999999999999999999", "-2147483648", "-1.5"};
constexpr int kShards = 8;

/// The game that each damaged key is tried in: booted, a level started and a move made.
class DamagedRemoteTest : public PlayTest, public testing::WithParamInterface<int> {
protected:
    /// Answers whether the level took the move.
    bool PlayAMove() {
        options.preferences["LEVEL"] = 11;
        Boot();
        Wait(1);
        StartLevel();
        Wait(1);
        ClaimIntroducedBooster();
        const Json board = Board();
        if (board["state"] != "playing") return false;
        const auto& cells = board["cells"].AsArray();
        const auto free = std::ranges::find_if(cells, [](const Json& cell) { return cell["free"].AsBool(); });
        if (free == cells.end()) return false;
        TapCell((*free)["x"].AsInt(), (*free)["y"].AsInt());
        Settle();
        return Board()["cells"].AsArray().size() < cells.size();
    }

    std::vector<std::string> KeysOfThisShard() {
        EXPECT_TRUE(PlayAMove());
        std::vector<std::string> keys;
        int index = 0;
        for (const std::string& key : Device::Current().AskedRemoteKeys()) {
            if (index++ % kShards == GetParam()) keys.push_back(key);
        }
        ShutDown();
        return keys;
    }
};

// Each remote key that a start and a level read is given, in turn, every kind of bad value: the game still starts,
// plays, and says what it ignored instead of ending a step in an exception.
TEST_P(DamagedRemoteTest, TheGameStartsAndPlays) {
    const std::vector<std::string> keys = KeysOfThisShard();
    ASSERT_FALSE(keys.empty());
    for (const std::string& key : keys) {
        for (std::string_view damage : kDamage) {
            options.remote = {{key, std::string(damage)}};
            EXPECT_TRUE(PlayAMove()) << key << " = " << damage;
            EXPECT_EQ(Stats().errors, 0) << key << " = " << damage;
            ShutDown();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, DamagedRemoteTest, testing::Range(0, kShards));

}  // namespace
}  // namespace game
