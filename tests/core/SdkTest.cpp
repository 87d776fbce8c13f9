/*
 * Covers the publisher SDK from start to restart: parameter bags, remote values, identity, error
 * reports, revenue steps, event conditions, fallback sheets and network requests. Most tests set
 * options or remote text first and then call Boot, since the SDK reads them as it starts. Those
 * about lasting state call Restart and ask the new instances again. Journals, sent tokens and a
 * local server stand in for the outside world.
 */
#include "core/sdk/BaseData.h"
#include "core/sdk/CrashReporter.h"
#include "core/sdk/EventCondition.h"
#include "core/sdk/GenericNetworkManager.h"
#include "core/sdk/LtvManager.h"
#include "core/sdk/Orvanthe.h"
#include "core/sdk/OrvantheCore.h"
#include "core/sdk/OrvantheLog.h"
#include "core/sdk/RemoteConfig.h"
#include "core/sdk/SdkLayout.h"
#include "services/ServicesTest.h"
#include "support/LoopbackServer.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Composes the scene from the publisher SDK alone, without the game's core services.
class SdkTest : public ServicesTest {
protected:
    SdkTest() { options.compose = InstallPublisherSdk; }
};

TEST_F(SdkTest, ABagRefusesAFifthValueOfOneType) {
    Params bag = Params::New().Set("a", "1").Set("a", "2").Set("b", "").Set("c", "").Set("d", "");
    // The bag already holds a, b, c and d. Both e and a new value for a are refused, so a stays
    // "2" and two lines are logged. Integers have their own limit.
    bag.Set("e", "").Set("a", "3").Set("number", 5);
    EXPECT_EQ(bag.stringVals, (Params::Values<std::string>{{"a", "2"}, {"b", ""}, {"c", ""}, {"d", ""}}));
    EXPECT_EQ(bag.intVals.size(), 1);
    EXPECT_EQ(Logged("You cannot set more than 4 string values for event parameters."), 2);
}

TEST_F(SdkTest, RemoteTextsThatDoNotParseGiveTheDefault) {
    // The value of huge is 2^31, one more than an int can hold.
    Config(R"({"fraction": 12.5, "grouped": " 1,250.5e1 ", "huge": "2147483648", "one": 1, "yes": " TRUE ",
               "no": "False", "empty": "", "nothing": null, "nan": "nan"})");
    Boot();
    const RemoteConfig& remote = RemoteConfig::GetInstance();
    for (const char* key : {"fraction", "huge", "empty", "nothing", "absent"})
        EXPECT_EQ(remote.GetInt(key, 7), 7) << key;
    EXPECT_EQ(remote.GetInt("one", 7), 1);
    EXPECT_EQ(remote.GetFloat("fraction", 7), 12.5f);
    // Blanks around the number and the grouping comma are dropped: 1250.5 times ten is 12505.
    EXPECT_EQ(remote.GetFloat("grouped", 7), 12505);
    EXPECT_EQ(remote.GetFloat("nan", 7), 7);
    EXPECT_TRUE(remote.GetBool("yes", false));
    EXPECT_FALSE(remote.GetBool("no", true));
    EXPECT_FALSE(remote.GetBool("one", false));
    // For a text, empty is a real value, while null counts as absent.
    EXPECT_EQ(remote.Get("empty", "default"), "");
    EXPECT_EQ(remote.Get("nothing", "default"), "default");
}

TEST_F(SdkTest, ItIsReadyOfflineAndKeepsItsIdentity) {
    options.clock.utcOffset = TimeSpan::FromMinutes(-210);
    // An unreadable answer to the start request must not keep the SDK from becoming ready.
    Config(R"({"orvanthe_start_answer": "garbage"})");
    Boot();
    Step();
    EXPECT_TRUE(OrvantheCore::Instance()->sdkIsReady);
    const std::string userId = OrvantheCore::Instance()->userId;

    Restart(TimeSpan::FromDays(2));
    BaseData envelope;
    envelope.FillBaseData(5);
    EXPECT_EQ(envelope.user_id, userId);
    // The envelope is filled two days later, but must still carry the moment of the first start,
    // in UTC.
    EXPECT_EQ(envelope.install_time, DateTime(2026, 12, 26, 12).UnixMilliseconds());
    EXPECT_EQ(envelope.timezone_offset, "-03:30");
    // The same moment in local time: an offset of -210 minutes turns 12:00 into 08:30.
    EXPECT_EQ(OrvantheCore::Instance()->installTimeForCv, DateTime(2026, 12, 26, 8, 30));
}

