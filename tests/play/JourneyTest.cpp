#include <fmt/ranges.h>

#include "Files.h"
#include "Proof.h"
#include "aids/boosters/BoostersManager.h"
#include "art/Theme.h"
#include "board/gameplay/IPowerUpMediator.h"
#include "core/registry/ServiceLocator.h"
#include "core/wallet/IWalletAPI.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "flow/launchpad/LaunchpadMediator.h"
#include "flow/navbar/NavbarMediator.h"
#include "play/JourneySave.h"
#include "play/PlayTest.h"
#include "support/SocialServer.h"

namespace game {
namespace {

constexpr int kLastLevel = 60;
/// Far more taps than a level and its popups, or the start of a session, take, so that only going round in circles
/// reaches it.
constexpr int kMostActionsALevel = 300;

/// The level from which the shipped values enter the player in the weekly tournament.
constexpr int kWeeklyFirstLevel = 10;
constexpr int64_t kWeekSeconds = 7 * 24 * 3600;

/// The social server's plan: the weekly tournament of the shipped values, tournament 1, in editions of a week from
/// `anchor` on.
nlohmann::json WeeklyPlan(int64_t anchor) {
    return nlohmann::json::array({{{"id", 1}, {"anchor", anchor}, {"period", kWeekSeconds}}});
}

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
    "SharkChasePlay",
    "SharkChaseSearchContinue",
    "SharkChaseContinue",
    "SharkChaseClaim",
    "PassOverContinue",
    "OpenBankChest",
    "ClaimBankButton",
    "Continue",
    "ClaimButton",
    "TaskEventClose",
    "GiveUpButton",
    "RetryButton",
    "PlayButton",
    "CloseButton",
};

/// The home buttons of the live events and the offers that come and go.
constexpr std::array kEventButtons{
    "BattlePassButton",  "LadderOfferButton", "DynamicQuestBarButton", "TaskEventButton",
    "WonderWheelButton", "LuckySlotButton",   "WinStreakButton",       "WorldStreakButton",
    "SharkChaseButton",  "SalesButton",       "SpecialOfferButton",    "EndGameJoinButton",
};
/// The first words of the names of the canvases that hold the live events' and the offers' windows.
constexpr std::array kEventCanvases{
    "BattlePass",  "Ladder",     "DynamicQuest", "TaskEvent",      "WonderWheel", "LuckySlot",  "WinStreak",
    "WorldStreak", "SharkChase", "TimedOffers",  "ConsecutiveWin", "EndGame",     "WeeklyInfo",
};

/// A window on the screen, by its own name and that of its canvas.
struct Window {
    std::string name;
    std::string canvas;
    auto operator<=>(const Window&) const = default;
};

/// What may open over the home screen, each shown while its object is: the event pages over the navigation bar,
/// hidden canvases of their own, the world streak's world, and the popups of the popup layers, by their backdrops
/// that darken what lies under them.
struct WindowPlaces {
    std::vector<std::pair<Ref<Object>, Window>> places;

    static WindowPlaces Find() {
        WindowPlaces found;
        for (const Ref<ui::Canvas>& canvas : Scene::Current().Root().FindAll<ui::Canvas>()) {
            const Ref<Object> object = canvas->SceneObject();
            const int order = canvas->sortingOrder;
            if (object->Name() == "WinStreakWorldInterface") {
                found.places.push_back({object, {object->Name(), object->Name()}});
                continue;
            }
            if (order > kit::kNavbarLayer && order < kit::kHudLayer) {
                if (!object->IsActiveSelf()) found.places.push_back({object, {object->Name(), object->Name()}});
                continue;
            }
            if (order < kit::kPopupLayer - 10 || order >= kit::kRewardLayer) continue;
            for (const Ref<ui::Box>& box : object->FindAll<ui::Box>()) {
                const Ref<Object> backdrop = box->SceneObject();
                if (backdrop->Name() != "Scrim" || box->style.top.a <= 0) continue;
                found.places.push_back({backdrop, {backdrop->Parent()->Name(), object->Name()}});
            }
        }
        return found;
    }

