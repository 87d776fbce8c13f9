#include "aids/boosters/BoostersManager.h"
#include "aids/powerups/PowerUpMediator.h"
#include "board/buses/Bus.h"
#include "board/buses/BusesManager.h"
#include "board/gameplay/IPowerUpMediator.h"
#include "board/gameplay/Level.h"
#include "board/input/PlayerInputDetector.h"
#include "board/passengers/Passenger.h"
#include "core/registry/ServiceLocator.h"
#include "mechanics/glass_tunnel/GlassTunnel.h"
#include "mechanics/tunnel/Tunnel.h"
#include "play/BoardTest.h"
#include "shop/screen/IAPShopMediator.h"
#include "shop/screen/IAPShopView.h"

namespace game {
namespace {

class PowerUpPlayTest : public BoardTest {
protected:
    void PlayWith(const std::vector<int>& ids, const TestLevel& level) {
        Provide({level});
        Boot();
        Service<IPowerUpMediator>()->ApplyPowerUpsFree(ids);
        StartLevel();
        Settle();
    }

    /// For each colour, the passengers still to be seated, queued ones included, less the seats still to be taken;
    /// zero when winnable.
    std::map<ColorEnum, int> Imbalance() const {
        std::map<ColorEnum, int> imbalance;
        const Ref<Level> level = Gameplay()->level;
        for (const Ref<Passenger>& passenger : level->Characters()) ++imbalance[passenger->ColorType()];
        for (const Ref<Tunnel>& tunnel : level->Obstacles<Tunnel>()) {
            for (const PassengerConfig& queued : tunnel->QueuedPassengers()) ++imbalance[queued.color];
        }
        for (const Ref<GlassTunnel>& tube : level->Obstacles<GlassTunnel>()) {
            for (const PassengerConfig& queued : tube->QueuedPassengers()) ++imbalance[queued.color];
        }
        for (const Ref<Bus>& bus : Gameplay()->busesManager->BusesToCome())
            imbalance[bus->ColorType()] -= bus->EmptySeats();
        std::erase_if(imbalance, [](const auto& entry) { return entry.second == 0; });
        return imbalance;
    }

    /// The home screen with that level next, and Play tapped: the choice of power-ups stands before the level.
    void OpenTheChoiceBefore(const TestLevel& level) {
        Provide({level});
        Boot();
        TapButton("PlayButton");
        WaitForText("LEVEL 2");
    }

    /// Play on the choice, and the level running and settled; false when it never runs.
    bool PlayFromTheChoice() {
        TapButton("PowerUpPlayButton");
        if (!WaitUntil([&] { return State() == "playing"; })) return false;
        Settle();
        return true;
    }

    /// The countdown runs out and the player gives up: the loss's form offers the choice again.
    void GiveUpToTheRetryForm() {
        Gameplay()->HandleTimeIsUp();
        TapButton("GiveUpButton");
        WaitForText("Take a power-up along");
    }