TEST_F(SdkTest, OnlyCriticalErrorsAreFiledWithWhatLedToThem) {
    Boot();
    Orvanthe::LevelCompleted(9, "600", {});
    OrvantheLog::LogError("SHOP", "slow");
    OrvantheLog::LogError("SHOP", "broken", true);
    const Json::Array reports = Device::Current().GetJournal(CrashReporter::kJournal).TakeRecent();
    // The first error is not critical, so it gets no report of its own and appears only among the
    // steps that led to the second.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0]["exception"], "[SHOP] broken");
    EXPECT_EQ(reports[0]["keys"]["last_completed_level"], "9");
    EXPECT_THAT(reports[0]["breadcrumbs"].AsArray(), testing::Contains(Json("ERROR <SHOP> slow")));
    EXPECT_EQ(Logged("slow"), 0);
}

TEST_F(SdkTest, OneAdSendsTheHighestRevenueStepItReaches) {
    // Only the step at 10 has a token configured. The step at 2 has none and is sent under its own
    // name.
    options.settings["attribution_token_revenue_10"] = "ab12cd";
    Boot();
    // The total runs 0.5, 3.5, 13.5. The first amount reaches no step, and the other two send one
    // token each.
    for (const float amount : {0.5f, 3.f, 10.f}) LtvManager::GetInstance().UpdateRevenue(amount);
    EXPECT_THAT(SentTokens(), ElementsAre("revenue_2", "ab12cd"));
    EXPECT_FALSE(LtvManager::GetInstance().IsBuyer());
    LtvManager::GetInstance().UpdateIAPRevenue(2);

    Restart();
    // The purchase of 2 is not part of this sum, but it does make the player a buyer, and that
    // survives the restart.
    EXPECT_EQ(LtvManager::GetInstance().LifeTimeRevenue(), 13.5f);
    // No conversion value was ever set, which reads as -1.
    EXPECT_EQ(LtvManager::GetInstance().ConversionValue(), -1);
    EXPECT_TRUE(LtvManager::GetInstance().IsBuyer());
}

TEST_F(SdkTest, TheConversionValueAndWhatPurchasesPaidOutliveARestart) {
    Boot();
    LtvManager& ltv = LtvManager::GetInstance();
    EXPECT_EQ(ltv.IapLifetimeRevenue(), 0);
    ltv.UpdateConversionValue(5);
    ltv.UpdateIAPRevenue(1.99f);
    ltv.UpdateIAPRevenue(4.99f);
    ltv.UpdateConversionValue(12);

    Restart();
    EXPECT_EQ(LtvManager::GetInstance().ConversionValue(), 12);
    // Both purchases are added up: 1.99 + 4.99 = 6.98.
    EXPECT_FLOAT_EQ(LtvManager::GetInstance().IapLifetimeRevenue(), 6.98f);
    // The stored key is spelled out because a changed key would lose the value already saved on a
    // device.
    EXPECT_EQ(Prefs().GetInt("LtvManagercv_history"), 12);
    EXPECT_EQ(LtvManager::GetInstance().LifeTimeRevenue(), 0) << "purchases are not ad revenue";
}

TEST_F(SdkTest, ADynamicEventIsSentOncePerInstall) {
    // The first condition is incomplete; it must be passed over without holding up the second.
    Config(R"({"orvanthe_start_answer": {"dynamic_events": [{"token": "broken", "condition": "level >"},
                                                            {"token": "keen", "condition": "level >= 3 && ltv > 0.15"}]}})");
    Boot();
    Orvanthe::LevelStarted(3, "3", {});
    // Level 3 satisfies the first half, but a total of 0.1 is not above 0.15. The next 0.1 makes
    // it true, and the one after finds it still true and must not send again.
    LtvManager::GetInstance().UpdateRevenue(0.1f);
    EXPECT_THAT(SentTokens(), IsEmpty());
    LtvManager::GetInstance().UpdateRevenue(0.1f);
    LtvManager::GetInstance().UpdateRevenue(0.1f);
    EXPECT_THAT(SentTokens(), ElementsAre("keen"));

    Restart();
    LtvManager::GetInstance().UpdateRevenue(0.1f);
    EXPECT_THAT(SentTokens(), IsEmpty());
}

