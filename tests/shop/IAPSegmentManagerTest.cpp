/*
 * Buys products on chosen days and checks which segment the player falls into and what the stored
 * record of thirty daily revenues holds. Open() starts the game or brings it back after some days,
 * waits until the segments are ready and then listens for changes, and Buy() returns once the sale
 * is reported. The tests compare the current segment with the announced changes and with the
 * record that Stored() reads from storage.
 */
#include "core/registry/ServiceLocator.h"
#include "core/storage/IStorageAPI.h"
#include "play/PlayTest.h"
#include "shop/catalogue/IAPManager.h"
#include "shop/catalogue/IAPSegmentManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using Revenues = IAPSegmentManager::IAPRevenuesPerDay;

/// The game on the home screen with a catalogue of list prices around the edges of the built-in segments.
class IAPSegmentManagerTest : public PlayTest {
protected:
    IAPSegmentManagerTest() {
        // The original price is the amount that gets recorded: 4.99 leads to segment1, 15 to
        // segment3, and 12 lies between the ranges.
        Config(R"({"SHOP_CONFIG_V3": {"Products": [
            {"ProductId": "vantor_coins_01", "OriginalPrice": 4.99, "Coins": 250},
            {"ProductId": "vantor_coins_02", "OriginalPrice": 2.99, "Coins": 750},
            {"ProductId": "vantor_coins_03", "OriginalPrice": 12, "Coins": 2500},
            {"ProductId": "vantor_coins_11", "OriginalPrice": 15, "Coins": 250}]}})");
        options.preferences.try_emplace("LEVEL", 12);
    }

    // The first call boots and ignores the time away; later calls restart. The listeners are added
    // after each start, so a change announced while the game starts is not in changes.
    void Open(TimeSpan away = {}) {
        if (booted_) {
            Restart(away);
        } else {
            Boot();
            booted_ = true;
        }
        ASSERT_TRUE(WaitUntil([] { return Segments()->Initialized(); }));
        Segments()->OnSegmentChanged.Add(Host(), [this](std::string segment) { changes.push_back(segment); });
        Service<IAPManager>()->OnPurchaseProductSuccess.Add(Host(), [this](std::string, bool) { ++purchases_; });
    }

    static Ref<IAPSegmentManager> Segments() { return Service<IAPSegmentManager>(); }
    static Revenues Stored() {
        return FromJson<Revenues>(Service<IStorageAPI>()->GetString(IAPSegmentManager::IAP_REVENUE_LAST_30_DAYS));
    }

    void Buy(const std::string& productId) {
        // Waits for the count to grow, so buying the same product twice is not mistaken for one
        // sale.
        const int before = purchases_;
        Service<IAPManager>()->BuyProduct(productId, "shop");
        TapButton("StoreBuyButton");
        ASSERT_TRUE(WaitUntil([&] { return purchases_ > before; }));
    }

    std::vector<std::string> changes;

private:
    bool booted_ = false;
    int purchases_ = 0;
};

TEST_F(IAPSegmentManagerTest, TheDearestPurchaseOfTheDayDecidesTheSegment) {
    Open();
    EXPECT_EQ(Segments()->PlayerSegment(), "None");
    EXPECT_EQ(Stored().Revenues, std::vector<float>(30, 0.0f));

    Open(TimeSpan::FromDays(5.5));
    Buy("vantor_coins_01");
    Buy("vantor_coins_02");
    EXPECT_EQ(Segments()->PlayerSegment(), "segment1");
    EXPECT_THAT(changes, ElementsAre("segment1"));
    const Revenues stored = Stored();
    // Five and a half days after the first start is slot 5, counted from 0. It holds the dearer
    // price, not the later 2.99 or the sum of 7.98.
    EXPECT_FLOAT_EQ(stored.Revenues.at(5), 4.99f);
    EXPECT_EQ(std::ranges::count(stored.Revenues, 0.0f), 29);

    // Between the ranges of two segments a player belongs to neither.
    Open(TimeSpan::FromDays(1));
    Buy("vantor_coins_03");
    EXPECT_EQ(Segments()->PlayerSegment(), "None");
}

TEST_F(IAPSegmentManagerTest, AfterThirtyDaysTheSlotsSlideWithTheDays) {
    Open();
    Buy("vantor_coins_01");
    EXPECT_EQ(Segments()->PlayerSegment(), "segment1");

    // The last shift was at the start, so the whole month slides out; a player who bought nothing since is counted
    // as the built-in non-buyer.
    Open(TimeSpan::FromDays(31));
    EXPECT_EQ(Stored().Revenues, std::vector<float>(30, 0.0f));
    EXPECT_EQ(Segments()->PlayerSegment(), "segment2");
    const std::string shiftedAt = Stored().LastCheckedDate;

    // Ten hours are enough to move the date of the last check, while the record stays thirty slots
    // long. New purchases now go into the last one.
    Open(TimeSpan::FromHours(10));
    EXPECT_NE(Stored().LastCheckedDate, shiftedAt);
    Buy("vantor_coins_11");
    EXPECT_FLOAT_EQ(Stored().Revenues.back(), 15.0f);
    EXPECT_EQ(Segments()->PlayerSegment(), "segment3");

    Open(TimeSpan::FromDays(1));
    // A day later the purchase has slid from slot 29 to 28 and still decides the segment.
    EXPECT_FLOAT_EQ(Stored().Revenues.at(28), 15.0f);
    EXPECT_EQ(Segments()->PlayerSegment(), "segment3");
}

TEST_F(IAPSegmentManagerTest, ADamagedRecordIsCountedAfreshAndAForcedSegmentIsAnnouncedEachTime) {
    // Text stands where the list of revenues belongs, so the record cannot be read and is replaced
    // by an empty one.
    options.preferences["IAP_REVENUE_LAST_30_DAYS"] = R"({"Revenues": "lots"})";
    Open();
    EXPECT_EQ(Logged("counting afresh"), 1);
    EXPECT_EQ(Segments()->PlayerSegment(), "None");

    Segments()->ChangeSegmentForce("segment3");
    // Forcing the current segment announces it again, while the unknown segment9 announces
    // nothing.
    Segments()->ChangeSegmentForce("segment3");
    Segments()->ChangeSegmentForce("segment9");
    EXPECT_THAT(changes, ElementsAre("segment3", "segment3"));
    // Forcing a segment also writes a revenue that fits it, and forcing "None" empties the record,
    // so storage and segment agree.
    EXPECT_FLOAT_EQ(Stored().Revenues.back(), 15.0f);
    Segments()->ChangeSegmentForce("None");
    EXPECT_EQ(Stored().Revenues, std::vector<float>(30, 0.0f));
    EXPECT_EQ(Segments()->PlayerSegment(), "None");
}

}  // namespace
}  // namespace game
