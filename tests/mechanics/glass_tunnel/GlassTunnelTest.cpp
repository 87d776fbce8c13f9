/*
 * Plays a level whose passengers queue through a glass tube, and checks the grid text, the tube's
 * counter and passenger identity after each move. The grid text has one group per row, with
 * capitals for passengers who can move now and small letters for those who can't. A departure from
 * the mouth pulls the queue one cell forward, and RemoveCharacterFromSlot runs that step
 * backwards.
 */
#include "board/gameplay/Level.h"
#include "board/passengers/Passenger.h"
#include "board/slots/Slot.h"
#include "mechanics/ObstacleLevels.h"
#include "mechanics/glass_tunnel/GlassTunnel.h"
#include "play/BoardTest.h"

namespace game {
namespace {

class GlassTunnelTest : public BoardTest {
protected:
    Ref<GlassTunnel> Tube() const { return Gameplay()->level->Obstacles<GlassTunnel>().at(0); }
    std::string Count() const { return Tube()->textCharactersLeft->GetText(); }
};

TEST_F(GlassTunnelTest, TheQueueStepsUpToTheMouthOneCellForEachWhoLeaves) {
    Play(levels::GlassTunnel());
    EXPECT_EQ(Grid(), "R. r. g.");
    // The counter leaves out the passenger at the mouth: 5 is the two visible behind it plus three
    // unseen, so it reads 0 while the blue still stands there.
    EXPECT_EQ(Count(), "5");

    Send({{0, 0}});
    EXPECT_EQ(Grid(), "R. g. g.");
    EXPECT_EQ(Count(), "4");
    EXPECT_EQ(Tube()->LastPassenger(), PassengerAt(0, 0));

    Send({{0, 0}, {0, 0}, {0, 0}, {0, 0}});
    EXPECT_EQ(Grid(), "B. .. ..") << "with nobody queued it still steps up";
    EXPECT_EQ(Count(), "0");
    Send({{0, 0}});
    EXPECT_EQ(State(), "won");
}

TEST_F(GlassTunnelTest, AnUndoStepsEverybodyBackAndQueuesTheNewestAgain) {
    Play(levels::GlassTunnel());
    Send({{0, 0}});
    const Ref<Passenger> newest = PassengerAt(0, 2);
    const Ref<Passenger> atTheMouth = PassengerAt(0, 0);

    // Called directly, without the departed red walking back, so the mouth stays empty afterwards.
    Tube()->RemoveCharacterFromSlot();
    Settle();
    EXPECT_FALSE(newest->IsActive()) << "it is gone back into the queue";
    EXPECT_EQ(Grid(), ".. r. g.") << "the mouth is kept for the one who walks back";
    EXPECT_EQ(Count(), "5");
    EXPECT_EQ(Tube()->LastPassenger(), atTheMouth) << "an undo does not change who came out last";
}

TEST_F(GlassTunnelTest, APassengerInTheTubeIsConfiguredOnceWhenItIsMade) {
    Play(levels::GlassTunnel());
    // Configuring a passenger clears this mark, as it would subscribe a kind to the moves again.
    const Ref<Passenger> second = PassengerAt(0, 1);
    second->undoCharacter = true;
    Send({{0, 0}});
    ASSERT_EQ(PassengerAt(0, 0), second);
    EXPECT_TRUE(second->undoCharacter);
}

}  // namespace
}  // namespace game