    int CountKind(std::string_view kind) const {
        int count = 0;
        const Json board = Board();
        for (const Json& cell : board["cells"].AsArray()) count += cell["kind"].AsString() == kind;
        return count;
    }
};

TestLevel FourColours() {
    TestLevel level({"RRGGBB", "YYRGBY"}, "R G B Y");
    level.levelTime = 60;
    return level;
}

TestLevel WithReservedSeats() {
    TestLevel level({"RRGGBB", "YYRGBY"}, "R G B Yr1");
    level.PassengerAt(5, 1).isReserved = true;
    return level;
}

/// The blues' bus can only be filled with the one that waits in the tunnel, behind the blue it has put out.
TestLevel WithATunnel() {
    TestLevel level({"RRGGB.", "RG...."}, "R G B");
    level.Queue(5, 1, "BB").isTunnel = true;
    return level;
}

/// Two blue buses, whose passengers but one are in a glass tunnel; the one inside the tube cannot be taken out.
TestLevel WithAGlassTunnel() {
    TestLevel level({"RRGGB.", "RG....", "......"}, "R G B B");
    CellConfig& anchor = level.Queue(5, 2, "BBBBB");
    anchor.isGlassTunnel = true;
    anchor.glassTunnelLength = 1;
    return level;
}

TestLevel WithAFrozenPassenger() {
    TestLevel level({"RRGGBB", "YYRGBY"}, "R G B Y");
    level.PassengerAt(0, 1).isFrozen = true;
    return level;
}

TestLevel WithoutPlainPassengers() {
    TestLevel level({"RRR"}, "R");
    for (int x = 0; x < 3; ++x) level.PassengerAt(x, 0).isReserved = true;
    level.busConfigs.at(0).reservedCount = 3;
    level.levelTime = 60;
    return level;
}

/// A level whose file withholds the colour removal: the board that it would leave has no win.
TestLevel WithholdingColourRemoval() {
    TestLevel level = FourColours();
    level.withheldPowerUps = {powerups::kRemoveColor};
    return level;
}

struct PowerUpCase {
    const char* name;
    std::vector<int> ids;
    TestLevel (*level)();
    int buses;
    int places;
    int carriers;
    int frozen;
};

const PowerUpCase kPowerUpCases[] = {
    {"NothingChosen", {}, WithAFrozenPassenger, 4, 5, 0, 1},
    {"ColourRemovalTakesABusWithItsLoad", {powerups::kRemoveColor}, FourColours, 3, 5, 0, 0},
    {"ColourRemovalCountsReservedSeats", {powerups::kRemoveColor}, WithReservedSeats, 3, 5, 0, 0},
    {"ColourRemovalReachesIntoATunnel", {powerups::kRemoveColor}, WithATunnel, 2, 5, 0, 0},
    {"ColourRemovalReachesIntoAGlassTunnel", {powerups::kRemoveColor}, WithAGlassTunnel, 3, 5, 0, 0},
    {"ColourRemovalGivenForARunOfWinsPassesOverALevelThatWithholdsIt",
     {powerups::kRemoveColor},
     WithholdingColourRemoval,
     4,
     5,
     0,
     0},
    {"MechanicRemovalWithNoneToRemove", {powerups::kRemoveMechanic}, FourColours, 4, 5, 0, 0},
    {"MechanicRemovalFreesTheFrozen", {powerups::kRemoveMechanic}, WithAFrozenPassenger, 4, 5, 0, 0},
    {"ExtraTileAddsAPlace", {powerups::kExtraSlot}, FourColours, 4, 6, 0, 0},
    {"ExtraTimePlacesTwoCarriers", {powerups::kExtraTime}, FourColours, 4, 5, 2, 0},
    {"ExtraTimeTwicePlacesFour", {powerups::kExtraTime, powerups::kExtraTime}, FourColours, 4, 5, 4, 0},
    {"ExtraTimeWithNobodyToCarry", {powerups::kExtraTime}, WithoutPlainPassengers, 1, 5, 0, 0},
    {"AllAtOnce", {0, 1, 2, 3}, FourColours, 3, 6, 2, 0},
};

class PowerUpCaseTest : public PowerUpPlayTest, public testing::WithParamInterface<PowerUpCase> {};

TEST_P(PowerUpCaseTest, LeavesAsManySeatsAsPassengersForEveryColour) {
    const PowerUpCase& test = GetParam();
    PlayWith(test.ids, test.level());
    EXPECT_EQ(State(), "playing");
    EXPECT_TRUE(Service<PlayerInputDetector>()->IsInteractable()) << "the level start has finished";
    EXPECT_EQ(Imbalance(), (std::map<ColorEnum, int>{}));
    EXPECT_EQ(int(Gameplay()->busesManager->BusesToCome().size()), test.buses);
    EXPECT_EQ(int(Bench().size()), test.places);
    EXPECT_EQ(CountKind("TimeCarrier"), test.carriers);
    EXPECT_EQ(CountKind("Frozen"), test.frozen);
}

INSTANTIATE_TEST_SUITE_P(PowerUp, PowerUpCaseTest, testing::ValuesIn(kPowerUpCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The colour removal has chosen its bus and its passengers, and clears them a second later: the booster bar takes no
// tap meanwhile, so that nothing on the board moves under it. Once the power-ups are placed the bar works again.
TEST_F(PowerUpPlayTest, TheBoostersWaitUntilTheColourRemovalHasCleared) {
    levelNumber = 16;
    Provide({FourColours()});
    Boot();
    Service<IPowerUpMediator>()->ApplyPowerUpsFree({powerups::kRemoveColor});
    StartLevel();
    WaitForText("Colour removed!");
    TapButton("PickPassengerBoosterButton");
    Settle();
    EXPECT_EQ(Service<BoostersManager>()->Count(BoosterType::PickPassenger), 1);
    EXPECT_EQ(Buses().substr(0, 4), "R0/3");
    EXPECT_EQ(Imbalance(), (std::map<ColorEnum, int>{}));

    TapButton("PickPassengerBoosterButton");
    Settle();
    EXPECT_EQ(Service<BoostersManager>()->Count(BoosterType::PickPassenger), 0);
    EXPECT_EQ(Buses().substr(0, 4), "R1/3");
    EXPECT_EQ(Imbalance(), (std::map<ColorEnum, int>{}));
}

TEST_F(PowerUpPlayTest, MechanicRemovalOfACarrierSendsItsKeyOrPlankSoThatTheWayBehindStillOpens) {
    // Each carrier is the board's only special passenger, so the removal takes its kind; the passengers behind the
    // chain or across the river can leave only once the key or the plank has arrived.
    TestLevel chained({"O...", "#GGG"}, "G O");
    chained.CellAt(1, 0).ChainObstacleData = {
        .Color = ChainObstacleColor::Pink, .Direction = RotationEnum::Right, .Length = 3};
    chained.PassengerAt(0, 0).keyData.Color = ChainObstacleColor::Pink;
    struct Case {
        std::string_view name;
        TestLevel level;
        std::vector<Vec2Int> taps;
    };
    for (const Case& test : {Case{"key", chained, {{0, 0}, {1, 1}, {2, 1}, {3, 1}}},
                             Case{"plank", RiverLevel(), {{3, 0}, {4, 0}, {3, 1}, {4, 1}, {1, 2}}}}) {
        SCOPED_TRACE(test.name);
        if (IsBooted()) ShutDown();
        PlayWith({powerups::kRemoveMechanic}, test.level);
        EXPECT_EQ(CountKind("Key") + CountKind("WoodKey"), 0);
        Send(test.taps);
        EXPECT_EQ(State(), "won");
    }
}

// On each board the colour removal can take only the third bus, and with it a passenger that keeps others shut in
// (a plank or key carrier, a pin's or a tape's holder, those that a locked area counts) or those at the mouth of a
// tunnel or the exits of a belt. The board goes on as after a move: what was shut opens, and the emptied mouth or
// exits are filled again, so that the level can be won by taps alone. An empty tap list taps whoever is free.
TEST_F(PowerUpPlayTest, ColourRemovalLeavesTheBoardAsAMoveWould) {
    struct Case {
        std::string_view name;
        TestLevel level;
        std::vector<Vec2Int> taps;
    };
    std::vector<Case> cases;
    {
        TestLevel river({"...OORG", "...OOR.", "#G#####"}, "R2 G2 O4");
        river.CellAt(1, 1).BridgeObstacleData = RiverLevel().CellAt(1, 1).BridgeObstacleData;
        for (const auto [x, y] : {std::pair{3, 0}, {4, 0}, {3, 1}, {4, 1}}) {
            river.PassengerAt(x, y).BridgeWoodData.Color = BridgeObstacleColor::Dark;
        }
        cases.push_back({"plank carriers", river, {{5, 0}, {5, 1}, {6, 0}, {1, 2}}});
    }
    {
        TestLevel chained({"OO...RR", "##GGG##"}, "R2 G3 O2");
        chained.CellAt(2, 0).ChainObstacleData = {
            .Color = ChainObstacleColor::Pink, .Direction = RotationEnum::Right, .Length = 3};
        chained.PassengerAt(0, 0).keyData.Color = ChainObstacleColor::Pink;
        cases.push_back({"key carrier", chained, {{5, 0}, {6, 0}, {2, 1}, {3, 1}, {4, 1}}});
    }
    {
        TestLevel pinned({"B...BYY", "#RR.###"}, "Y2 R2 B2");
        pinned.CellAt(1, 0).PinObstacleData = {.Direction = RotationEnum::Right, .Length = 3};
        cases.push_back({"pin holder", pinned, {{5, 0}, {6, 0}, {1, 1}, {2, 1}}});
    }
    {
        TestLevel taped({"#.#YRRG", "#G#####", "#.#####"}, "R2 G2 Y2");
        CellConfig& post = taped.Queue(1, 2, "Y");
        post.isStanchion = true;
        post.passengers[0].stanchionData = {.stanchionDirection = RotationEnum::Up, .stanchionLength = 2};
        cases.push_back({"tape holder", taped, {{4, 0}, {5, 0}, {6, 0}, {1, 1}}});
    }
    {
        TestLevel tunnel({".", "."}, "O2 O2 G2");
        tunnel.Queue(0, 1, "GOOOOG").isTunnel = true;
        cases.push_back({"at a tunnel's mouth", tunnel, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}});
    }
    {
        TestLevel belt({"OGO", "GGG"}, "G2 G2 O2");
        belt.CellAt(0, 0).ConveyorObstacleData = {.Cells = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}},
                                                  .ExitCells = {{0, 0}, {2, 0}}};
        cases.push_back({"at a belt's exits", belt, {}});
    }
    {
        // The block slides on once the cells beside it are empty, and the greens behind it then have their way.
        TestLevel blocked({"OO.", "##G", "##G", "##G", "##G"}, "G2 G2 O2");
        blocked.CellAt(2, 0).isMovingObstacle = true;
        blocked.CellAt(2, 0).MovingObstacleData.Direction = RotationEnum::Left;
        cases.push_back({"beside a sliding block", blocked, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}});
    }
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        if (IsBooted()) ShutDown();
        PlayWith({powerups::kRemoveColor}, test.level);
        ASSERT_EQ(int(Gameplay()->busesManager->BusesToCome().size()), 2) << "the third bus is taken";
        EXPECT_EQ(Imbalance(), (std::map<ColorEnum, int>{}));
        Send(test.taps);
        for (int tap = 0; test.taps.empty() && tap < 8 && State() == "playing"; ++tap) {
            const Json board = Board();
            for (const Json& cell : board["cells"].AsArray()) {
                if (!cell["free"].AsBool()) continue;
                Send({{cell["x"].AsInt(), cell["y"].AsInt()}});
                break;
            }
        }
        EXPECT_EQ(State(), "won") << Buses();
    }
}

