#include "core/registry/ServiceLocator.h"
#include "events/LiveEventsInstall.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "play/BoardTest.h"

namespace game {
namespace {

/// A level at which every live event of the shipped calendar has unlocked.
constexpr int kLevel = 21;

/// A remote value of the live events and the social features, the button of its screen when it has one, and the
/// record that it is tried with in place of what players get.
struct Feature {
    std::string key;
    std::string button;
    std::string record = {};
    /// Whether a start, a won level and the screen read it; the end-game offer's is read only when a level is lost.
    bool readByAWin = true;
};

/// The values that are no live event's own.
const Feature kOwnFeatures[] = {
    {"events_config_v3", ""},
    {"iap_offer_config_v6", "SalesButton"},
    {"ladder_offer_config_v2", "LadderOfferButton",
     R"({"LadderOffers": [{"OfferType": "LadderOffer_Default", "TierDatas": [{"Type": "Free", "Coins": 100},
        {"Type": "IAP", "ProductID": "vantor_ladder_01", "Coins": 1000, "UnlimitedLives": 30}]}]})"},
    {"ego_config_v3", "", {}, false},
    {"is_leaderboard_active", "RankingTab", "true"},
    {"leaderboard_config", "RankingTab",
     R"({"GlobalTournamentConfig": {"IsActive": true, "TournamentId": 4,
        "FirstMonthlyLeaderboardStartDate": "17/01/2025 14:55:00"}, "MonthlyTournamentConfig": {"IsActive": true,
        "TournamentId": 5, "FirstMonthlyLeaderboardStartDate": "01/02/2025 00:00:00"}})"},
    {"weekly_leaderboard_config", "RankingTab",
     R"({"IsActive": true, "WeeklyTournamentId": 1, "FirstWeeklyLeaderboardStartDate": "07/12/2026 00:00:00",
        "WeeklyTournamentStartLevel": 10, "RewardList": [{"ChestType": "Tier3", "Rewards": [{"ID": "Coin",
        "Amount": 1000}]}]})"},
    {"profile_is_active", "ProfileButton", "true"},
    {"profile_tab_config", "ProfileButton"},
    {"profile_edit_frames_config", "ProfileButton",
     R"({"IsActive": true, "FrameDatas": [{"ID": 0, "IsLocked": false, "LockedMessage": "", "ShowInFrames": true},
        {"ID": 5, "IsLocked": true, "LockedMessage": "custom1", "ShowInFrames": true}]})"},
};

/// Those, and each record that a live event of the game reads.
std::vector<Feature> AllFeatures() {
    std::vector<Feature> features(std::begin(kOwnFeatures), std::end(kOwnFeatures));
    for (const LiveEventModule& module : BuiltInLiveEvents()) {
        for (const EventRecord& record : module.remoteRecords)
            features.push_back({record.key, module.homeButton, record.example});
    }
    return features;
}

const std::vector<Feature> kFeatures = AllFeatures();

/// A whole value as it can arrive: nothing, the wrong type, huge and negative.
constexpr std::string_view kWholeDamage[] = {"", "[true]", "99999999999999999999", "-2147483648"};
/// The same for a number anywhere inside a record, with a small negative and a zero, which a count, a price, a
/// divisor or a checkpoint cannot be either.
const Json kNumberDamage[] = {Json(""), Json(INT32_MAX), Json(INT32_MIN), Json(-1), Json(0)};

/// The value with every number in it, however deep, replaced by `number`.
Json WithNumbers(const Json& value, const Json& number) {
    if (value.IsNumber()) return number;
    if (value.IsArray()) {
        Json::Array elements;
        for (const Json& element : value.AsArray()) elements.push_back(WithNumbers(element, number));
        return elements;
    }
    if (value.IsObject()) {
        Json object = Json::Object();
        for (const auto& [key, member] : value.AsObject()) object.Set(key, WithNumbers(member, number));
        return object;
    }
    return value;
}

