/*
 * Runs one level for each bus skin, to prove that two, three and four seats can be filled and that
 * the level ends once those buses are full.
 */
#include "board/buses/Bus.h"
#include "board/buses/BusSkin.h"
#include "board/buses/BusesManager.h"
#include "play/BoardTest.h"

namespace game {
namespace {

/// Every look of the buses seats two, three or four, and leaves full.
class VehicleModelsTest : public BoardTest, public testing::WithParamInterface<BusSkin> {};

TEST_P(VehicleModelsTest, EverySizeFillsAndLeaves) {
    // The skin is chosen before Play, so that the first bus already wears it.
    options.preferences["SELECTED_SKIN"] = int(GetParam());
    Play({{"RRGGGBBBB"}, "R2 G B4"});
    const Ref<Bus> first = Gameplay()->busesManager->BusInGame().front();
    EXPECT_EQ(first->busSkin, GetParam());
    EXPECT_EQ(first->slotsBus.size(), 2u);

    // Nine passengers match 2 + 3 + 4 seats exactly; a model lacking a seat would leave someone
    // behind and the level unwon.
    Send({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}});
    EXPECT_EQ(State(), "won");
}

INSTANTIATE_TEST_SUITE_P(Skins, VehicleModelsTest, testing::ValuesIn(kBusSkins),
                         [](const testing::TestParamInfo<BusSkin>& info) { return std::string(SkinName(info.param)); });

}  // namespace
}  // namespace game