// The greens at the back are the ones that the last green bus would have taken: had the removal taken those at the
// front, the bus at the stop would wait for greens behind six blues, more than the bench can hold.
TEST_F(PowerUpPlayTest, ColourRemovalTakesThoseFurthestFromTheExits) {
    int greensTaken = 0;
    for (const uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        if (IsBooted()) ShutDown();
        Provide({TestLevel({"GGG", "BBB", "BBB", "GGG"}, "G B B G")});
        Boot();
        Random::Game() = Random(seed);
        Service<IPowerUpMediator>()->ApplyPowerUpsFree({powerups::kRemoveColor});
        StartLevel();
        Settle();
        ASSERT_EQ(int(Gameplay()->busesManager->BusesToCome().size()), 3);
        // A blue bus taken leaves nothing to show.
        if (Gameplay()->busesManager->BusesToCome().back()->ColorType() == ColorEnum::Green) continue;
        ++greensTaken;
        const Json board = Board();
        EXPECT_FALSE(std::ranges::any_of(board["cells"].AsArray(), [](const Json& cell) {
            return cell["y"].AsInt() == 3;
        })) << "the back row is taken";
        Send({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}});
        EXPECT_EQ(State(), "won");
    }
    EXPECT_GE(greensTaken, 2) << "the draws took a blue bus every time";
}

