/*
 * Follows passengers through repainting, flying to a seat, walking back and being interrupted by a
 * restart. The palette test needs no scene and compares colours as numbers; the others start a
 * level and look at the live objects. Timing matters in them, since they stop the clock in the
 * middle of a movement on purpose.
 */
#include "board/passengers/Passenger.h"

#include "board/buses/Bus.h"
#include "board/buses/BusesManager.h"
#include "board/gameplay/Level.h"
#include "board/passengers/ColorPicker.h"
#include "board/passengers/PassengerVisuals.h"
#include "board/slots/Slot.h"
#include "board/slots/SlotBus.h"
#include "core/hub/GamePlayActions.h"
#include "core/storage/PlayerPrefsManager.h"
#include "play/BoardTest.h"

namespace game {
namespace {

using PassengerTest = BoardTest;

/// How far apart two colours lie for someone who cannot tell red from green.
float DistanceWithoutRedGreen(Color a, Color b) {
    // Red and green collapse into one weighted value while blue keeps its own axis. Pure red
    // becomes (0.3, 0) and pure green (0.7, 0), so only 0.4 is left between them.
    const auto seen = [](Color c) { return Vec2(0.3f * c.r + 0.7f * c.g, c.b); };
    return glm::distance(seen(a), seen(b));
}

TEST(ColorTablesTest, TheColourBlindPaletteKeepsEveryPairApart) {
    for (int a = 0; a < kColorCount; ++a) {
        // Stopping below a visits each pair once and never compares a colour with itself.
        for (int b = 0; b < a; ++b) {
            const Color first = PaintOf(ColorEnum(a), Palette::ColorBlind);
            EXPECT_GT(DistanceWithoutRedGreen(first, PaintOf(ColorEnum(b), Palette::ColorBlind)), 0.2f)
                << a << ", " << b;
            EXPECT_NE(SymbolOf(ColorEnum(a)), SymbolOf(ColorEnum(b)));
        }
    }
}

TEST_F(PassengerTest, SwitchingToColourBlindRepaintsTheBoardAndKeepsTheBlockedDim) {
    Config(R"({"colorblind_active": true, "new_environment_colors_active": true})");
    Play({{"R", "R"}, "R2"});
    const Color before = ColorPicker::GetColor(ColorEnum::Red);
    // The event carries no value, so the setting has to be stored before it is raised for
    // listeners to find the new one.
    PlayerPrefsManager::SetColorBlindSetting(1);
    Hub().OnChangedColorBlind.Raise();

    const Color red = PaintOf(ColorEnum::Red, Palette::ColorBlind);
    EXPECT_NE(before, red);
    EXPECT_EQ(ColorPicker::GetColor(ColorEnum::Red), red) << "the colours outside the board follow the palette";
    EXPECT_EQ(ColorPicker::GetMaterial(ColorEnum::Red)->color, red);
    EXPECT_EQ(ColorPicker::GetColor(ColorEnum::None), kWhite);
    // None still has a colour, white, but no material, so callers must be ready for null.
    EXPECT_FALSE(ColorPicker::GetMaterial(ColorEnum::None));
    EXPECT_EQ(PassengerAt(0, 0)->characterVisuals->figure->color, red);
    // This passenger stands behind the other. Its red must stay darker than the palette's, or the
    // repaint would make it look free to move.
    EXPECT_LT(PassengerAt(0, 1)->characterVisuals->figure->color.r, red.r);
    const Ref<Bus> bus = Gameplay()->busesManager->BusInGame().at(0);
    EXPECT_EQ(bus->paintedRenderers.at(0)->color, red);
    EXPECT_TRUE(bus->symbol->IsActive());
}

TEST_F(PassengerTest, AnUndoWalksItBackAndAPickFliesItToItsSeat) {
    Play({{"G", "R"}, "R2 G2"});
    const Ref<Passenger> green = PassengerAt(0, 0);
    const Ref<Passenger> red = PassengerAt(0, 1);
    const Ref<Bus> bus = Gameplay()->busesManager->BusInGame().at(0);

    bool isSeated = false;
    // Red is boxed in behind green, and the booster takes it all the same.
    bus->PutCharacterInBusWithPickBooster(red, [&] { isSeated = true; });
    // The two checks bracket the flight: it is still under way after 0.7 seconds and over by 0.9.
    Wait(0.7);
    EXPECT_FALSE(isSeated);
    Wait(0.2);
    EXPECT_TRUE(isSeated);
    EXPECT_EQ(red->SceneObject()->Parent(), bus->slotsBus.at(0)->SceneObject());

    // The red bus is at the stop, so green cannot board and has to wait off the grid, which gives
    // the undo something to reverse.
    Send({{0, 0}});
    green->MoveToSlotWithUndo(SlotAt(0, 0), {});
    Wait(0.2);
    EXPECT_LT(glm::distance(green->Position(), SlotAt(0, 0)->StandingPosition()), 1e-3f);
    // The mark of the undo stays on after the walk, and the passenger can be tapped again.
    EXPECT_TRUE(green->undoCharacter);
    EXPECT_TRUE(green->CanMove());
}

TEST_F(PassengerTest, ARestartInMidFlightReusesEverythingAndLeavesNothingBehind) {
    Play({{"RRG", "GRG"}, "R G"});
    // Leaves walks, a change of look and an emoji unfinished, then restarts. The three seconds
    // afterwards give any callback that survived the restart time to do its damage before the
    // objects are counted.
    const auto interrupt = [&] {
        Send({{0, 0}, {2, 0}});
        PassengerAt(0, 1)->ChangeToDefaultPassenger();
        PassengerAt(2, 1)->PlayAngryEmoji();
        TapCell(1, 0);
        Wait(0.2);
        StartLevel();
        Wait(3);
        return Scene::Current().ObjectCount();
    };
    const int objects = interrupt();
    // The first round may create objects for reuse. The second repeats the same work, so any
    // growth in the count means something was left behind or not reused.
    EXPECT_EQ(interrupt(), objects);
    EXPECT_EQ(Grid(), "RRG grg");
    // Passengers caught on their way must not keep seats in the new round.
    EXPECT_EQ(Buses(), "R0/3 G0/3");
}

}  // namespace
}  // namespace game
