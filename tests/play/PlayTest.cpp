/*
 * Drives the whole game for tests through what a player can see and tap. A test fills `options`,
 * `Boot` hands them to the driver, and the helpers then run frames until a text, a button at rest
 * or a finished round of home steps turns up. A wait for a text or a tap that runs out throws,
 * with the texts and buttons then on the screen in its message. Failed steps are added up at the
 * end of each run and compared with the expected number in `TearDown`.
 */
#include "play/PlayTest.h"

#include <thread>

#include "engine/assets/Assets.h"

namespace game {
namespace {

// The loop goes on after a match, so of several reachable buttons with that name or label the last
// one listed is returned.
std::optional<Rect> FindButton(std::string_view nameOrText) {
    std::optional<Rect> topmost;
    for (const ui::SeenButton& button : ui::ReachableButtons()) {
        if (button.name == nameOrText || button.text == nameOrText) topmost = button.rect;
    }
    return topmost;
}

std::string ScreenText() {
    std::string texts, buttons;
    for (const ui::SeenText& seen : ui::VisibleTexts()) texts += fmt::format(" \"{}\"", seen.text);
    for (const ui::SeenButton& seen : ui::ReachableButtons()) buttons += " " + seen.name;
    return fmt::format("\n  texts:{}\n  buttons:{}", texts, buttons);
}

[[noreturn]] void GiveUpOn(std::string_view wanted) {
    throw std::runtime_error(fmt::format("waited in vain for {}{}", wanted, ScreenText()));
}

// `merge` moves over just the keys that `additions` lacks, so on a clash the addition wins. Values
// are replaced whole, not field by field: a second object under the same top-level key drops the
// fields of the first.
void Overlay(TextTable& table, TextTable additions) {
    additions.merge(table);
    table = std::move(additions);
}

}  // namespace

Ref<Object> FindNamed(const Object& node, std::string_view name) {
    for (const Ref<Object>& child : node.Children()) {
        if (child->Name() == name) return child;
        // The subtree of a child comes before its next sibling, so a match deep under the first
        // child beats the second child itself. `node` is not compared.
        if (const Ref<Object> found = FindNamed(*child, name)) return found;
    }
    return {};
}

PlayTest::PlayTest() {
    options.dataFolder = folder / "data";
    options.levelsFolder = folder / "levels";
    options.clock = {.start = DateTime(2026, 12, 26, 12), .utcOffset = TimeSpan::Zero()};
    SeenFirstTimeScreens();
}

void PlayTest::SeenFirstTimeScreens() {
    // A player who has already been asked for a name, as the profile panel asks once on the second home screen.
    options.preferences["edit_profile_shown"] = 1;
    // And who has seen the weekly league's rules, to which the home screen points from the league's start level.
    options.preferences["weekly_leaderboard_tutorial_shown_"] = 1;
}

void PlayTest::TearDown() {
    // Must come before the comparison, because `AfterEnd` adds the failures of the last run. The
    // comparison is exact: one failure expected and none seen fails the test as well.
    ShutDown();
    EXPECT_EQ(failures_, expectedFailures_) << "steps ended by an exception";
}

void PlayTest::Config(std::string_view json) {
    Overlay(options.remote, ParseTextTable(json));
}

void PlayTest::ShippedConfig() {
    Overlay(options.remote, LoadTextTable(Assets::Path("config/remote.json")));
}

void PlayTest::WriteLevel(int id, std::string_view json) {
    folder.Write(fmt::format("levels/{}.json", id), json);
}

void PlayTest::Boot() {
    Driver::Boot(options);
    // Without this a `Restart` would pass the starting values again and put them over what the
    // game has saved since.
    options.preferences.clear();
}

void PlayTest::Restart(TimeSpan away) {
    // Ending the run lets `BeforeEnd` store the game's present time as the next start. Time added
    // before that would be overwritten.
    ShutDown();
    *options.clock.start += away;
    Boot();
}

void PlayTest::BeforeEnd() {
    // Reads the device's clock, so it has to run while the device still exists.
    options.clock.start = Device::Current().Clock().UtcNow();
}

void PlayTest::AfterEnd() {
    // Added rather than assigned, since one test may go through several runs.
    failures_ += FailedSteps();
}

void PlayTest::ExpectTidyScreen(std::string_view name) {
    // The rounding of a label's rect to whole pixels may touch the edge without showing there.
    constexpr float kSlack = 1;
    const Vec2 screen = Vec2(options.size);
    const std::string where = fmt::format("{} at {} x {}", name, options.size.x, options.size.y);
    for (const ui::SeenText& text : ui::VisibleTexts()) {
        // The world runs on past the screen's edge.
        if (text.inWorld) continue;
        const Rect& rect = text.rect;
        // With a slack of 1, a text that starts at x = 1 passes and one at 0.5 fails.
        EXPECT_TRUE(rect.min.x >= kSlack && rect.min.y >= kSlack && rect.max.x <= screen.x - kSlack &&
                    rect.max.y <= screen.y - kSlack)
            << where << ": \"" << text.text << "\" reaches the edge at " << rect.min.x << ", " << rect.min.y << " to "
            << rect.max.x << ", " << rect.max.y;
    }
    std::vector<ui::SeenButton> buttons = ui::ReachableButtons();
    // A press anywhere beside the others closes what is open: it lies under them by design.
    std::erase_if(buttons, [&](const ui::SeenButton& button) {
        return button.rect.min.x <= 0 && button.rect.min.y <= 0 && button.rect.max.x >= screen.x &&
               button.rect.max.y >= screen.y;
    });
    for (size_t i = 0; i < buttons.size(); ++i) {
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const Rect overlap = buttons[i].rect.Intersection(buttons[j].rect);
            // Two buttons count as overlapping only when the shared area is at least a pixel in
            // both directions: 40 x 0.5 passes, 40 x 2 fails.
            EXPECT_TRUE(overlap.Size().x < kSlack || overlap.Size().y < kSlack)
                << where << ": " << buttons[i].name << " and " << buttons[j].name << " overlap by " << overlap.Size().x
                << " x " << overlap.Size().y;
        }
    }
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path shots = std::filesystem::path(testing::TempDir()) / "screens";
    std::filesystem::create_directories(shots);
    std::string file =
        fmt::format("{}.{}-{}-{}x{}.png", test.test_suite_name(), test.name(), name, options.size.x, options.size.y);
    // A parameterised test's names hold slashes.
    std::ranges::replace(file, '/', '_');
    Shot(shots / file);
}

