/*
 * Builds the arc of multiplier slots on a canvas of its own and checks that the price on show is
 * the price that a claim pays. Build puts the arrow, the slots and their labels together by hand
 * and steps once. The tests then pass the fixture's price and multiplier labels to the manager,
 * which writes in them, and compare the texts with the current multiplier.
 */
#include "art/Kit.h"
#include "core/CoreTest.h"
#include "flow/completion/CircularBonusManager.h"

namespace game {
namespace {

class CircularBonusTest : public CoreTest {
protected:
    /// Slots spread evenly over the arrow's swing, from its start at one end.
    Ref<CircularBonusManager> Build(int slotCount) {
        const ui::Node canvas = kit::Canvas("Bonus", kit::kPopupLayer);
        const auto bonus = canvas.Add<CircularBonusManager>();
        bonus->pivotArrow = canvas.Child("Arrow");
        for (int i = 0; i < slotCount; ++i) {
            const auto slot = canvas.Child("Slot").Add<CircularBonusSlot>();
            slot->txtMultiplier = kit::Label(slot->SceneObject(), "", 40);
            // With 7 slots the angles fall from 40 to -40 in steps of 80 / 6, so the middle slot
            // lies at 0. A single slot gets 0 directly, as the formula would divide by zero.
            slot->angle = slotCount == 1 ? 0 : 40 - 80 * float(i) / float(slotCount - 1);
            bonus->slots.push_back(slot);
        }
        price = kit::Label(canvas, "", 50);
        multiplier = kit::Label(canvas, "", 50);
        Step();
        return bonus;
    }

    std::string Labels(const Ref<CircularBonusManager>& bonus) const {
        std::string labels;
        for (const auto& slot : bonus->slots) labels += slot->txtMultiplier->GetText() + " ";
        return labels;
    }

    Ref<ui::Text> price;
    Ref<ui::Text> multiplier;
};

TEST_F(CircularBonusTest, TheSwingPricesEachSlotAtWhatItsClaimPays) {
    const auto bonus = Build(7);
    EXPECT_EQ(Labels(bonus), "x1.5 x2 x2.5 x3 x2.5 x2 x1.5 ");
    bonus->StartBonusMovement(25, price, multiplier);
    std::set<std::string> prices;
    // The condition never holds, so the wait runs its full 2.2 seconds and serves only to collect
    // the prices seen on the way.
    ASSERT_FALSE(WaitUntil(
        [&] {
            if (!price->GetText().empty()) prices.insert(price->GetText());
            return false;
        },
        2.2));
    // 2.5 times 25 is 62.5, which is paid as 62.
    EXPECT_EQ(prices,
              (std::set<std::string>{"38 <sprite=coin>", "50 <sprite=coin>", "62 <sprite=coin>", "75 <sprite=coin>"}));

    const Ref<CircularBonusSlot> lit = bonus->StopBonusMovement();
    Wait(0.5);
    ASSERT_TRUE(lit);
    EXPECT_EQ(bonus->SlotActive(), lit);
    EXPECT_EQ(price->GetText(), fmt::format("{} <sprite=coin>", MultipliedReward(bonus->CurrentMultiplier(), 25)));
}

TEST_F(CircularBonusTest, AClaimBeforeAnySlotIsLitOrWithMoreMultipliersThanSlotsStaysOnTheArc) {
    Config(R"({"SpinningReward": {"Multipliers": [1, 2, 3, 4, 5, 6, 7, 8, 9]}})");
    Restart();
    const auto bonus = Build(3);
    EXPECT_EQ(Labels(bonus), "x1 x2 x3 ");
    EXPECT_FALSE(bonus->SlotActive());
    EXPECT_EQ(bonus->CurrentMultiplier(), 2) << "the slot that the resting arrow points at";
    // An arc without slots falls back to a multiplier of 1.
    EXPECT_EQ(Build(0)->CurrentMultiplier(), 1);
}

TEST_F(CircularBonusTest, AStaticMultiplierPricesTheLastRewardGiven) {
    const auto bonus = Build(7);
    bonus->StartBonusMovement(25, price, multiplier);
    // No reward is passed here: the 25 is the one that StartBonusMovement was given.
    bonus->SetStaticMultiplier(2.5f, price, multiplier, kit::kGold);
    EXPECT_EQ(price->GetText(), "<color=yellow>62 <sprite=coin>");
    EXPECT_EQ(multiplier->GetText(), "X2.5 Value");
    EXPECT_EQ(bonus->CurrentMultiplier(), 2.5f);
}

}  // namespace
}  // namespace game
