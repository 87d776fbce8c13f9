#include "monkey/Monkey.h"

#include "board/buses/Bus.h"
#include "board/buses/BusSkin.h"
#include "board/buses/BusesManager.h"
#include "board/gameplay/GameplayManager.h"
#include "board/gameplay/Level.h"
#include "board/input/PlayerInputDetector.h"
#include "board/passengers/Passenger.h"
#include "board/slots/SlotWaiting.h"
#include "board/slots/SlotsManager.h"
#include "core/registry/ServiceLocator.h"
#include "core/util/Text.h"
#include "drive/EveryEvent.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Inspection.h"
#include "mechanics/glass_tunnel/GlassTunnel.h"
#include "mechanics/tunnel/Tunnel.h"
#include "platform/Device.h"
#include "shop/skins/SkinOfferView.h"

namespace game {
namespace {

constexpr int kActionsBetweenChecks = 250;
/// Taps and waits that the way back to a playable board may take. With every event on, the home screen's windows and
/// tabs make walks of well over a hundred steps before Play is reached.
constexpr int kWayBackSteps = 400;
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

/// How often a tap on the board goes to a passenger whom the next bus with seats takes, as a person's would, in
/// percent.
constexpr int kWantedTapPercent = 90;
/// One in this many taps on a passenger waits first, at most so long, for the board to come to rest.
constexpr int kPauseOdds = 4;
constexpr double kPauseSeconds = 3;
/// A tap on a free passenger sends someone within this, unless a popup covers the board.
constexpr double kSecondsToSend = 1;
/// A countdown at zero ends the level or offers a continue within this of the board's last move...
constexpr double kSecondsAfterZero = 2;
/// ...and the moves under way when it ran out, such as a chain of buses filled from the waiting places, end within
/// this.
constexpr double kSecondsOfLastMoves = 20;
/// What a move changes on the board: who stands on it, waits, queues, and which buses are there and how full.
constexpr std::array<std::string_view, 4> kMovingParts{"cells", "queued", "bench", "buses"};
/// A booster's effect shows on the board within this.
constexpr double kSecondsToUseBooster = 1;
/// How long a board at rest with nobody to send may wait for its level to be decided.
constexpr double kSecondsToEnd = 5;
/// The share of the choices before a level in which the player picks a power-up first.
constexpr int kPowerUpPercent = 50;
constexpr int kPowerUps = 4;
constexpr int kPowerUpStock = 20;
/// One in this many wins, while kills are left, brings the next kill forward to the screens of the win.
constexpr int kKillAfterWinOdds = 2;

constexpr std::string_view kCoinsKey = "KX_MONEY";
constexpr std::string_view kBoosterKeys[] = {
    "COUNTER_UNDO_BOOSTER",
    "COUNTER_ADD_SLOTS_BOOSTER",
    "COUNTER_PICK_PASSENGER_BOOSTER",
    "COUNTER_MULTIPLEBUS_BOOSTER",
};
/// The pick booster is spent on the tap that arms it, and changes the board only with the passenger picked next.
constexpr std::string_view kPickKey = "COUNTER_PICK_PASSENGER_BOOSTER";

/// Kept across a kill exactly as the last frame stored them.
constexpr std::string_view kKeptKeys[] = {
    kCoinsKey, kBoosterKeys[0],   kBoosterKeys[1], kBoosterKeys[2], kBoosterKeys[3],
    "NoAds",   "PURCHASED_SKINS", "SELECTED_SKIN", "GoldenLevels",  "iap_starter_bundle_purchase_count",
};

/// What sells the removal of ads: the shop's cards and the home screen's button.
constexpr std::string_view kNoAdsSales[] = {"no_ads_new", "vantor_bundle_01", "NoAdsButton"};
/// What the store's sheet calls them.
constexpr std::string_view kNoAdsTitles[] = {"No Ads", "No Ads Bundle"};
constexpr std::string_view kLimitedBundle = "vantor_starterbundle";
/// The store's sheet, which asks whether to buy the product that it names.
constexpr std::string_view kStoreBuyButton = "StoreBuyButton";
constexpr std::string_view kSkinOfferBuyButton = "BuySkinButton";
/// The level-completed popup's count of the coins won.
constexpr std::string_view kWonCoins = "CoinCount";

/// Actions that a killed social server stays down for, at most.
constexpr int kServerDownActions = 40;

/// What an event or an offer stores, by the beginnings of its keys, and the sources that its payments are booked
/// under.
struct EventBooks {
    std::string_view name;
    std::vector<std::string_view> keys;
    std::vector<std::string_view> sources;
};
const EventBooks kEventBooks[] = {
    {"battle pass",
     {"BattlePass", "live_event_owed_BattlePass"},
     {"battlepass_free", "battlepass_paid", "battle_pass"}},
    {"win streak", {"win_streak_v2_", "WIN_STREAK", "WINSTREAK_", "live_event_owed_WinStreak"}, {"win_streak"}},
    {"wonder wheel", {"current_wonder_wheel_", "wonder_wheel_", "live_event_owed_WonderWheel"}, {"wonder_wheel"}},
    {"lucky slot", {"lucky_slot_", "live_event_owed_LuckySlot"}, {"lucky_slot"}},
    {"quest",
     {"current_dynamic_quest_", "dynamic_quest_", "live_event_owed_DynamicQuest"},
     {"dynamic_quest", "dynamic"}},
    {"task event", {"task_event_", "live_event_owed_TaskEvent"}, {"weekly_task"}},
    {"shark chase", {"current_sharkchase_", "live_event_owed_SharkChase"}, {"shark_chase"}},
    {"ladder offer", {"ladder_offer_", "live_event_owed_LadderOffer"}, {"ladder_offer_"}},
    {"weekly league", {"weekly_leaderboard_", "OfflineScores_"}, {"weekly_leaderboard"}},
    // Its boosters are booked under the battle pass's source.
    {"end game", {"end_game_", "leaderboard_endgame_"}, {"end_game_leaderboard_reward", "battle_pass"}},
};
/// What a closed edition or a finished tournament owes until it is paid.
constexpr std::string_view kDebtKeys[] = {"live_event_owed_", "weekly_leaderboard_pending_claim",
                                          "end_game_pending_claim", "BattlePassOwedBonusBank"};
/// The task event's finished week, with which what it owes may be left when the player chooses.
constexpr std::string_view kFinishedTaskWeek = "task_event_finished_week";

bool StartsWithAny(std::string_view text, std::span<const std::string_view> beginnings) {
    return std::ranges::any_of(beginnings, [&](std::string_view start) { return text.starts_with(start); });
}

bool IsEventRecord(std::string_view key) {
    return std::ranges::any_of(kEventBooks, [&](const EventBooks& books) { return StartsWithAny(key, books.keys); });
}

/// The stored records of every event and offer, as the last frame left them.
std::map<std::string, Json, std::less<>> EventRecords() {
    std::map<std::string, Json, std::less<>> records;
    for (const auto& [key, value] : Device::Current().Prefs().All()) {
        if (IsEventRecord(key)) records.emplace(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    return records;
}

/// The coins of the rewards in a record: each object of the ID "Coin" within it.
int CoinsIn(const Json& record) {
    if (record.IsArray()) {
        int coins = 0;
        for (const Json& element : record.AsArray()) coins += CoinsIn(element);
        return coins;
    }
    if (!record.IsObject()) return 0;
    if (record["ID"].IsString() && record["ID"].AsString() == "Coin" && record["Amount"].IsInteger())
        return record["Amount"].AsInt();
    int coins = 0;
    for (const Json::Member& member : record.AsObject()) coins += CoinsIn(member.value);
    return coins;
}

/// What a stored debt owes, in coins: a list of rewards as JSON text, or a bank of coins.
int DebtOf(const Json& stored) {
    if (!stored.IsString()) return stored.IsInteger() ? stored.AsInt() : 0;
    if (stored.AsString().empty()) return 0;
    try {
        return CoinsIn(Json::Parse(stored.AsString()));
    } catch (const JsonError&) {
        // A damaged debt owes nothing that can be told.
        return 0;
    }
}

/// A stored value for a fault's line: long records cut short.
std::string Shown(const Json* value) {
    if (!value) return "nothing";
    std::string text = value->Dump();
    constexpr size_t kLongest = 160;
    return text.size() > kLongest ? text.substr(0, kLongest) + "…" : text;
}

int IntOf(const Json& value, int fallback) {
    return value.IsNull() ? fallback : value.AsInt();
}

/// What a move changes: who stands where, who waits, and the buses.
std::string LayoutOf(const Json& board) {
    std::string layout;
    for (const Json& cell : board["cells"].AsArray()) {
        layout += fmt::format("{},{},{},{};", cell["x"].AsInt(), cell["y"].AsInt(), cell["color"].AsInt(),
                              cell["kind"].AsString());
    }
    // With the tunnels' queues: an undo that puts a passenger back on a tunnel's cell sends the one that stood there
    // back inside, and two of one colour look alike on the grid.
    return layout + board["queued"].Dump() + board["bench"].Dump() + board["buses"].Dump();
}

/// The passenger on that cell can go somewhere: to a waiting place, or into a bus at the stop with a seat for it. A
/// reserved passenger takes only a seat still reserved, and the others leave those seats alone. With every place
/// taken, a tap on anybody else rightly sends nobody.
bool HasPlaceFor(const Json& board, const Json& cell) {
    if (std::ranges::any_of(board["bench"].AsArray(), [](const Json& place) { return place.IsNull(); })) return true;
    const bool isReserved = cell["reserved"].AsBool();
    return std::ranges::any_of(board["buses"].AsArray(), [&](const Json& bus) {
        const int free = bus["seats"].AsInt() - bus["taken"].AsInt();
        const int reserved = bus["reserved"].AsInt();
        const bool fits = isReserved ? reserved > 0 && free > 0 : free > reserved;
        return bus["atStop"].AsBool() && bus["color"].AsInt() == cell["color"].AsInt() && fits;
    });
}

/// Someone on the board whom a tap would send: free, not under a popup, and with somewhere to go.
bool HasSomeoneToSend(const Json& board) {
    return std::ranges::any_of(board["cells"].AsArray(), [&](const Json& cell) {
        return cell["free"].AsBool() && !cell["covered"].AsBool() && HasPlaceFor(board, cell);
    });
}

bool HasButton(const std::vector<ui::SeenButton>& buttons, std::string_view name) {
    return std::ranges::any_of(buttons, [&](const ui::SeenButton& button) { return button.name == name; });
}

bool ShowsText(const std::vector<ui::SeenText>& texts, const std::function<bool(std::string_view)>& matches) {
    return std::ranges::any_of(texts, [&](const ui::SeenText& text) { return matches(text.text); });
}

}  // namespace

bool IsCovered(const Json& board) {
    const Json::Array& cells = board["cells"].AsArray();
    if (!cells.empty()) return std::ranges::any_of(cells, [](const Json& cell) { return cell["covered"].AsBool(); });
    const Ref<GameplayManager> gameplay = Service<GameplayManager>();
    if (!gameplay->level) return false;
    const Camera& camera = *gameplay->playerInputDetector->gameplayCamera;
    return std::ranges::any_of(gameplay->slotsManager->Slots(), [&](const Ref<SlotWaiting>& place) {
        const Ref<Passenger>& passenger = place->characterInTop;
        return passenger && ui::HitTest(camera.WorldToScreen(passenger->SceneObject()->Position() + kUp * 0.6f));
    });
}

std::optional<int> NumberShownBy(std::string_view name) {
    if (!ui::FindVisible(name)) return std::nullopt;
    // The label's own text, which neither a number in the world beneath it nor a window opened over it changes.
    const std::function<const Object*(const Object&)> find = [&](const Object& node) -> const Object* {
        if (!node.IsActive()) return nullptr;
        if (node.Name() == name) return &node;
        for (const auto& child : node.OwnedChildren()) {
            if (const Object* found = find(*child)) return found;
        }
        return nullptr;
    };
    const Object* label = find(Scene::Current().Root());
    const Ref<ui::Text> text = label ? label->Find<ui::Text>() : nullptr;
    return text ? ParseInt(text->GetText()) : std::nullopt;
}

namespace {

std::string ScreenSummary() {
    std::string summary;
    for (const ui::SeenText& seen : ui::VisibleTexts()) summary += fmt::format("\"{}\" ", seen.text);
    summary += "with the buttons";
    for (const ui::SeenButton& seen : ui::ReachableButtons()) summary += " " + seen.name;
    return summary;
}

}  // namespace

std::string_view Monkey::NameOf(Invariant invariant) {
    switch (invariant) {
        case Invariant::NoErrors: return "errors";
        case Invariant::WayBack: return "way-back";
        case Invariant::KeptAcrossKills: return "kills";
        case Invariant::RewardStored: return "rewards";
        case Invariant::NotSoldTwice: return "sales";
        case Invariant::BoardTakesTaps: return "taps";
        case Invariant::ClockEndsLevel: return "clock";
        case Invariant::BoosterChangesBoard: return "boosters";
        case Invariant::PaidWithRecord: return "paid-with-record";
        case Invariant::OwedIsPaid: return "owed-paid";
        case Invariant::EventsKeptAcrossKills: return "event-records";
        case Invariant::Colours: return "colours";
        case Invariant::LevelEnds: return "ends";
    }
    return "?";
}

int Monkey::Report::FaultsOf(Invariant invariant) const {
    return int(std::ranges::count(faults, invariant, &Fault::invariant));
}

Monkey::Monkey(Options options) : options_(std::move(options)), random_(options_.seed), clock_(options_.start) {}

Monkey::Report Monkey::Run() {
    if (options_.socialServer) {
        // The game and the server sign with the same secret; a run that was handed none makes one of its own.
        constexpr const char* kSecret = "ALL_ABOARD_GAME_SECRET";
        if (const char* secret = std::getenv(kSecret); !secret || !*secret) {
            std::random_device device;
            setenv(kSecret, fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device()).c_str(), 1);
        }
        std::filesystem::path game = options_.dataFolder;
        if (!game.has_filename()) game = game.parent_path();
        // The monkey plays far faster than a person, so one player's requests are not limited.
        server_.emplace(game.string() + "-social", std::vector<std::string>{"--player-rate", "0"});
        server_->Start();
        if (options_.serverKills > 0) nextServerKill_ = Below(options_.actions / options_.serverKills);
    }
    Boot(true);
    const int killEvery = options_.kills > 0 ? options_.actions / (options_.kills + 1) : 0;
    int nextKill = options_.kills > 0 ? killEvery : -1;
    const bool stops = options_.stopAtFault || !options_.faultShot.empty();
    while (report_.actions < options_.actions && !(stops && !report_.faults.empty())) {
        Act();
        ++report_.actions;
        if (report_.actions % kActionsBetweenChecks == 0) {
            CheckForSoftLock();
            if (options_.log) {
                options_.log(fmt::format("{} actions, {} kills, {} won, {} lost, {} faults", report_.actions,
                                         report_.kills, report_.levelsWon, report_.levelsLost, report_.faults.size()));
            }
        }
        if (server_) RunServer();
        if ((report_.actions >= nextKill || killSoon_) && report_.kills < options_.kills) {
            KillAndReboot();
            // A kill brought forward takes the place of the next one, so that the kills stay as many as asked.
            nextKill += killEvery;
        }
        killSoon_ = false;
    }
    CheckForSoftLock();
    driver_.ShutDown();
    if (server_) server_->Stop();
    return report_;
}

void Monkey::RunServer() {
    if (!server_->IsRunning()) {
        if (report_.actions < serverUpAt_) return;
        server_->Start();
        ++report_.serverRestarts;
        return;
    }
    if (report_.serverKills >= options_.serverKills || report_.actions < nextServerKill_) return;
    server_->Kill();
    ++report_.serverKills;
    serverUpAt_ = report_.actions + 1 + Below(kServerDownActions);
    // One kill in each stretch of the run, at a random action within it.
    const int every = options_.actions / options_.serverKills;
    nextServerKill_ = std::max(serverUpAt_, report_.serverKills * every + Below(every));
}

void Monkey::CheckColours() {
    const Ref<GameplayManager> gameplay = ServiceLocator::Find<GameplayManager>();
    if (!gameplay || !gameplay->level || gameplay->GetState() != GameplayManager::State::Playing ||
        !gameplay->IsQuiet())
        return;
    Checked(Invariant::Colours);
    const Ref<Level> level = gameplay->level;
    // Each colour's passengers still to seat, less the seats left for them.
    std::map<int, int> balance;
    for (const Ref<Passenger>& passenger : level->Characters()) ++balance[int(passenger->ColorType())];
    for (const Ref<Tunnel>& tunnel : level->Obstacles<Tunnel>()) {
        for (const PassengerConfig& queued : tunnel->QueuedPassengers()) ++balance[int(queued.color)];
    }
    for (const Ref<GlassTunnel>& tube : level->Obstacles<GlassTunnel>()) {
        for (const PassengerConfig& queued : tube->QueuedPassengers()) ++balance[int(queued.color)];
    }
    for (const Ref<Bus>& bus : gameplay->busesManager->BusesToCome())
        balance[int(bus->ColorType())] -= bus->EmptySeats();
    std::erase_if(balance, [](const auto& colour) { return colour.second == 0; });
    if (balance.empty()) {
        hasColourFault_ = false;
        return;
    }
    if (std::exchange(hasColourFault_, true)) return;
    std::vector<std::string> off;
    for (const auto& [colour, more] : balance) off.push_back(fmt::format("colour {} {:+}", colour, more));
    Found(Invariant::Colours, fmt::format("at level {}, action {}: passengers less free seats, by colour: {}",
                                          gameplay->LevelIndex(), report_.actions, fmt::join(off, ", ")));
}

void Monkey::CheckEventBooks() {
    // Only what the frame stored can differ from the last frame's records; some of it may have been stored before the
    // frame's end.
    std::map<std::string, std::pair<const Json*, Json>, std::less<>> changed;
    for (const std::string& key : Device::Current().Prefs().TakeStoredKeys()) {
        if (!IsEventRecord(key)) continue;
        const auto before = records_.find(key);
        const Json now = driver_.Get(key);
        const Json* was = before == records_.end() ? nullptr : &before->second;
        if (was ? !(*was == now) : !now.IsNull()) changed.emplace(key, std::pair{was, now});
    }
    const int coins = IntOf(driver_.Get(kCoinsKey), 0);

    Json::Array fresh = driver_.Events();
    for (const Json& event : fresh) {
        const Json& params = event["params"];
        if (event["name"].AsString() != "transaction" || !params["amount"].IsInteger() || params["amount"].AsInt() <= 0)
            continue;
        const std::string& source = params["source"].AsString();
        // A source that two events share is booked by either.
        std::vector<std::string_view> payers;
        bool recorded = false;
        for (const EventBooks& books : kEventBooks) {
            if (!StartsWithAny(source, books.sources)) continue;
            payers.push_back(books.name);
            recorded = recorded || std::ranges::any_of(changed, [&](const auto& entry) {
                           return StartsWithAny(entry.first, books.keys);
                       });
        }
        if (payers.empty()) continue;
        Checked(Invariant::PaidWithRecord);
        if (recorded) continue;
        Found(Invariant::PaidWithRecord,
              fmt::format("by action {}, a frame paid {} {} from \"{}\" and changed none of the records of the {}",
                          report_.actions, params["amount"].AsInt(), params["type"].AsString(), source,
                          fmt::join(payers, " or the ")));
    }

    int fallen = 0;
    std::string fell;
    for (const auto& [key, values] : changed) {
        if (!StartsWithAny(key, kDebtKeys)) continue;
        const int before = values.first ? DebtOf(*values.first) : 0, after = DebtOf(values.second);
        if (after >= before) continue;
        // What the task event's finished week owes goes with it when the player leaves that week.
        const auto week = changed.find(kFinishedTaskWeek);
        if (key.find("TaskEvent") != std::string::npos && week != changed.end() &&
            (week->second.second.IsNull() || week->second.second == Json("")))
            continue;
        fallen += before - after;
        fell += fmt::format(" {} from {} to {} coins;", key, before, after);
    }
    if (fallen > 0) {
        Checked(Invariant::OwedIsPaid);
        if (coins - storedCoins_ < fallen) {
            Found(Invariant::OwedIsPaid, fmt::format("by action {}, a frame took{} the wallet went from {} to {}",
                                                     report_.actions, fell, storedCoins_, coins));
        }
    }

    for (auto& [key, values] : changed) {
        if (values.second.IsNull()) {
            records_.erase(key);
        } else {
            records_.insert_or_assign(key, std::move(values.second));
        }
    }
    std::ranges::move(fresh, std::back_inserter(events_));
    storedCoins_ = coins;
}

void Monkey::Boot(bool first) {
    Driver::Options options;
    options.dataFolder = options_.dataFolder;
    options.remote = options_.remote;
    options.scripted = true;
    options.seed = random_();
    options.clock = {.start = clock_, .utcOffset = TimeSpan::Zero()};
    if (server_) options.settings["social_host"] = server_->Url();
    options.afterFrame = [this] {
        CheckEventBooks();
        CheckColours();
    };
    if (first) {
        const int level = options_.startLevels.at(Below(static_cast<int>(options_.startLevels.size())));
        if (level > 1) options.preferences["LEVEL"] = level;
        // A player who has bought a few of each power-up, to choose before the levels.
        for (int id = 0; id < kPowerUps; ++id)
            options.preferences[fmt::format("POWERUP_AMOUNT_{}", id)] = kPowerUpStock;
    }
    driver_.Boot(options);
    Device::Current().Prefs().TakeStoredKeys();
    records_ = EventRecords();
    storedCoins_ = IntOf(driver_.Get(kCoinsKey), 0);
    events_.clear();
    knownErrors_ = 0;
    last_ = Look();
    win_.reset();
    zeroClock_.reset();
    clockRanOut_ = false;
    spend_.reset();
    hasDeadBoard_ = false;
    hasColourFault_ = false;
    hasEndlessBoard_ = false;
}

Monkey::Seen Monkey::Look() const {
    Seen seen{.board = driver_.Board(), .coins = IntOf(driver_.Get(kCoinsKey), 0), .time = Time::Now()};
    for (std::string_view key : kBoosterKeys) seen.boosters[key] = IntOf(driver_.Get(key), 0);
    return seen;
}

void Monkey::Act() {
    const int roll = Below(100);
    try {
        ChoosePowerUps();
        if (roll < 55) {
            // Away from a board, a person looks for the way back to one.
            if (!TapSomePassenger(last_.board)) TapSomeButton(Below(2) == 0);
        } else if (roll < 75) {
            TapSomeButton();
        } else if (roll < 82) {
            driver_.Tap({Between(0, kScreen.x), Between(0, kScreen.y)});
        } else if (roll < 85) {
            driver_.Drag({Between(0, kScreen.x), Between(0, kScreen.y)},
                         {Between(0, kScreen.x), Between(0, kScreen.y)});
        } else if (roll < 93) {
            driver_.Step(1 + Below(5));
        } else {
            driver_.Wait(Between(0.3f, 3));
        }
    } catch (const std::runtime_error&) {
        // The driver refuses what cannot be done now, such as a tap on a passenger who has just left.
    }

    Checked(Invariant::NoErrors);
    const int errors = driver_.Stats().errors;
    if (errors > knownErrors_) {
        Found(Invariant::NoErrors,
              fmt::format("{} steps ended in an exception by action {}", errors - knownErrors_, report_.actions));
        knownErrors_ = errors;
    }
    if (options_.plant) options_.plant();
    const Seen now = Look();
    CheckBoard(last_, now);
    last_ = now;
}

void Monkey::CheckBoard(const Seen& before, const Seen& now) {
    const std::string& state = now.board["state"].AsString();
    if (state != before.board["state"].AsString()) {
        if (state == "won") ++report_.levelsWon;
        if (state == "lost") ++report_.levelsLost;
        if (state == "won") win_ = Win{.level = before.board["level"].AsInt(), .coinsBefore = before.coins};
        if (state == "playing") win_.reset();
        hasDeadBoard_ = false;
        hasColourFault_ = false;
        hasEndlessBoard_ = false;
    }
    CheckBoosters(before, now);
    CheckEnds(now);
    CheckClock(before, now);
    CheckReward(before, now);
    CheckSales();
}

void Monkey::CheckEnds(const Seen& now) {
    const Json& board = now.board;
    if (hasEndlessBoard_ || board["state"].AsString() != "playing" || !board["quiet"].AsBool() || IsCovered(board))
        return;
    Checked(Invariant::LevelEnds);
    if (HasSomeoneToSend(board)) return;
    const bool ends = driver_.WaitUntil(
        [&] {
            const Json later = driver_.Board();
            return later["state"].AsString() != "playing" || IsCovered(later) || HasSomeoneToSend(later);
        },
        kSecondsToEnd);
    if (ends) return;
    hasEndlessBoard_ = true;
    const Json stuck = driver_.Board();
    int free = 0;
    for (const Json& cell : stuck["cells"].AsArray()) free += cell["free"].AsBool();
    Found(Invariant::LevelEnds,
          fmt::format("at level {}, action {}: the board has rested {} s with nobody to send and no end: {} passengers "
                      "on the grid, {} free, the queues {}, the waiting places {} and the buses {}",
                      stuck["level"].AsInt(), report_.actions, kSecondsToEnd, stuck["cells"].AsArray().size(), free,
                      stuck["queued"].Dump(), stuck["bench"].Dump(), stuck["buses"].Dump()));
}

void Monkey::ChoosePowerUps() {
    std::vector<ui::SeenButton> cards;
    for (const ui::SeenButton& button : ui::ReachableButtons()) {
        if (button.name.starts_with("PowerUpCard")) cards.push_back(button);
    }
    if (cards.empty() || Below(100) >= kPowerUpPercent) return;
    for (int picks = 1 + Below(2); picks > 0; --picks) {
        driver_.Tap(cards.at(size_t(Below(int(cards.size())))).rect.Center());
        driver_.Step();
    }
}

bool Monkey::TapSomePassenger(const Json& board) {
    if (board["state"].AsString() != "playing") return false;
    std::optional<Vec2Int> cell;
    if (Below(100) < kWantedTapPercent) cell = SomeFreeCell(board, true);
    if (!cell) cell = SomeFreeCell(board);
    if (!cell) return false;

    // Now and then a pause until the board is at rest, against which a tap's effect can be measured.
    if (Below(kPauseOdds) == 0) driver_.WaitUntil([this] { return driver_.IsQuiet(); }, kPauseSeconds);
    // The board must be at rest and uncovered, with the passenger still free, for the tap to be sure to send someone.
    if (!driver_.IsQuiet() || hasDeadBoard_) {
        driver_.TapCell(cell->x, cell->y);
        return true;
    }
    const Json atRest = driver_.Board();
    const auto standing = std::ranges::find_if(atRest["cells"].AsArray(), [&](const Json& seen) {
        return seen["x"].AsInt() == cell->x && seen["y"].AsInt() == cell->y;
    });
    const bool isFair = atRest["state"].AsString() == "playing" && standing != atRest["cells"].AsArray().end() &&
                        (*standing)["free"].AsBool() && !(*standing)["covered"].AsBool() &&
                        HasPlaceFor(atRest, *standing);
    driver_.TapCell(cell->x, cell->y);
    if (!isFair) return true;
    Checked(Invariant::BoardTakesTaps);
    const std::string layout = LayoutOf(atRest);
    const bool sent = driver_.WaitUntil(
        [&] {
            const Json board = driver_.Board();
            return board["state"].AsString() != "playing" || LayoutOf(board) != layout;
        },
        kSecondsToSend);
    if (!sent) {
        hasDeadBoard_ = true;
        Found(Invariant::BoardTakesTaps,
              fmt::format("at level {}, action {}: a tap on the free passenger of colour {} at ({}, {}) sent nobody "
                          "within {} s, with the waiting places {} and the buses {}",
                          atRest["level"].AsInt(), report_.actions, (*standing)["color"].AsInt(), cell->x, cell->y,
                          kSecondsToSend, atRest["bench"].Dump(), atRest["buses"].Dump()));
    }
    return true;
}

std::optional<Vec2Int> Monkey::SomeFreeCell(const Json& board, bool wanted) {
    // How soon a bus takes each colour: those at the stop come first, then the queue in order.
    std::map<int, int> soonest;
    for (const Json& bus : board["buses"].AsArray()) {
        if (bus["taken"].AsInt() < bus["seats"].AsInt()) soonest.try_emplace(bus["color"].AsInt(), int(soonest.size()));
    }
    const auto rank = [&](const Json& cell) {
        const auto found = soonest.find(cell["color"].AsInt());
        return found == soonest.end() ? std::numeric_limits<int>::max() : found->second;
    };
    int best = std::numeric_limits<int>::max();
    for (const Json& cell : board["cells"].AsArray()) {
        if (cell["free"].AsBool()) best = std::min(best, rank(cell));
    }
    std::vector<Vec2Int> free;
    for (const Json& cell : board["cells"].AsArray()) {
        if (cell["free"].AsBool() && (!wanted || rank(cell) == best))
            free.push_back({cell["x"].AsInt(), cell["y"].AsInt()});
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

void Monkey::CheckBoosters(const Seen& before, const Seen& now) {
    const std::string layout = LayoutOf(now.board);
    if (spend_ && (layout != LayoutOf(spend_->board) || now.boosters.at(spend_->key) > before.boosters.at(spend_->key)))
        spend_.reset();
    for (std::string_view key : kBoosterKeys) {
        if (now.boosters.at(key) >= before.boosters.at(key)) continue;
        Checked(Invariant::BoosterChangesBoard);
        if (!spend_ && layout == LayoutOf(before.board)) spend_ = Spend{key, now.time, before.board};
    }
    if (!spend_) return;
    // Only the booster's own moment may pass first: its effect's start, or for the pick booster the pick itself.
    const bool isPick = spend_->key == kPickKey;
    const bool isOver =
        now.board["state"].AsString() != "playing" || (!isPick && now.time - spend_->time > kSecondsToUseBooster);
    if (!isOver) return;
    Found(Invariant::BoosterChangesBoard,
          fmt::format("at level {}, action {}: {} fell and the board did not change, and the level is now {}",
                      spend_->board["level"].AsInt(), report_.actions, spend_->key, now.board["state"].AsString()));
    spend_.reset();
}

void Monkey::CheckClock(const Seen& before, const Seen& now) {
    const Json& clock = now.board["clock"];
    const bool atZero = clock.IsString() && clock.AsString() == "00:00";
    // Each countdown that runs out is a check, whether the level ended in that frame or later.
    if (!atZero)
        clockRanOut_ = false;
    else if (!std::exchange(clockRanOut_, true))
        Checked(Invariant::ClockEndsLevel);
    if (!atZero || now.board["state"].AsString() != "playing") {
        zeroClock_.reset();
        return;
    }
    // The moves under way when time ran out still end, and may still win the level; no new ones start.
    const bool moved =
        std::ranges::any_of(kMovingParts, [&](std::string_view part) { return now.board[part] != before.board[part]; });
    if (!zeroClock_) zeroClock_ = ZeroClock{.since = now.time, .still = now.time};
    if (moved) zeroClock_->still = now.time;
    const double still = now.time - zeroClock_->still, since = now.time - zeroClock_->since;
    if ((still <= kSecondsAfterZero && since <= kSecondsOfLastMoves) || std::exchange(zeroClock_->told, true)) return;
    Found(
        Invariant::ClockEndsLevel,
        fmt::format("at level {}, action {}: the countdown has read 00:00 for {:.1f} s, the last {:.1f} s of them on a "
                    "board that stood still, and the level still plays",
                    now.board["level"].AsInt(), report_.actions, since, still));
}

namespace {

/// The attempts at a level, from its stored "level,attempts|level,attempts" list.
int TryAmount(const Json& stored, int level) {
    if (!stored.IsString()) return 0;
    for (const std::string& entry : Split(stored.AsString(), '|')) {
        const std::vector<std::string> parts = Split(entry, ',');
        if (parts.size() == 2 && ParseInt(parts[0]) == level) return ParseInt(parts[1]).value_or(0);
    }
    return 0;
}

}  // namespace

void Monkey::CheckReward(const Seen& before, const Seen& now) {
    for (const Json& event : std::exchange(events_, {})) {
        const Json& params = event["params"];
        if (event["name"].AsString() != "first_try_win" || params["first_try"].AsString() != "true") continue;
        const int level = params["level"].AsInt();
        // A level turns gold on its first attempt, by the game's own count; a start cut short by a kill is one too.
        if (TryAmount(driver_.Get("LevelTryAmounts"), level) != 1) continue;
        Checked(Invariant::RewardStored);
        const Json golden = driver_.Get("GoldenLevels");
        const std::string list = "," + (golden.IsNull() ? std::string() : golden.AsString());
        if (list.find(fmt::format(",{},", level)) == std::string::npos) {
            Found(Invariant::RewardStored,
                  fmt::format("level {} was won at the first try by action {}, but GoldenLevels (\"{}\") lacks it",
                              level, report_.actions, golden.IsNull() ? "" : golden.AsString()));
        }
    }
    if (!win_) return;
    if (now.coins < before.coins) win_->spent = true;
    if (const std::optional<int> shown = NumberShownBy(kWonCoins)) win_->shown = std::max(win_->shown, *shown);
    if (win_->shown > 0 && !win_->spent && !win_->reported) Checked(Invariant::RewardStored);
    if (win_->shown > 0 && !win_->spent && !win_->reported && now.coins < win_->coinsBefore + win_->shown) {
        Found(Invariant::RewardStored,
              fmt::format("level {} shows {} coins won by action {}, but the wallet holds {} of {} + {}", win_->level,
                          win_->shown, report_.actions, now.coins, win_->coinsBefore, win_->shown));
        win_->reported = true;
    }
    // The screens of a win are where a kill loses most, so some kills go there.
    if (win_->shown > 0 && !win_->spent && Below(kKillAfterWinOdds) == 0) killSoon_ = true;
}

void Monkey::CheckSales() {
    const std::vector<ui::SeenButton> buttons = ui::ReachableButtons();
    const std::vector<ui::SeenText> texts = ui::VisibleTexts();
    // Each product once in a run: an offer stays up for many actions.
    const auto offered = [&](std::string what, std::string_view sold) {
        if (!offeredAgain_.insert(what).second) return;
        Found(Invariant::NotSoldTwice,
              fmt::format("at action {}, {} is offered for sale again, after {}", report_.actions, what, sold));
    };

    if (IntOf(driver_.Get("NoAds"), 0) == 1) {
        Checked(Invariant::NotSoldTwice);
        for (std::string_view name : kNoAdsSales) {
            if (HasButton(buttons, name)) offered(std::string(name), "the removal of ads was bought");
        }
        if (HasButton(buttons, kStoreBuyButton) && ShowsText(texts, [](std::string_view text) {
                return std::ranges::find(kNoAdsTitles, text) != std::end(kNoAdsTitles);
            })) {
            offered("the store's sheet for a product without ads", "the removal of ads was bought");
        }
    }

    for (const ui::SeenText& text : texts) {
        constexpr std::string_view kAvailable = "AVAILABLE ";
        if (!text.text.starts_with(kAvailable)) continue;
        const std::vector<std::string> counts = Split(text.text.substr(kAvailable.size()), '/');
        if (counts.size() == 2) bundleLimit_ = ParseInt(counts[1]);
    }
    const int bought = IntOf(driver_.Get("iap_starter_bundle_purchase_count"), 0);
    if (bundleLimit_ && bought >= *bundleLimit_) Checked(Invariant::NotSoldTwice);
    if (bundleLimit_ && bought >= *bundleLimit_ && HasButton(buttons, kLimitedBundle)) {
        offered(std::string(kLimitedBundle), fmt::format("it was bought {} times of {}", bought, *bundleLimit_));
    }

    const bool isSkinShop =
        std::ranges::any_of(buttons, [](const ui::SeenButton& button) { return button.name.starts_with("Skin"); });
    if (HasButton(buttons, kSkinOfferBuyButton) && !isSkinShop) {
        const Json owned = driver_.Get("PURCHASED_SKINS");
        for (const std::string& piece : Split(owned.IsNull() ? "" : owned.AsString(), ',')) {
            const std::optional<int> skin = ParseInt(piece);
            if (!skin || *skin == int(BusSkin::Bus) || SkinName(BusSkin(*skin)).empty()) continue;
            const std::string title = SkinTitle(BusSkin(*skin));
            Checked(Invariant::NotSoldTwice);
            if (ShowsText(texts, [&](std::string_view text) { return text == title; }))
                offered(fmt::format("the skin \"{}\"", title), "it was bought");
        }
    }
}

void Monkey::CheckForSoftLock() {
    ++report_.softLockChecks;
    Checked(Invariant::WayBack);
    const std::string start = ScreenSummary();
    std::optional<int> reachedBoard;
    for (int step = 0; step < kWayBackSteps; ++step) {
        const Json board = driver_.Board();
        if (board["state"].AsString() == "playing" && !reachedBoard) reachedBoard = step;
        // A popup may hold a button where the passenger stands, so the cells are tried only now and then.
        if (board["state"].AsString() == "playing" && Below(2) == 0) {
            if (const auto cell = SomeFreeCell(board)) {
                try {
                    driver_.TapCell(cell->x, cell->y);
                    driver_.Wait(kSecondsToLeaveACell);
                    if (driver_.Board()["cells"].Dump() != board["cells"].Dump()) return Resume();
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
    const Json board = driver_.Board();
    const auto& cells = board["cells"].AsArray();
    Found(Invariant::WayBack,
          fmt::format("no taps led back to a board that takes a move, after action {}, from {}; after {} steps, {}, "
                      "they ended at {}; the board is {}, {}, with {} of {} passengers free, the waiting places {} and "
                      "the buses {}",
                      report_.actions, start, kWayBackSteps,
                      reachedBoard ? fmt::format("the first on a playing board being step {}", *reachedBoard)
                                   : std::string("none of them on a playing board"),
                      ScreenSummary(), board["state"].AsString(), board["quiet"].AsBool() ? "quiet" : "busy",
                      std::ranges::count_if(cells, [](const Json& cell) { return cell["free"].AsBool(); }),
                      cells.size(), board["bench"].Dump(), board["buses"].Dump()));
    Resume();
}

void Monkey::KillAndReboot() {
    driver_.Step(Below(kMaxFramesBeforeKill));
    std::map<std::string_view, std::string> kept;
    for (std::string_view key : kKeptKeys) kept[key] = driver_.Get(key).Dump();
    const int level = IntOf(driver_.Get("LEVEL"), 1);
    const int lives = IntOf(driver_.Get("Lives"), 5);
    // Only a level that was being played when the power went may cost a life at the next start.
    const std::string state = driver_.Board()["state"].AsString();
    const int livesThatMayGo = state == "playing" || state == "lost" ? 1 : 0;
    // A level cleared but not yet handed over is won at the next start: its coins and its gold come then.
    const bool isWinPending = state == "won" && driver_.Board()["level"].AsInt() == level;
    const std::optional<Win> win = win_;
    const auto records = EventRecords();

    // The next start finds the clock where this run left it, so that the same seed plays the same game, and later by
    // the time that the player stays away.
    clock_ = Device::Current().Clock().UtcNow().AddHours(Between(0, float(options_.hoursAway)));
    driver_.Kill();
    ++report_.kills;
    Checked(Invariant::KeptAcrossKills);
    try {
        Boot(false);
    } catch (const std::exception& error) {
        Found(Invariant::KeptAcrossKills,
              fmt::format("the start after kill {} failed: {}", report_.kills, error.what()));
        return Boot(false);
    }
    for (std::string_view key : kKeptKeys) {
        if (isWinPending && (key == kCoinsKey || key == "GoldenLevels")) continue;
        const std::string now = driver_.Get(key).Dump();
        if (now != kept[key])
            Found(Invariant::KeptAcrossKills,
                  fmt::format("kill {} changed {} from {} to {}", report_.kills, key, kept[key], now));
    }
    Checked(Invariant::EventsKeptAcrossKills);
    const auto started = EventRecords();
    for (const auto& [key, value] : records) {
        const auto there = started.find(key);
        if (there == started.end() || !(there->second == value))
            Found(Invariant::EventsKeptAcrossKills,
                  fmt::format("kill {} changed {} from {} to {}", report_.kills, key, Shown(&value),
                              Shown(there == started.end() ? nullptr : &there->second)));
    }
    for (const auto& [key, value] : started) {
        if (!records.contains(key))
            Found(Invariant::EventsKeptAcrossKills,
                  fmt::format("kill {} brought {} as {}", report_.kills, key, Shown(&value)));
    }
    if (const int now = IntOf(driver_.Get("LEVEL"), 1); now < level) {
        Found(Invariant::KeptAcrossKills,
              fmt::format("kill {} took the level back from {} to {}", report_.kills, level, now));
    }
    if (win && win->shown > 0 && !win->spent) {
        if (const int coins = IntOf(driver_.Get(kCoinsKey), 0); coins < win->coinsBefore + win->shown) {
            Found(Invariant::RewardStored,
                  fmt::format("kill {} came while level {} showed {} coins won; the next start holds {} of {} + {}",
                              report_.kills, win->level, win->shown, coins, win->coinsBefore, win->shown));
        }
    }
    driver_.Wait(kSecondsAfterBoot);
    if (const int now = IntOf(driver_.Get("LEVEL"), 1); isWinPending && now != level + 1) {
        Found(Invariant::KeptAcrossKills,
              fmt::format("kill {} came in the second of level {}'s win, and the next start is at level {}",
                          report_.kills, level, now));
    }
    if (isWinPending && IntOf(driver_.Get(kCoinsKey), 0) < IntOf(Json::Parse(kept[kCoinsKey]), 0)) {
        Found(Invariant::KeptAcrossKills,
              fmt::format("kill {} came in the second of level {}'s win, and the next start holds fewer coins",
                          report_.kills, level));
    }
    if (const int now = IntOf(driver_.Get("Lives"), 5); now < lives - livesThatMayGo) {
        Found(Invariant::KeptAcrossKills,
              fmt::format("kill {}, with the level {}, cost {} lives", report_.kills, state, lives - now));
    }
    last_ = Look();
}

void Monkey::Resume() {
    // What the checks did in between is no action of the player's, so it is not held against the last one. Their taps
    // may still have spent coins, as on a power-up before the level that they walked back to, or started that level:
    // the win shown before is then no longer the wallet's measure.
    const Seen now = Look();
    if (win_ && now.coins < last_.coins) win_->spent = true;
    if (now.board["state"].AsString() == "playing") win_.reset();
    last_ = now;
    spend_.reset();
    zeroClock_.reset();
}

void Monkey::Found(Invariant invariant, std::string what) {
    if (options_.unchecked.contains(invariant)) return;
    what = fmt::format("[{}] {}", NameOf(invariant), what);
    if (options_.log) options_.log(what);
    if (!options_.faultShot.empty() && report_.faults.empty()) driver_.Shot(options_.faultShot);
    report_.faults.push_back({invariant, std::move(what)});
}

int Monkey::Below(int count) {
    return count <= 0 ? 0 : static_cast<int>(random_() % static_cast<uint64_t>(count));
}

float Monkey::Between(float low, float high) {
    return low + (high - low) * static_cast<float>(static_cast<double>(random_() >> 11) * 0x1.0p-53);
}

}  // namespace game