    std::vector<Window> Open() const {
        std::vector<Window> open;
        for (const auto& [shown, window] : places) {
            if (shown->IsActive() && std::ranges::find(open, window) == open.end()) open.push_back(window);
        }
        return open;
    }
};

/// The last object of that name below `node`, depth first: a button rather than the holder named after it.
Ref<Object> FindInnermost(const Object& node, std::string_view name) {
    Ref<Object> found;
    for (const Ref<Object>& child : node.Children()) {
        if (child->Name() == name) found = child;
        if (const Ref<Object> inner = FindInnermost(*child, name)) found = inner;
    }
    return found;
}

bool OfAnEvent(const Window& window) {
    return std::ranges::any_of(kEventCanvases,
                               [&](std::string_view start) { return window.canvas.starts_with(start); });
}

/// One line of the wallet's or the inventory's book: coins or a booster, by where it came from.
struct Booked {
    std::string type;
    int amount = 0;
    std::string source;
    /// The event whose claim's taps booked it; none for what was paid by itself.
    const char* claim = nullptr;
};

/// How a player claims a live event's reward from its home button: the taps in order, and the first words of the
/// sources that book what it pays. A tap written "?X" is left out when X does not come; "*X" is repeated while X can
/// be tapped and nothing is paid yet; "~X" taps each button whose name begins with X.
struct Claim {
    const char* event;
    int level;
    std::vector<const char*> taps;
    const char* source;
};

const std::vector<Claim> kClaims{
    {"the win streak", 9, {"WinStreakButton", "*ClaimTier3"}, "win_streak"},
    {"the pass", 10, {"BattlePassButton", "?PassInfoClose", "FreeClaim1"}, "battlepass_free"},
    {"the ladder", 11, {"LadderOfferButton", "LadderClaim_0"}, "ladder_offer_"},
    {"the weekend offer", 13, {"SalesButton", "Buy_weekend_offer", "StoreBuyButton"}, "iap_"},
    {"the wheel", 14, {"WonderWheelButton", "?WheelLetsGo", "*WheelSpinButton"}, "wonder_wheel"},
    {"the slot", 22, {"LuckySlotButton", "?LuckySlotInfoClose", "LuckySlotWatch1"}, "lucky_slot"},
    {"the weekly tasks", 50, {"TaskEventButton", "~TaskClaim", "~TaskCheckpointClaim"}, "weekly_task"},
};

/// The weekly tournament pays its best places once its week has closed, from its page in the navigation bar.
const Claim kWeeklyTournament{
    "the weekly tournament", kWeeklyFirstLevel, {"RankingTab", "WeeklyClaimButton"}, "weekly_leaderboard"};

/// The events that pay by themselves as the player plays on, by the first words of their sources. The world streak
/// books under the win streak's source; its chests open as the player walks onto them, the first after three wins in
/// a row.
const std::vector<std::pair<const char*, const char*>> kPaidOnTheWay{
    {"the quest", "dynamic_quest"},
    {"the world streak", "win_streak"},
    {"the shark chase", "shark_chase"},
    {"the VIP offer", "vip_regular"},
};

/// A stretch of the journey, with the values that players get or with none, each a test of its own. Each starts from
/// the save that the one before ends with, kept in the tree, so that the stretches run at once; each checks that it
/// ends with the save that the next starts from. `scripts/journey-saves` writes them again after a change of the game.
struct Stretch {
    bool shipped = false;
    int first = 1;
    int last = kLastLevel;

    std::string Name() const { return fmt::format("{}_Levels{}To{}", shipped ? "Shipped" : "BuiltIn", first, last); }
    /// The save that a stretch from that level starts from.
    std::filesystem::path SaveFrom(int level) const {
        return std::filesystem::canonical(Assets::Path("")).parent_path() / "tests/play/journey" /
               fmt::format("{}-{}.json", shipped ? "Shipped" : "BuiltIn", level);
    }
    friend void PrintTo(const Stretch& stretch, std::ostream* out) { *out << stretch.Name(); }
};

std::vector<Stretch> Stretches() {
    std::vector<Stretch> stretches;
    for (const bool shipped : {true, false}) {
        for (const auto& [first, last] : {std::pair{1, 15}, {16, 30}, {31, 45}, {46, kLastLevel}})
            stretches.push_back({shipped, first, last});
    }
    return stretches;
}

/// A player who knows each level's winning taps and otherwise does what the screen asks.
class JourneyTest : public PlayTest, public testing::WithParamInterface<Stretch> {
protected:
    JourneyTest() {
        const std::filesystem::path root = std::filesystem::canonical(Assets::Path("")).parent_path();
        solutions_ = levels::ReadSolutions(root / "tools/levels/solutions.jsonl");
    }