// A closed locked area needs the passengers of its colour outside to leave before it opens, and then has its own to
// seat: the removal takes no bus of a colour that it counts or holds, and takes another where one is left.
TEST_F(PowerUpPlayTest, ColourRemovalLeavesTheColoursOfAClosedLockedArea) {
    TestLevel counted({"OOORR", "GGG.."}, "R2 G3 O3");
    counted.CellAt(0, 1).LockedAreaData = {
        .Color = ColorEnum::Orange, .Count = 3, .HorizontalLength = 3, .VerticalLength = 1};
    TestLevel held({"OOORRB", "GGG..B", "......"}, "R2 O3 G3 B2");
    held.CellAt(0, 1).LockedAreaData = {
        .Color = ColorEnum::Orange, .Count = 3, .HorizontalLength = 3, .VerticalLength = 1};
    struct Case {
        std::string_view name;
        TestLevel level;
        std::string buses;
        std::vector<Vec2Int> taps;
    };
    for (const Case& test : {Case{"its colour", counted, "R0/2 G0/3 O0/3", {}},
                             Case{"the colour of those inside",
                                  held,
                                  "R0/2 O0/3 G0/3",
                                  {{3, 0}, {4, 0}, {0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}}}) {
        SCOPED_TRACE(test.name);
        if (IsBooted()) ShutDown();
        PlayWith({powerups::kRemoveColor}, test.level);
        EXPECT_EQ(Buses(), test.buses);
        EXPECT_EQ(Imbalance(), (std::map<ColorEnum, int>{}));
        if (test.taps.empty()) continue;
        Send(test.taps);
        EXPECT_EQ(State(), "won") << Buses();
    }
}

TEST_F(PowerUpPlayTest, MechanicRemovalOfTheReservedOpensTheirSeatsButKeepsThoseOfTheQueued) {
    // The reserved are the board's only special passengers, so the removal takes them. A reserved seat that no
    // passenger can fill anymore would keep its bus at the stop for good; one still queued in a tunnel keeps its own.
    TestLevel queued({"RRRY.", "....."}, "R Yr3");
    queued.PassengerAt(3, 0).isReserved = true;
    CellConfig& tunnel = queued.Queue(4, 1, "YY");
    tunnel.isTunnel = true;
    for (PassengerConfig& record : tunnel.passengers) record.isReserved = true;
    struct Case {
        std::string_view name;
        TestLevel level;
        std::vector<Vec2Int> taps;
    };
    for (const Case& test :
         {Case{"on the grid",
               WithReservedSeats(),
               {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {2, 1}, {3, 1}, {4, 1}, {0, 1}, {1, 1}, {5, 1}}},
          Case{"in a tunnel", queued, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 0}}}}) {
        SCOPED_TRACE(test.name);
        if (IsBooted()) ShutDown();
        PlayWith({powerups::kRemoveMechanic}, test.level);
        EXPECT_EQ(CountKind("Reserved"), 0);
        Send(test.taps);
        EXPECT_EQ(State(), "won") << Grid() << " | " << Bench() << " | " << Buses();
    }
}

