#include "art/Kit.h"
#include "core/CoreTest.h"
#include "core/config/RemoteEventConfig.h"
#include "core/time/PersistentTimerController.h"
#include "core/time/PersistentTimerView.h"
#include "core/time/RemainingTimeText.h"
#include "core/time/TamsikTime.h"
#include "core/time/TimeStamper.h"
#include "core/util/GameExtensions.h"
#include "support/LoopbackServer.h"

namespace game {
namespace {

class TimeTest : public CoreTest {
protected:
    void WaitForTime() {
        ASSERT_TRUE(WaitUntil([] { return TamsikTime::Instance()->IsResultComplete(); }));
    }
    void RestartAt(DateTime now) {
        Restart(now - Device::Current().Clock().UtcNow());
        WaitForTime();
    }
    static DateTime Now() { return TamsikTime::Instance()->NowTime(); }
    static ui::Widget<ui::Text> NewLabel() { return kit::Label(kit::Canvas("Canvas", 0), "", 40); }
};

TEST_F(TimeTest, TheServersDateCountsOnlyWhenItAnswersWell) {
    struct Case {
        int status;
        const char* date;
        int year;
    };
    constexpr const char* kGoodDate = "Wed, 01 May 2024 10:00:00 GMT";
    constexpr int kNoAnswer = 0;
    for (const Case& c : {Case{200, kGoodDate, 2024}, Case{200, "teatime", 2026}, Case{503, kGoodDate, 2026},
                          Case{kNoAnswer, kGoodDate, 2026}}) {
        LoopbackServer server([&](const httplib::Request& request, httplib::Response& response) {
            if (c.status == kNoAnswer) server.Hang();
            response.status = request.path == "/v2/time" ? c.status : 404;
            response.set_header("Date", c.date);
        });
        options.settings["time_host"] = server.Url();
        options.compose = [&] {
            InstallPublisherSdk();
            InstallCore();
            if (c.status == kNoAnswer) Scene::Current().Root().FindAll<TamsikTime>().at(0)->requestTimeoutSeconds = 0.1;
        };
        Restart();
        ASSERT_TRUE(WaitUntil([] { return Device::Current().Http().IsBusy() || Now().Year() > 1; }));
        FinishRequests();
        EXPECT_TRUE(TamsikTime::Instance()->IsResultComplete());
        EXPECT_EQ(Now().Year(), c.year) << c.status << " " << c.date;
    }
}

TEST_F(TimeTest, TheStoredShiftAppliesOnlyWithDeveloperTools) {
    Prefs().SetInt("sr_options_extra_time", 90);
    RestartAt({2027, 1, 1, 8});
    EXPECT_EQ(Now().ToString("HH:mm"), "08:00");
    Config(R"({"ENABLE_DEV_TOOLS": true})");
    RestartAt({2027, 1, 2, 8});
    EXPECT_EQ(Now().ToString("HH:mm"), "09:30");
}

TEST_F(TimeTest, CountdownsReadByTheirLengthAndFormat) {
    constexpr double kHour = 3600;
    const std::tuple<double, CountdownFormat, const char*> cases[] = {
        {76 * kHour, {}, "3d : 4h"},
        {24 * kHour, {.useColon = false}, "1d 0h"},
        {53 * kHour, {.useSpace = false}, "2d:5h"},
        {76 * kHour, {.showAsHours = true}, "76:00:00"},
        {2 * kHour + 184, {false, false}, "02:03:04"},
        {59, {}, "00:59"},
        {-95, {}, "00:00"},
    };
    const auto label = NewLabel();
    for (const auto& [seconds, format, text] : cases) {
        TamsikTime::Instance()->DisplayTime(seconds, label, format);
        EXPECT_EQ(label->GetText(), text);
    }
    EXPECT_EQ(TimeFormatter::FormatTime(45, true), "45s");
    EXPECT_EQ(TimeFormatter::FormatTime(3600, true), "1:00:00");
    EXPECT_EQ(TimeFormatter::FormatTime(86400, false), "00:00:00");
}

TEST_F(TimeTest, AHiddenCountdownEndsOnceAndMayStartAgainAsItEnds) {
    WaitForTime();
    const auto countdown = NewLabel().Hidden().Add<RemainingTimeText>();
    countdown->Initialize(false);
    std::string calls;
    countdown->SetEndTime("id", Now().AddSeconds(-1), [&] { calls += "past "; });
    countdown->SetEndTime("id", Now().AddSeconds(1), [&] { calls += "replaced "; });
    countdown->SetEndTime("id", Now().AddSeconds(2), [&] {
        calls += "first ";
        countdown->SetEndTime("id", Now().AddSeconds(2), [&] { calls += "second "; });
    });
    Wait(3);
    EXPECT_EQ(calls, "past first ");
    EXPECT_FALSE(countdown->IsTimePassed());
    Wait(3);
    EXPECT_EQ(calls, "past first second ");
    EXPECT_TRUE(countdown->IsTimePassed());
}

TEST_F(TimeTest, ACountdownSetByItsTextReadsItsEndAndWhatIsLeft) {
    WaitForTime();
    const auto countdown = NewLabel().Add<RemainingTimeText>();
    countdown->Initialize(false);
    const DateTime end = Now().AddSeconds(90);
    const std::string text = end.ToString(GameExtensions::kRemoteDatePattern);
    countdown->SetEndTime("chase", text, {});
    Wait(0.5);
    EXPECT_EQ(countdown->EndTime().ToString(GameExtensions::kRemoteDatePattern), text);
    EXPECT_NEAR(countdown->GetRemainingTime().TotalSeconds(), 89.5, 1.01);
    EXPECT_NEAR(TamsikTime::Instance()->GetRemainingTime("chase").TotalSeconds(), 89.5, 1.01);
    Wait(10);
    EXPECT_NEAR(countdown->GetRemainingTime().TotalSeconds(), 79.5, 1.01);

    EXPECT_EQ(TamsikTime::Instance()->GetRemainingTime("nobody"), TimeSpan::Zero());
    for (const char* bad : {"", "2026-12-26 12:00:00", "31/02/2026 10:00:00", "26/12/2026"}) {
        EXPECT_THROW(countdown->SetEndTime("chase", std::string(bad), {}), std::invalid_argument) << bad;
    }
    EXPECT_EQ(countdown->EndTime().ToString(GameExtensions::kRemoteDatePattern), text);
}

TEST_F(TimeTest, AMissingOrDamagedStampIsInactiveAndHasNoAge) {
    Prefs().SetString("damaged", "1_yesterday");
    Prefs().SetString(TimeStamper::kLifeTimerKey, "1");
    for (const char* name : {"missing", "damaged", TimeStamper::kLifeTimerKey}) {
        EXPECT_FALSE(TimeStamper::GetTimeStampActive(name)) << name;
        EXPECT_EQ(TimeStamper::GetTimeStampAge(name), TimeSpan::Zero()) << name;
    }
    const DateTime at = Device::Current().Clock().UtcNow();
    TimeStamper::SetTimeStamp("stamp", true, at);
    EXPECT_TRUE(TimeStamper::GetTimeStampPassed("stamp", at.AddSeconds(1)));
    EXPECT_FALSE(TimeStamper::GetTimeStampPassed("stamp", at));
    EXPECT_TRUE(TimeStamper::GetTimeStampPassed("missing", at));
}

TEST_F(TimeTest, APersistentTimerReportsThePeriodsThatPassedWhileTheGameWasClosed) {
    const auto build = [] {
        const auto label = NewLabel();
        const auto timer = label.Add<PersistentTimerController>();
        timer->data = {"refill", 60};
        timer->view = label.Add<PersistentTimerView>();
        timer->view->timerTexts = {label};
        return timer;
    };
    build()->SetTimer({}, -1, true);
    Wait(2.5);
    EXPECT_TRUE(Sees("00:58"));

    Restart(TimeSpan::FromSeconds(150));
    std::vector<int> periods;
    const auto timer = build();
    for (int i = 0; i < 2; ++i) timer->ContinueTimer([&](int count) { periods.push_back(count); }, true);
    EXPECT_TRUE(Sees("00:00"));
    Wait(3);
    EXPECT_THAT(periods, testing::ElementsAre(2));
}

TEST_F(TimeTest, EventWindowsFollowTheirCalendar) {
    struct Case {
        DateTime now;
        const char* timeType;
        bool active;
        DateTime start = {}, end = {};
    };
    const Case cases[] = {
        {{2026, 12, 30, 12}, "Biweekly", false},
        {{2026, 12, 30, 13}, "Weekly", true, {2026, 12, 28, 10}, {2027, 1, 3, 22}},
        {{2027, 1, 1, 12}, "Biweekly", true, {2026, 12, 28, 10}, {2027, 1, 3, 22}},
        {{2027, 1, 4, 9}, "Biweekly", false, {2027, 1, 4, 10}, {2027, 1, 10, 22}},
        {{2027, 1, 5, 23}, "Daily", false, {2027, 1, 5, 10, 0, 1}, {2027, 1, 5, 22, 59, 59}},
        {{2027, 1, 11, 12}, "Biweekly", false},
        {{2027, 1, 20}, "Date", true, {2026, 1, 5}, {2027, 2, 1}},
        {{2028, 2, 10}, "Monthly", true, {2028, 2, 1, 10, 0, 1}, {2028, 2, 29, 22, 59, 59}},
    };
    RemoteEventConfig config{.EventType = "Race",
                             .StartDay = "Monday",
                             .EndDay = "Sunday",
                             .StartHour = 10,
                             .EndHour = 22,
                             .StartDate = "05/01/2026 00:00:00",
                             .EndDate = "01/02/2027 00:00:00"};
    DateTime start, end;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.ToString());
        RestartAt(c.now);
        config.TimeType = c.timeType;
        EXPECT_EQ(GameExtensions::GetIsEventActiveAndDates(config, start, end), c.active);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(end, c.end);
    }

    config.EndDay = config.EndDate = "someday";
    for (const char* timeType : {"Weekly", "Date"}) {
        config.TimeType = timeType;
        EXPECT_FALSE(GameExtensions::GetIsEventActiveAndDates(config, start, end));
    }
    EXPECT_EQ(Logged("Race WRONG DATE!"), 2);
}

}  // namespace
}  // namespace game
