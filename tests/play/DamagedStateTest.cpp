#include "core/storage/OrvantheStorageSaveData.h"
#include "play/PlayTest.h"

namespace game {
namespace {

using Value = Preferences::Value;

/// Keys that the game keeps besides those of the save record.
constexpr std::string_view kOtherKeys[] = {
    "GoldenLevels",   "LevelTryAmounts",  "PURCHASED_SKINS", "SELECTED_SKIN",
    "SETTINGS_MUSIC", "FIRST_SESSION_AT", "pending_win",
};

/// Keys that choose the level, which may then be one without a file.
const std::set<std::string, std::less<>> kLevelKeys = {"LEVEL", "ENDGAME_LEVEL"};

std::vector<std::string> KeysToDamage() {
    std::vector<std::string> keys;
    for (const auto& property : OrvantheStorageSaveData::Properties()) keys.emplace_back(property.key);
    for (std::string_view key : kOtherKeys) keys.emplace_back(key);
    std::ranges::sort(keys);
    keys.erase(std::ranges::unique(keys).begin(), keys.end());
    return keys;
}

/// What a stored value can have become: nothing, the wrong type, or far outside what the game writes.
const Value kDamage[] = {
    Value(std::string()), Value(std::string("{not a number")), Value(2147483647), Value(-2147483647),
    Value(-1.5f),         Value(std::string(100000, '9')),
};

std::string Describe(const Value& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held).substr(0, 20); }, value);
}

class DamagedStateTest : public PlayTest, public testing::WithParamInterface<std::string> {};

// Each stored key in turn holds something that the game never wrote: it starts, plays a move, and keeps going.
TEST_P(DamagedStateTest, TheGameStartsAndPlays) {
    for (const Value& damage : kDamage) {
        options.preferences[GetParam()] = damage;
        options.preferences.emplace("LEVEL", 11);
        Boot();
        Wait(1);
        StartLevel();
        Wait(1);
        ClaimIntroducedBooster();
        const Json board = Board();
        if (kLevelKeys.contains(GetParam()) && board["state"] != "playing") {
            // A level far past the shipped files cannot be built, and the home screen stands in for it.
            EXPECT_TRUE(CanTap("PlayButton")) << "with " << Describe(damage);
            EXPECT_EQ(Stats().errors, 0) << "with " << Describe(damage);
            ShutDown();
            continue;
        }
        ASSERT_EQ(board["state"], "playing") << "with " << Describe(damage);
        for (const Json& cell : board["cells"].AsArray()) {
            if (!cell["free"].AsBool()) continue;
            TapCell(cell["x"].AsInt(), cell["y"].AsInt());
            break;
        }
        Settle();
        EXPECT_EQ(Stats().errors, 0) << "with " << Describe(damage);
        ShutDown();
    }
}

using ClockJumpTest = PlayTest;

// The device's clock is set a year on, then two years back: stamps from the future or far past change nothing that
// the player can see go wrong.
TEST_F(ClockJumpTest, AYearForwardOrBackStillStartsAndPlays) {
    options.preferences["LEVEL"] = 11;
    Boot();
    for (const double days : {0.0, 365.0, -730.0}) {
        if (days != 0) Restart(TimeSpan::FromDays(days));
        Wait(1);
        StartLevel();
        Wait(1);
        ClaimIntroducedBooster();
        const Json board = Board();
        ASSERT_EQ(board["state"], "playing") << days << " days away";
        const auto free =
            std::ranges::find_if(board["cells"].AsArray(), [](const Json& cell) { return cell["free"].AsBool(); });
        ASSERT_NE(free, board["cells"].AsArray().end());
        TapCell((*free)["x"].AsInt(), (*free)["y"].AsInt());
        Settle();
        EXPECT_EQ(Board()["cells"].AsArray().size() + 1, board["cells"].AsArray().size()) << days << " days away";
    }
}

INSTANTIATE_TEST_SUITE_P(EachKey, DamagedStateTest, testing::ValuesIn(KeysToDamage()), [](const auto& info) {
    std::string name = info.param;
    std::ranges::replace_if(name, [](char letter) { return !std::isalnum(letter); }, '_');
    return name;
});

}  // namespace
}  // namespace game