bool HoldsNumbers(const Json& value) {
    return WithNumbers(value, Json(nullptr)) != value;
}

std::string FeatureName(const testing::TestParamInfo<Feature>& info) {
    std::string name(info.param.key);
    std::ranges::replace_if(name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); }, '_');
    return name;
}

class DamagedEventRemoteTest : public BoardTest {
protected:
    DamagedEventRemoteTest() {
        ShippedConfig();
        // The choice of power-ups before a level is tried elsewhere; here the level is to be won with plain taps.
        Config(R"({"POWER_UP_CONFIG_4.2": {"isEnabled": false}})");
    }

    /// The feature's own record, or what players get for the key when it has none.
    std::string BaseValue(const Feature& feature) const {
        if (!feature.record.empty()) return std::string(feature.record);
        const auto shipped = options.remote.find(feature.key);
        return shipped != options.remote.end() ? shipped->second : std::string();
    }

    /// Runs frames until the home screen's steps have run, closing what opens by itself on the way.
    void ReachHome() {
        static constexpr std::string_view kClosers[] = {"CloseButton",       "WorldCloseButton",     "TaskEventClose",
                                                        "DynamicQuestClose", "PassInfoClose",        "FrameContinue",
                                                        "ClaimButton",       "WinStreakPrizeScreen", "UnlockTapArea"};
        const int before = Logged("launchpad steps completed");
        for (int frame = 0; frame < 20000 && Logged("launchpad steps completed") == before; ++frame) {
            if (frame % 20 == 19)
                if (const auto closer = std::ranges::find_if(kClosers, [&](auto name) { return CanTap(name); });
                    closer != std::end(kClosers))
                    TapName(*closer);
            Step();
        }
        ASSERT_GT(Logged("launchpad steps completed"), before) << Screen();
    }

    /// Plays the next level of the home road to its win, through what the events show before and after it, and comes
    /// back home.
    void WinALevel() {
        static constexpr std::string_view kBeforePlay[] = {"PowerUpPlayButton", "ConsecutiveWinPlayButton",
                                                           "ConsecutiveWinInfoPlayButton", "ClaimBoosterButton",
                                                           "PowerUpCard0"};
        TapButton("PlayButton");
        const auto playing = [&] { return State() == "playing" && CanTap("GameplaySettingsButton"); };
        for (int frame = 0; frame < 3600 && !playing(); ++frame) {
            if (frame % 20 == 19)
                if (const auto button = std::ranges::find_if(kBeforePlay, [&](auto name) { return CanTap(name); });
                    button != std::end(kBeforePlay))
                    TapName(*button);
            Step();
        }
        ASSERT_TRUE(playing()) << Screen();
        Settle();
        // Whatever a power-up took away, the passengers left board the bus one tap each.
        for (int tap = 0; tap < 20 && State() == "playing"; ++tap) {
            Wait(0.5);
            const Json board = Board();
            const auto& cells = board["cells"].AsArray();
            const auto free = std::ranges::find_if(cells, [](const Json& cell) { return cell["free"].AsBool(); });
            if (free == cells.end()) break;
            Send({{(*free)["x"].AsInt(), (*free)["y"].AsInt()}});
        }
        const auto home = [&] { return Service<LaunchpadMediator>()->IsActive() && State() != "playing"; };
        for (int frame = 0; frame < 3600 && !home(); ++frame) {
            if (frame % 20 == 19) {
                if (CanTap("Continue"))
                    TapText("Continue");
                else if (CanTap("CloseButton"))
                    TapName("CloseButton");
            }
            Step();
        }
        ASSERT_TRUE(home()) << State() << " " << Grid() << " | " << Bench() << " | " << Buses() << Screen();
    }