    /// One step of play: a tap on the board when it takes one, else on the way on; false when neither is there.
    bool Act() {
        const Json board = Board();
        Observe(board["state"] != "playing");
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
            if (std::string_view(name) == "PlayButton") {
                if (stayHome_) return false;
                if (Shipped() && ClaimDue()) return true;
                CheckHome();
            }
            TapAtRest(name);
            return true;
        }
        return false;
    }

    /// Plays until, the stretch's last level won, the home screen offers the next one; failing when the screen offers
    /// no way on.
    void Journey() {
        constexpr double kPatienceSeconds = 40;
        double idle = 0;
        int level = 0, actions = 0;
        while (!HasFailure()) {
            if (const int now = StoredLevel(); now != level) {
                level = now;
                actions = 0;
            }
            if (level > GetParam().last) {
                stayHome_ = true;
                if (Logged("launchpad steps completed") > stepsBeforeLevel_ && CanTap("PlayButton")) break;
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
        ReadBook();
    }

    bool Shipped() const { return GetParam().shipped; }

    /// Boots a new install for the first stretch, else the save that the stretch before ended with, beside the server
    /// as it stood then for the shipped values.
    void BootAtTheStart() {
        Shipped() ? ShippedConfig() : Config("{}");
        ASSERT_EQ(options.remote.empty(), !Shipped());
        if (GetParam().first == 1) {
            if (Shipped()) PlayBesideTheSocialServer();
            Boot();
            return;
        }
        const journey::Save save = journey::Load(GetParam().SaveFrom(GetParam().first));
        options.clock.start = DateTime::FromTicks(save.at("clock").get<int64_t>());
        options.preferences = journey::ToPreferences(save.at("preferences"));
        const journey::Save& record = save.at("journey");
        met = record.at("met").get<std::set<std::string>>();
        paid_ = record.at("paid").get<std::set<std::string>>();
        tried_ = record.at("tried").get<std::set<std::string>>();
        claimed_ = record.at("claimed").get<std::set<std::string>>();
        if (Shipped()) PlayBesideTheSocialServer(&save.at("server"));
        Boot();
    }

    /// Shuts the game down as the player leaves it, and answers the save that it leaves: the data folder, the
    /// server's rows, and what the journey has met so far.
    journey::Save Leave() {
        NotePaidOnTheWay();
        ShutDown();
        journey::Save save;
        save["clock"] = options.clock.start->Ticks();
        save["preferences"] = journey::ReadPreferences(options.dataFolder / "preferences.db");
        if (Shipped()) {
            save["server"] = {{"elapsed", UnixNow() - weekStart_},
                              {"tables", journey::ReadTables(server_->DataFolder() / "social.db", weekStart_)}};
        }
        save["journey"] = {{"met", met}, {"paid", paid_}, {"tried", tried_}, {"claimed", claimed_}};
        return save;
    }

    /// The events of `kPaidOnTheWay` that have booked something by themselves.
    void NotePaidOnTheWay() {
        for (const auto& [event, source] : kPaidOnTheWay) {
            if (std::ranges::any_of(BookedFrom(0, source), [](const Booked& line) { return !line.claim; }))
                paid_.insert(event);
        }
    }

    /// The levels in the order that they were won.
    std::vector<int> won;
    /// What the wallet and the inventory booked, in order.
    std::vector<Booked> book;
    /// The event buttons that the home screen has shown.
    std::set<std::string> met;

    /// The lines of the book from that one on whose source begins so.
    std::vector<Booked> BookedFrom(size_t first, std::string_view source) const {
        std::vector<Booked> lines;
        for (size_t i = first; i < book.size(); ++i) {
            if (book[i].source.starts_with(source)) lines.push_back(book[i]);
        }
        return lines;
    }

    /// Boots again where the journey stopped, that much later, and lets the home screen come to rest, as the next
    /// session does.
    void ComeBack(TimeSpan away = {}) {
        Restart(away);
        stayHome_ = true;
        const int before = Logged("launchpad steps completed");
        ComeToRest([&] { return Logged("launchpad steps completed") > before; });
    }

    /// Does what the screen asks until, once `ready` holds, the home screen offers the next level.
    void ComeToRest(const std::function<bool()>& ready = [] { return true; }) {
        double idle = 0;
        int actions = 0;
        while (!HasFailure() && !(ready() && CanTap("PlayButton"))) {
            if (Act()) {
                if (++actions > kMostActionsALevel) FAIL() << "going round in circles at home" << Screen();
                continue;
            }
            Wait(0.25);
            if ((idle += 0.25) > 40) FAIL() << "the home screen never came to rest" << Screen();
        }
        ReadBook();
    }

    /// Plays beside the real social server, which the shipped values' boards and weekly tournament talk to; the
    /// tournament's first edition starts now, or as long ago as it had when the save was left, with the save's rows.
    void PlayBesideTheSocialServer(const journey::Save* saved = nullptr) {
        setenv("ALL_ABOARD_GAME_SECRET", std::string(kTestGameSecret).c_str(), 1);
        weekStart_ = UnixNow() - (saved ? saved->at("elapsed").get<int64_t>() : 0);
        server_.emplace(0, WeeklyPlan(weekStart_));
        if (saved) {
            server_->Stop();
            journey::WriteTables(server_->DataFolder() / "social.db", saved->at("tables"), weekStart_);
            server_->Start();
        }
        options.settings["social_host"] = server_->Url();
    }

    /// The player's score in the weekly tournament's first edition, as the server keeps it; -1 when it lists none.
    int64_t WeeklyScore() const {
        const auto board =
            server_->Post("/proxy/api/v1/tournament/get_board", {{"tournamentId", 1}, {"scheduleID", 1}}, Token());
        if (board.status != 200 || board.body.at("boardPlayers").empty()) return -1;
        return board.body.at("boardPlayers")[0].at("score").get<int64_t>();
    }

    /// A rival who won more that week takes the first place. Once the week has closed, on the server too, the
    /// player comes back, claims the second place's prize from the tournament's page, and is paid it once.
    void ClaimTheWeeklyPrize() {
        const std::string rival = server_->Register("rival");
        const nlohmann::json edition = {{"tournamentId", 1}, {"scheduleID", 1}};
        ASSERT_EQ(server_->Post("/proxy/api/v1/tournament/join", edition, rival).status, 200);
        nlohmann::json score = edition;
        score["score"] = WeeklyScore() + 5;
        ASSERT_EQ(server_->Post("/proxy/api/v1/tournament/score", score, rival).status, 200);

        server_->Stop();
        server_->SetTournaments(WeeklyPlan(weekStart_ - kWeekSeconds));
        server_->Start();
        ComeBack(TimeSpan::FromDays(7));
        const size_t first = book.size();
        TakeClaim(kWeeklyTournament);
        ComeToRest();
        // The second place's prize of the shipped values: 500 coins, beside half an hour of unlimited lives, which no
        // book holds. The first place's would have been 1000 coins and two undo boosters.
        std::map<std::string, int> paid;
        for (const Booked& line : BookedFrom(first, kWeeklyTournament.source)) paid[line.type] += line.amount;
        EXPECT_EQ(paid, (std::map<std::string, int>{{"coin", 500}}));
        EXPECT_TRUE(server_->Post("/proxy/api/v1/tournament/result", nlohmann::json::object(), Token())
                        .body.at("myTournamentResults")
                        .empty())
            << "the server holds the edition settled";

        const size_t claimed = book.size();
        ComeBack();
        EXPECT_TRUE(BookedFrom(claimed, kWeeklyTournament.source).empty()) << "the prize is paid once";
    }

    void CheckEachEventWasMet() {
        for (const char* button :
             {"BattlePassButton", "LadderOfferButton", "DynamicQuestBarButton", "TaskEventButton", "WonderWheelButton",
              "LuckySlotButton", "WinStreakButton", "WorldStreakButton", "SharkChaseButton", "SalesButton"}) {
            EXPECT_TRUE(met.contains(button)) << button << " never showed on the home screen";
        }
        NotePaidOnTheWay();
        for (const auto& [event, source] : kPaidOnTheWay)
            EXPECT_TRUE(paid_.contains(event)) << event << " paid nothing on the way";
        for (const Claim& claim : kClaims)
            EXPECT_TRUE(claimed_.contains(claim.event)) << claim.event << " was never claimed";
    }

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

    /// Adds what the wallet and the inventory have booked since the last reading.
    void ReadBook() {
        for (const Json& event : Events()) {
            if (event["name"] != "transaction") continue;
            const Json& params = event["params"];
            book.push_back(
                {params["type"].AsString(), params["amount"].AsInt(), params["source"].AsString(), claiming_});
        }
    }

    /// Reads the book, and off the board checks what the home screen shows.
    void Observe(bool offTheBoard) {
        ReadBook();
        // Nothing is drawn before the first frame, whose start settles what shows.
        if (!offTheBoard || Stats().frames == 0 || !OnHome()) return;
        if (eventButtons_.empty() || !eventButtons_.front().second) {
            eventButtons_.clear();
            for (const char* name : kEventButtons)
                eventButtons_.emplace_back(name, FindInnermost(Scene::Current().Root(), name));
            windowPlaces_ = WindowPlaces::Find();
        }
        for (const auto& [name, button] : eventButtons_) {
            if (!button || !button->IsActive()) continue;
            met.insert(name);
            if (!Shipped() && shownWithout_.insert(name).second)
                ADD_FAILURE() << name << " shows at level " << StoredLevel() << " with no remote values";
        }
        const std::vector<Window> open = windowPlaces_.Open();
        for (const Window& window : open) {
            if (!Shipped() && OfAnEvent(window) && shownWithout_.insert(window.name).second)
                ADD_FAILURE() << window.name << " opens at level " << StoredLevel() << " with no remote values";
        }
        if (open.size() > 1 && stacked_.insert({open[0], open[1]}).second) {
            ADD_FAILURE() << open[0].name << " and " << open[1].name
                          << " are open at once over the home screen at level " << StoredLevel() << Screen();
        }
    }

    /// On the home screen, or in the win streak's section that stands in for it.
    static bool OnHome() {
        const auto navbar = Service<NavbarMediator>();
        return Service<LaunchpadMediator>()->IsLaunchpadOpen() &&
               (navbar->OnMainScreen() || navbar->CurrentScreen() == NavbarButtonType::WinStreak);
    }

    /// At rest on the home screen, claims the first event whose level has come, as a player who looks in does.
    bool ClaimDue() {
        // Once the home screen's steps, which open the events' own popups, are over.
        if (Logged("launchpad steps completed") <= stepsBeforeLevel_) return false;
        for (const Claim& claim : kClaims) {
            if (claim.level > StoredLevel() || !tried_.insert(claim.event).second) continue;
            TakeClaim(claim);
            return true;
        }
        return false;
    }

    void TakeClaim(const Claim& claim) {
        SCOPED_TRACE(claim.event);
        claiming_ = claim.event;
        const size_t first = book.size();
        const int coins = Coins(), boosters = Boosters();
        const auto paid = [&] {
            ReadBook();
            return !BookedFrom(first, claim.source).empty();
        };
        for (const std::string_view tap : claim.taps) {
            const std::string_view name =
                tap.substr(tap.starts_with('?') || tap.starts_with('*') || tap.starts_with('~'));
            if (tap.starts_with('?')) {
                if (WaitUntil([&] { return CanTap(name); }, 3)) TapAtRest(name);
            } else if (tap.starts_with('*')) {
                for (int i = 0; i < 20 && !paid() && WaitUntil([&] { return CanTap(name); }, 10); ++i) {
                    TapAtRest(name);
                    WaitUntil(paid, 8);
                }
            } else if (tap.starts_with('~')) {
                for (int i = 0; i < 20; ++i) {
                    const std::optional<std::string> button = ReachableNamed(name);
                    if (!button) break;
                    TapAtRest(*button);
                    Wait(2);
                }
            } else {
                ASSERT_TRUE(WaitUntil([&] { return CanTap(name); }, 10)) << name << " never came" << Screen();
                TapAtRest(name);
            }
        }
        // A claim that goes through the social server waits for its answer, which comes in real time: a busy
        // machine may take longer than the game's own frames do.
        ASSERT_TRUE(WaitUntil(paid, 120)) << claim.event << " paid nothing for its claim" << Screen();
        Wait(1);
        ReadBook();
        // The wallet and the inventory hold what was booked, once.
        int bookedCoins = 0, bookedBoosters = 0;
        for (const Booked& line : BookedFrom(first, ""))
            (line.type == "coin" ? bookedCoins : bookedBoosters) += line.amount;
        EXPECT_EQ(Coins() - coins, bookedCoins);
        EXPECT_EQ(Boosters() - boosters, bookedBoosters);
        claimed_.insert(claim.event);
        claiming_ = nullptr;
    }

    static std::optional<std::string> ReachableNamed(std::string_view start) {
        for (const ui::SeenButton& button : ui::ReachableButtons()) {
            if (button.name.starts_with(start)) return button.name;
        }
        return {};
    }

    std::string Token() const { return Prefs().GetString("SocialDataStorePlayerToken"); }

    static int Coins() { return Service<IWalletAPI>()->GetBalance(Currency::Coins); }
    static int Boosters() {
        const auto boosters = Service<BoostersManager>();
        int count = 0;
        for (const BoosterType type :
             {BoosterType::Undo, BoosterType::AddSlots, BoosterType::PickPassenger, BoosterType::DoubleBus}) {
            count += boosters->Count(type);
        }
        return count;
    }

    bool TapBoard(Json board) {
        const int level = board["level"].AsInt(), id = board["id"].AsInt(), stage = board["stage"].AsInt();
        if (level != attempt_.level || id != attempt_.id || stage != attempt_.stage) {
            const std::vector<int> applied = Service<IPowerUpMediator>()->AppliedPowerUpIds();
            const auto applies = [&](int powerUp) { return std::ranges::count(applied, powerUp) > 0; };
            attempt_ = {.level = level, .id = id, .stage = stage, .taps = solutions_.at(id).taps};
            stepsBeforeLevel_ = Logged("launchpad steps completed");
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
    std::optional<SocialServer> server_;
    /// When the weekly tournament's first edition began, in Unix seconds.
    int64_t weekStart_ = 0;
    Attempt attempt_;
    int lastHome_ = 0;
    /// From the end of the journey: the home screen is where the player stops.
    bool stayHome_ = false;
    int stepsBeforeLevel_ = 0;
    /// The event whose claim is being taken.
    const char* claiming_ = nullptr;
    std::set<std::string> tried_, claimed_, shownWithout_;
    /// The events of `kPaidOnTheWay` that have paid by themselves, in this stretch or the ones before.
    std::set<std::string> paid_;
    std::set<std::pair<Window, Window>> stacked_;
    /// Found once a game: the event buttons by name, and the places of the windows.
    std::vector<std::pair<const char*, Ref<Object>>> eventButtons_;
    WindowPlaces windowPlaces_;
};

TEST_P(JourneyTest, ANewPlayerTapsTheirWayThroughTheFirstSixtyLevels) {
    const Stretch stretch = GetParam();
    BootAtTheStart();
    Journey();
    std::vector<int> each(stretch.last - stretch.first + 1);
    std::iota(each.begin(), each.end(), stretch.first);
    EXPECT_EQ(won, each) << "each level is won once, in order";
    EXPECT_EQ(Get("LEVEL"), stretch.last + 1);
    if (Shipped() && stretch.last >= kWeeklyFirstLevel) {
        EXPECT_EQ(WeeklyScore(), stretch.last - kWeeklyFirstLevel + 1)
            << "each win from the tournament's level on went to the server as it was played";
    }
    EXPECT_EQ(Stats().errors, 0);

    if (stretch.last < kLastLevel) {
        // The next stretch starts from the save that this one leaves.
        const journey::Save left = Leave();
        const std::filesystem::path next = stretch.SaveFrom(stretch.last + 1);
        if (getenv("ALL_ABOARD_WRITE_JOURNEY")) {
            journey::Store(next, left);
            return;
        }
        const std::vector<std::string> differences = journey::Differences(left, journey::Load(next));
        EXPECT_TRUE(differences.empty()) << "the stretch does not end where the next starts from ("
                                         << next.filename().string() << "; scripts/journey-saves writes it again):\n"
                                         << fmt::format("{}", fmt::join(differences, "\n"));
        return;
    }
    if (Shipped()) CheckEachEventWasMet();

    // The next session pays nothing again.
    const size_t journeyEnd = book.size();
    ComeBack();
    for (const auto& [event, source] : kPaidOnTheWay) EXPECT_TRUE(BookedFrom(journeyEnd, source).empty()) << event;
    for (const Claim& claim : kClaims) EXPECT_TRUE(BookedFrom(journeyEnd, claim.source).empty()) << claim.event;
    if (Shipped()) ClaimTheWeeklyPrize();
    EXPECT_EQ(Stats().errors, 0);
}

INSTANTIATE_TEST_SUITE_P(Config, JourneyTest, testing::ValuesIn(Stretches()),
                         [](const testing::TestParamInfo<Stretch>& info) { return info.param.Name(); });

}  // namespace
}  // namespace game