void PlayTest::ClaimIntroducedBooster() {
    // Most levels introduce nothing, so a missing button is no failure and the call returns
    // without running a frame.
    if (!CanTap("ClaimBoosterButton")) return;
    TapButton("ClaimBoosterButton");
    Settle();
}

std::string PlayTest::Screen() {
    return ScreenText();
}

std::set<std::string> PlayTest::ReachableNames() {
    std::set<std::string> names;
    for (const ui::SeenButton& button : ui::ReachableButtons()) names.insert(button.name);
    return names;
}

bool PlayTest::CanTap(std::string_view nameOrText) const {
    return FindButton(nameOrText).has_value();
}

void PlayTest::WaitForText(std::string_view text, double limitSeconds) {
    if (!WaitUntil([&] { return Sees(text); }, limitSeconds)) GiveUpOn(fmt::format("the text \"{}\"", text));
}

void PlayTest::TapButton(std::string_view nameOrText, double limitSeconds) {
    // Loose enough for a button that pulses or bobs.
    constexpr float kRestingPixelsPerFrame = 1;

    std::optional<Rect> rect;
    const auto isAtRest = [&] {
        // `exchange` stores the new rect and yields the one from the check before. The first
        // sighting therefore never counts, and a button that vanishes starts the comparison over.
        // A centre that moves from x = 100 to 103 is still moving; 100 to 100.5 is at rest.
        const std::optional<Rect> before = std::exchange(rect, FindButton(nameOrText));
        return before && rect && glm::distance(before->Center(), rect->Center()) <= kRestingPixelsPerFrame;
    };
    if (!WaitUntil(isAtRest, limitSeconds)) GiveUpOn(fmt::format("the button \"{}\"", nameOrText));
    Tap(rect->Center());
}

void PlayTest::FinishRequests() {
    while (Device::Current().Http().IsBusy()) {
        // Requests take real time while frames do not wait for it, so the pause keeps the loop
        // from racing through frames. The step then lets the game take in the answers.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Step();
    }
}

void PlayTest::WaitForHomeSteps(const std::function<void()>& onTheWay, std::optional<int> beyond) {
    // If the count was 1 and the steps end before this call, the default would start from 2 and
    // wait for a third run. With `beyond` at 1 the wait is over at its first check.
    const int before = beyond.value_or(HomeStepsRun());
    // A failed `ASSERT_TRUE` returns from this helper only; the calling test runs on.
    ASSERT_TRUE(WaitUntil([&] {
        if (onTheWay) onTheWay();
        // A win may have made the rating due, which asks in the last of the steps.
        if (Sees("Enjoying the ride?") && CanTap("CloseButton")) TapButton("CloseButton");
        return HomeStepsRun() > before;
    })) << Screen();
}

void PlayTest::BootHome(const std::function<void()>& onTheWay) {
    Boot();
    WaitForHomeSteps(onTheWay);
}

Json::Array PlayTest::EventsNamed(std::string_view name) {
    Json::Array events = Events();
    std::erase_if(events, [&](const Json& event) { return event["name"] != name; });
    return events;
}

}  // namespace game