TEST_F(PowerUpPlayTest, ThePopupSpendsTheChoiceAndTheRetryFormOffersItAgain) {
    Config(R"({"POWER_UP_CONFIG_4.2": {"isEnabled": true, "unlockLevel": 2, "powerUps": [
        {"powerUpId": 0, "isEnabled": true, "unlockLevel": 2, "price": 300, "amountInShop": 2},
        {"powerUpId": 1, "isEnabled": true, "unlockLevel": 2}]}})");
    options.preferences["POWERUP_AMOUNT_0"] = 1;
    options.preferences["KX_MONEY"] = 400;
    OpenTheChoiceBefore(FourColours());
    // A level without special passengers leaves the mechanic removal out; the short list gets the built-in rest.
    EXPECT_TRUE(CanTap("PowerUpCard0"));
    EXPECT_FALSE(CanTap("PowerUpCard1"));
    EXPECT_FALSE(CanTap("PowerUpCard3"));
    TapButton("PowerUpCard0");
    ASSERT_TRUE(PlayFromTheChoice());
    EXPECT_EQ(Get("POWERUP_AMOUNT_0"), 0);
    EXPECT_EQ(Get("POWERUP_TAP_COUNT_0"), 1);
    EXPECT_EQ(int(Gameplay()->busesManager->BusesToCome().size()), 3);

    // After a give-up the choice takes the retry button's place; a card with none left sells more at its price.
    GiveUpToTheRetryForm();
    EXPECT_FALSE(CanTap("RetryButton"));
    TapButton("PowerUpCard0");
    WaitForText("Colour removal");
    EXPECT_TRUE(Sees("300"));
    TapButton("BuyColorRemovalButton");
    Settle();
    EXPECT_EQ(Get("POWERUP_AMOUNT_0"), 2);
    TapButton("PowerUpRetryPlayButton");
    ASSERT_TRUE(WaitUntil([&] { return State() == "playing"; }));
    EXPECT_EQ(Service<IPowerUpMediator>()->AppliedPowerUpIds(), std::vector<int>{0});
    EXPECT_EQ(Get("POWERUP_AMOUNT_0"), 1);
}

