/*
 * Checks how remote configuration text becomes records, numbers, flags and integer lists. The
 * tests change the text the device hands out between reads, which shows what is cached and what is
 * read afresh. A record and a plain number treat bad text differently: the record falls back to
 * the caller's default, the number becomes zero.
 */
#include "core/CoreTest.h"
#include "core/config/HalloweenConfig.h"
#include "core/config/IConfigAPI.h"
#include "core/config/LocalConfigAPI.h"
#include "core/config/RemoteValues.h"

namespace game {
namespace {

class RemoteValuesTest : public CoreTest {
protected:
    static void Serve(const std::string& text) { Device::Current().SetRemoteText(kKey, text); }
    static constexpr const char* kKey = "halloween_config";
};

TEST_F(RemoteValuesTest, ARecordIsParsedOnceItArrivesAndThenSharedByEachReadersCallers) {
    // Empty text means the value has not arrived. The default returned now must not be cached, or
    // the record served next would never be seen.
    Serve("");
    EXPECT_FALSE(RemoteValues::HalloweenConfig()->SplashScreenHalloweenActive);
    Serve(R"({"SplashScreenHalloweenActive": true})");
    const auto record = RemoteValues::HalloweenConfig();
    EXPECT_TRUE(record->SplashScreenHalloweenActive);
    // A field missing from the text keeps the record's own default.
    EXPECT_EQ(record->HalloweenSplashScreenDuration, 2);

    // Once parsed, the record stays: new text is ignored and callers get the same object. The
    // second reader has its own cache and therefore returns another object.
    Serve("{}");
    EXPECT_EQ(RemoteValues::HalloweenConfig(), record);
    EXPECT_NE(Service<IConfigAPI>()->DeserializeJson<HalloweenConfig>(kKey), record);
}

TEST_F(RemoteValuesTest, AMalformedRecordIsLoggedOnceAndGivesTheDefault) {
    Serve(R"({"SplashScreenHalloweenActive": "maybe"})");
    // Seven differs from the record's own default of 2, so the checks can tell whose default came
    // back.
    const HalloweenConfig fallback{.HalloweenSplashScreenDuration = 7};
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(Service<IConfigAPI>()->DeserializeJson(kKey, fallback)->HalloweenSplashScreenDuration, 7);
        EXPECT_EQ(LocalConfigAPI::Get(kKey, fallback).HalloweenSplashScreenDuration, 7);
    }
    // Four reads fail, but each reader remembers the failure and reports it once.
    EXPECT_EQ(Logged("is malformed"), 2) << "once by each of the two readers";
}

TEST_F(RemoteValuesTest, ALocalReadOfANumberOrFlagTakesTheRemoteTextAndAnUnreadableOneGivesZero) {
    struct Case {
        const char* remote;
        int integer;
        float real;
        bool flag;
    };
    constexpr const char* kProbe = "probe_value";
    // Empty text gives the caller's defaults, whereas unreadable text gives zero or false. An
    // integer read of 1.5 is unreadable too, so it gives 0, not 1. The flag ignores case.
    for (const Case c : {Case{"", 7, 2.5f, true}, Case{"12", 12, 12, false}, Case{"abc", 0, 0, false},
                         Case{"TRUE", 0, 0, true}, Case{"1.5", 0, 1.5f, false}}) {
        Device::Current().SetRemoteText(kProbe, c.remote);
        EXPECT_EQ(LocalConfigAPI::GetInt(kProbe, 7), c.integer) << c.remote;
        EXPECT_FLOAT_EQ(LocalConfigAPI::GetFloat(kProbe, 2.5f), c.real) << c.remote;
        EXPECT_EQ(LocalConfigAPI::GetBool(kProbe, true), c.flag) << c.remote;
        EXPECT_EQ(LocalConfigAPI::GetInt(kProbe, 7, false), 7) << "without the remote text, the default";
    }
}

TEST(IntegerLists, SplitAtTheSeparatorAndRefuseAnythingElse) {
    // A blank after the separator and a leading plus are accepted.
    EXPECT_THAT(RemoteValues::GetIntSplit("3, -1,+2"), testing::ElementsAre(3, -1, 2));
    // One bad element refuses the whole list, and a number beyond the int range throws the same
    // type as a malformed one.
    for (const char* list : {"", "1,,2", "1,2x", "99999999999"}) {
        EXPECT_THROW(RemoteValues::GetIntSplit(list), std::invalid_argument) << list;
    }
}

}  // namespace
}  // namespace game