    /// Boots at home, wins a level, and opens the feature's screen when its button shows. Answers whether the game
    /// got that far without a step ending in an exception.
    void PlayThrough(std::string_view button, const std::string& what) {
        BootAt(kLevel);
        ReachHome();
        if (HasFatalFailure()) return;
        WinALevel();
        if (HasFatalFailure()) return;
        ReachHome();
        if (HasFatalFailure()) return;
        EXPECT_EQ(Get("LEVEL"), Json(kLevel + 1)) << what << ": the won level did not count";
        if (!button.empty() && CanTap(button)) {
            TapButton(button);
            Wait(2);
        }
        EXPECT_EQ(Stats().errors, 0) << what;
    }
};

class DamagedFeature : public DamagedEventRemoteTest, public testing::WithParamInterface<Feature> {};
using DamagedRecordField = DamagedFeature;

/// The features whose value is a record of fields.
std::vector<Feature> Records() {
    std::vector<Feature> records;
    for (const Feature& feature : kFeatures)
        if (!feature.record.starts_with("true")) records.push_back(feature);
    return records;
}

// The value in turn empty, of the wrong type, huge and negative: the game starts, plays a level and opens the
// feature's screen, and names the value that it ignored.
TEST_P(DamagedFeature, AWholeValueIsIgnoredAndSaid) {
    const Feature& feature = GetParam();
    for (std::string_view damage : kWholeDamage) {
        options.remote[std::string(feature.key)] = std::string(damage);
        const std::string what = fmt::format("{} = {}", feature.key, damage);
        PlayThrough(feature.button, what);
        if (!damage.empty() && feature.readByAWin)
            EXPECT_GT(Logged(fmt::format("remote value \"{}\"", feature.key)) +
                          Logged(fmt::format("remote value {} =", feature.key)),
                      0)
                << what << " was ignored without a word";
        ShutDown();
        if (HasFatalFailure()) return;
    }
}

// Each field of the record in turn with every number in it empty, huge, negative or zero.
TEST_P(DamagedRecordField, EachFieldDamagedLeavesTheGamePlaying) {
    const Feature& feature = GetParam();
    const Json base = Json::Parse(BaseValue(feature));
    ASSERT_TRUE(base.IsObject()) << feature.key << " is no record";
    for (const auto& [field, value] : base.AsObject()) {
        for (const Json& damage : kNumberDamage) {
            if (!HoldsNumbers(value) && damage != Json("")) continue;
            Json record = base;
            record.Set(field, damage.IsString() && !value.IsNumber() ? damage : WithNumbers(value, damage));
            options.remote[std::string(feature.key)] = record.Dump();
            PlayThrough(feature.button, fmt::format("{}.{} = {}", feature.key, field, damage.Dump()));
            ShutDown();
            if (HasFatalFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Remote, DamagedFeature, testing::ValuesIn(kFeatures), FeatureName);
INSTANTIATE_TEST_SUITE_P(Remote, DamagedRecordField, testing::ValuesIn(Records()), FeatureName);

// The clock moves a year either way while every event of the shipped calendar is in the middle of its window: the
// session plays on, and so does the next start.
TEST_F(DamagedEventRemoteTest, TheClockMovedAYearEitherWayInTheMiddleOfTheWindows) {
    constexpr double kYear = 365 * 24 * 3600.0;
    for (const double jump : {kYear, -kYear}) {
        const std::string what = fmt::format("the clock moved {} days", jump / (24 * 3600));
        BootAt(kLevel);
        ReachHome();
        ASSERT_FALSE(HasFatalFailure());
        Device::Current().Clock().Advance(jump);
        WinALevel();
        ReachHome();
        ASSERT_FALSE(HasFatalFailure()) << what;
        std::set<std::string_view> opened;
        for (const Feature& feature : kFeatures) {
            if (feature.button.empty() || !CanTap(feature.button) || !opened.insert(feature.button).second) continue;
            TapButton(feature.button);
            Wait(2);
            ShutDown();
            Boot();
            ReachHome();
            ASSERT_FALSE(HasFatalFailure()) << what << ", after " << feature.button;
        }
        EXPECT_EQ(Stats().errors, 0) << what;
        ShutDown();
        options.clock.start = DateTime(2026, 12, 26, 12);
    }
}

}  // namespace
}  // namespace game