// A level that withholds a power-up leaves its card out of the choice, as a level without special passengers leaves out
// the mechanic removal, and so out of the retry form; the others are offered as ever.
TEST_F(PowerUpPlayTest, ALevelThatWithholdsAPowerUpLeavesItsCardOutOfTheChoice) {
    Config(R"({"POWER_UP_CONFIG_4.2": {"isEnabled": true, "unlockLevel": 2, "powerUps": [
        {"powerUpId": 0, "isEnabled": true, "unlockLevel": 2},
        {"powerUpId": 2, "isEnabled": true, "unlockLevel": 2}]}})");
    options.preferences["POWERUP_AMOUNT_0"] = 1;
    options.preferences["POWERUP_AMOUNT_2"] = 1;
    options.preferences["POWERUP_TUTORIAL_0"] = 1;
    options.preferences["POWERUP_TUTORIAL_2"] = 1;
    OpenTheChoiceBefore(WithholdingColourRemoval());
    EXPECT_FALSE(CanTap("PowerUpCard0"));
    EXPECT_TRUE(CanTap("PowerUpCard2"));
    TapButton("PowerUpCard2");
    ASSERT_TRUE(PlayFromTheChoice());
    EXPECT_EQ(Service<IPowerUpMediator>()->AppliedPowerUpIds(), std::vector<int>{powerups::kExtraSlot});
    EXPECT_EQ(Get("POWERUP_AMOUNT_0"), 1) << "nothing is spent on the card left out";
    EXPECT_EQ(int(Gameplay()->busesManager->BusesToCome().size()), 4);

    GiveUpToTheRetryForm();
    EXPECT_FALSE(CanTap("PowerUpCard0"));
    EXPECT_TRUE(CanTap("PowerUpCard2"));
}