TEST(EventConditionTest, OnlyTheGrammarIsUnderstood) {
    // An empty optional means the text was not understood, which is different from false. And
    // binds tighter than or, so the fourth case is true and its bracketed twin false. An unknown
    // part spoils the whole condition even when the left side already decides it.
    const std::pair<std::string, std::optional<bool>> cases[] = {
        {"level>=10", true},
        {" 10 < level ", false},
        {"ltv == 0.1 && level != 9", true},
        {"level > 1 || level > 20 && ltv > 5", true},
        {"(level > 1 || level > 20) && ltv > 5", false},
        {"", {}},
        {"level", {}},
        {"coins > 1", {}},
        {"level > 1 || exit(0)", {}},
        {"(level > 1", {}},
        {"level > 1; level > 2", {}},
        {std::string(100000, '(') + "level > 1", {}},
    };
    for (const auto& [condition, expected] : cases) {
        // The value 0.1f is not exactly 0.1, so the equality case also proves that rounding does
        // not break a comparison. The label is cut short for the condition with 100000 brackets.
        EXPECT_EQ(EvaluateCondition(condition, {{"level", 10}, {"ltv", 0.1f}}), expected) << condition.substr(0, 40);
    }
}

TEST_F(SdkTest, HelpPrivacyAndMailFallBackToSheetsThatClose) {
    options.settings["support_address"] = "help@example.org";
    Boot();
    // Each action is paired with a text that only its own sheet should show.
    const std::pair<Action, std::string> sheets[] = {
        {Orvanthe::ShowFAQ, "How do I play?"},
        {Orvanthe::ShowSettingsView, OrvantheCore::Instance()->userId},
        {[] { Orvanthe::ShowSupportView("Bus & me", "It left; $(without) me"); }, "Bus & me"},
    };
    for (const auto& [show, text] : sheets) {
        show();
        WaitForText(text);
        TapButton("CloseButton");
        Wait(0.5);
        EXPECT_FALSE(Sees(text));
    }
    // The ampersand has to be encoded, or it would end the subject and begin another field. The
    // player's ID follows the message after a blank line.
    EXPECT_THAT(Device::Current().GetDesktop().LastUrl(),
                HasSubstr("subject=Bus%20%26%20me&body=It%20left%3B%20%24%28without%29%20me%0A%0AOrvanthe%20ID%3A%20"));
}

TEST_F(SdkTest, ASocialRequestEndsInExactlyOneCallback) {
    const LoopbackServer server([](const httplib::Request& request, httplib::Response& response) {
        // The server accepts only a PUT carrying the game's ID, so the 200 from the echo path also
        // proves the method and header. It returns the body unchanged, and the test thereby
        // chooses the answer.
        const bool isKnown = request.method == "PUT" && request.get_header_value("GameID") == "game7";
        response.status = isKnown && request.path != "/refuse" ? 200 : 409;
        response.body = request.body;
    });
    options.settings["game_id"] = "game7";
    Boot();

    std::vector<std::string> calls;
    const auto put = [&](const std::string& url, const std::string& body, HttpClient::Callback onFailed = {}) {
        Host()->StartRoutine(GenericNetworkManager<int>().PostWithResponseSocial(
            url, body, [&](GenericResponse<int> response) { calls.push_back(std::to_string(*response.data)); },
            [&](std::string) { calls.push_back("error"); }, 0, true, onFailed));
        // Finishing the requests is not enough; the waiting routine needs one more step to deliver
        // its callback.
        FinishRequests();
        Step();
    };
    put(server.Url() + "/echo", "42");
    // The request succeeds, but the answer is no integer, so it ends in the error callback.
    put(server.Url() + "/echo", "no number");
    put(server.Url() + "/refuse", "1",
        [&](const HttpResponse& failed) { calls.push_back(std::to_string(failed.status)); });
    put(server.Url() + "/refuse", "1");
    put("nowhere", "1");
    // Five requests leave five entries. With a failure handler the status takes the place of the
    // general error, and an address that leads nowhere ends as an error too.
    EXPECT_THAT(calls, ElementsAre("42", "error", "409", "error", "error"));
}

}  // namespace
}  // namespace game
