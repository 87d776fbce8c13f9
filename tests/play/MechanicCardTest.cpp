/*
 * Checks when a level shows the card of a new mechanic, how it closes and what waits behind it.
 * Each test writes the unlock table into the remote settings, plays a small level and looks at the
 * card's button.
 */
#include "board/gameplay/GameplayManager.h"
#include "play/BoardTest.h"

namespace game {
namespace {

class MechanicCardTest : public BoardTest {
protected:
    // Takes JSON objects separated by commas. Entries with level 9001 match the level that Play
    // starts.
    void Unlock(std::string_view entries) {
        Config(fmt::format(R"({{"New_Unlock_Progress_Bar": {{"configs": [{}]}}}})", entries));
    }
};

TEST_F(MechanicCardTest, TheLevelThatBringsAMechanicShowsItsCard) {
    struct Case {
        const char* entries;
        const char* title;
    };
    // A null title means that no card may appear. Where two entries name the level, the first
    // one's card is expected.
    const Case cases[] = {
        // The built-in table names no level file.
        {"", nullptr},
        {R"({"keyName": "Ivy", "unlockLevelID": 9001})", "Ivy"},
        {R"({"keyName": "Stanchion", "unlockLevelID": 9001})", nullptr},
        {R"({"keyName": "Bomb Passenger", "unlockLevelID": 9001}, {"keyName": "Ivy", "unlockLevelID": 9001})",
         "Bomb passenger"},
        {R"({"keyName": "Bomb Passenger", "unlockLevelID": 12})", nullptr},
    };
    for (const Case& test : cases) {
        if (IsBooted()) ShutDown();
        if (*test.entries) Unlock(test.entries);
        Play({{"GGRR"}, "R2 G2"});
        EXPECT_EQ(CanTap("MechanicOkButton"), test.title != nullptr) << test.entries;
        if (test.title) EXPECT_TRUE(Sees(test.title)) << test.entries;
    }
}

TEST_F(MechanicCardTest, ItClosesOnItsControlAndStaysUpForAnImmediateRetry) {
    Unlock(R"({"keyName": "Conveyor", "unlockLevelID": 9001})");
    Play({{"GGRR"}, "R2 G2"});
    TapButton("MechanicOkButton");
    Wait(1.1);
    EXPECT_FALSE(Sees("Conveyor"));
    Send({{0, 0}, {1, 0}});

    // A quit and a retry at once: the first attempt's hide must not close the second attempt's card.
    Leave();
    StartLevel();
    // Longer than the 1.1 in which the card closed above, so a leftover hide would have run by
    // now.
    Wait(1.5);
    EXPECT_TRUE(CanTap("MechanicOkButton"));
}

TEST_F(MechanicCardTest, ASkinOfferOnTheSameLevelWaitsBehindTheCard) {
    Unlock(R"({"keyName": "Ivy", "unlockLevelID": 9001})");
    Config(fmt::format(R"({{"SKIN_OFFER": {{"Start": {}, "Every": 5, "OfferOrder": [1]}}}})", levelNumber));
    Play({{"GGRR"}, "R2 G2"});
    EXPECT_TRUE(Sees("New look!"));
    // The offer is already drawn, but the card over it takes the taps.
    EXPECT_FALSE(CanTap("BuySkinButton"));
    TapButton("MechanicOkButton");
    Wait(1.1);
    EXPECT_TRUE(CanTap("BuySkinButton"));
}

}  // namespace
}  // namespace game