// Too few coins for a power-up before a level open the shop over that popup, with its close button, so that no level
// can start under it; closed, it gives the popup back, and the level then starts with the board free.
TEST_F(PowerUpPlayTest, TooFewCoinsForAPowerUpOpenTheShopOverThePopupBeforeTheLevel) {
    Config(R"({"POWER_UP_CONFIG_4.2": {"isEnabled": true, "unlockLevel": 2, "powerUps": [
        {"powerUpId": 0, "isEnabled": true, "unlockLevel": 2, "price": 300, "amountInShop": 2}]}})");
    options.preferences["POWERUP_AMOUNT_0"] = 0;
    options.preferences["POWERUP_TUTORIAL_0"] = 1;
    options.preferences["KX_MONEY"] = 100;
    OpenTheChoiceBefore(FourColours());
    TapButton("PowerUpCard0");
    WaitForText("Colour removal");
    TapButton("BuyColorRemovalButton");
    const Ref<IAPShopMediator> shop = Service<IAPShopMediator>();
    ASSERT_TRUE(WaitUntil([&] { return shop->IsShopOpened(); }));
    Wait(0.5);
    EXPECT_FALSE(CanTap("PowerUpPlayButton")) << "the shop stands over the popup" << Screen();
    EXPECT_TRUE(shop->view->closeButton->IsActive());

    TapButton("CloseButton");
    ASSERT_TRUE(WaitUntil([&] { return !shop->IsShopOpened() && CanTap("PowerUpPlayButton"); })) << Screen();
    EXPECT_EQ(Get("KX_MONEY"), 100);
    ASSERT_TRUE(PlayFromTheChoice());
    EXPECT_FALSE(shop->page->IsActive());
    const std::string before = Grid();
    Send({{0, 0}});
    EXPECT_NE(Grid(), before) << "the board takes taps";
}

TEST_F(PowerUpPlayTest, ClosingTheChoiceDuringItsTutorialPutsTheHandAwayAndPlayAnswersAtTheNextOpening) {
    constexpr const char* kHint = "Tap the card to choose it!";
    Config(R"({"POWER_UP_CONFIG_4.2": {"isEnabled": true, "unlockLevel": 2,
        "powerUps": [{"powerUpId": 0, "isEnabled": true, "unlockLevel": 2}]}})");
    Provide({FourColours()});
    Boot();
    TapButton("PlayButton");
    WaitForText(kHint);
    EXPECT_FALSE(CanTap("PowerUpPlayButton")) << "the card is to be chosen first";
    TapButton("CloseButton");
    ASSERT_TRUE(WaitUntil([&] { return CanTap("PlayButton"); }));

    TapButton("PlayButton");
    WaitForText("LEVEL 2");
    Wait(0.5);
    EXPECT_FALSE(Sees(kHint));
    EXPECT_FALSE(FindNamed(Scene::Current().Root(), "HandHolder")->IsActive());
    TapButton("PowerUpPlayButton", 2);
    ASSERT_TRUE(WaitUntil([&] { return State() == "playing"; }));
    EXPECT_EQ(Get("POWERUP_TUTORIAL_0"), 1) << "it is not offered again";
}

TEST_F(PowerUpPlayTest, AnUnlimitedPowerUpIsAppliedWithoutBeingSpentUntilItsPeriodEnds) {
    Config(R"({"POWER_UP_CONFIG_4.2": {"isEnabled": true, "unlockLevel": 2, "powerUps": [
        {"powerUpId": 0, "isEnabled": true, "unlockLevel": 2, "unlimitedDuration": 120}]}})");
    options.preferences["POWERUP_TUTORIAL_0"] = 1;
    Provide({FourColours()});
    Boot();
    Service<IPowerUpMediator>()->SetPowerUpAsUnlimited(0);
    TapButton("PlayButton");
    WaitForText("LEVEL 2");
    Wait(1.1);
    const int left = int(std::ceil(Service<PowerUpMediator>()->UnlimitedSecondsLeft(0)));
    EXPECT_TRUE(Sees(fmt::format("{:02}:{:02}", left / 60, left % 60))) << "the card counts the period down";
    // A tap on its card changes nothing; Play applies it all the same.
    TapButton("PowerUpCard0");
    ASSERT_TRUE(PlayFromTheChoice());
    EXPECT_EQ(int(Gameplay()->busesManager->BusesToCome().size()), 3);
    EXPECT_EQ(Get("POWERUP_AMOUNT_0"), Json());
    EXPECT_EQ(Get("POWERUP_TAP_COUNT_0"), 1);

    // A period that ran out while the game was closed ends at the next start, and is reported once.
    Restart(TimeSpan::FromMinutes(3));
    Wait(2);
    EXPECT_FALSE(Service<IPowerUpMediator>()->IsUnlimited(0));
    EXPECT_EQ(EventsNamed("powerup_unlimited_deactivated").size(), 1u);
}

}  // namespace
}  // namespace game
