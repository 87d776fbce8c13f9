/*
 * Draws a random post and direction, adds the mirror image, and lets PlaceSome repeat this until
 * enough pairs stand or the tries run out. TryPlace writes both posts to a copy of the draft,
 * which replaces the draft if the exits can still be reached.
 */
#include "mechanics/Modules.h"

namespace levels::modules {
namespace {

/// The post, the tape's two cells and the holder's cell give up three passengers for one.
constexpr int kLength = 3;
constexpr int kTries = 30;
constexpr std::array kDirections{RotationEnum::Up, RotationEnum::Right, RotationEnum::Down, RotationEnum::Left};

/// Posts whose tape bars two cells until the passenger holding its end has left, mirrored in pairs.
class StanchionModule : public ObstacleModule {
public:
    using ObstacleModule::ObstacleModule;

    bool Shape(Draft& draft, Random& random) const override {
        return PlaceSome(draft, random, kTries, [&] {
            const Vec2Int post{random.Range(0, draft.level.gridX), random.Range(0, draft.level.gridY)};
            const RotationEnum direction = random.Pick(kDirections);
            std::vector<std::pair<Vec2Int, RotationEnum>> posts{{post, direction}};
            const Vec2Int mirror{draft.level.gridX - 1 - post.x, post.y};
            // A post on the middle column is its own mirror image and is laid alone.
            if (mirror != post) posts.emplace_back(mirror, Mirrored(direction));
            return TryPlace(draft, posts);
        });
    }

private:
    static bool TryPlace(Draft& draft, const std::vector<std::pair<Vec2Int, RotationEnum>>& posts) {
        Draft trial = draft;
        for (const auto& [post, direction] : posts) {
            const Vec2Int step = GridStep(direction);
            // The post and the three cells after it are checked before anything is written for
            // this post. A run that leaves the board fails here too.
            for (int k = 0; k <= kLength; ++k) {
                if (!IsFreeCell(trial, post + step * k)) return false;
            }
            CellConfig& postCell = *trial.level.GetCellConfig(post.x, post.y);
            postCell.isStanchion = true;
            // The post's own passengers are replaced by a single one, who carries the direction
            // and length of the tape.
            postCell.passengers = {{.color = ColorEnum::Green,
                                    .stanchionData = {.stanchionDirection = direction, .stanchionLength = kLength}}};
            for (int k = 1; k <= kLength; ++k) {
                CellConfig& cell = *trial.level.GetCellConfig(post.x + step.x * k, post.y + step.y * k);
                cell.passengers.clear();
                // The first two cells after the post are flagged as tape. The third is emptied but
                // not flagged, so the exit check treats it as open floor.
                cell.isStanchionElement = k < kLength;
                // Taken cells stop the mirror image from overlapping: on a board 7 wide, runs over
                // columns 0 to 3 and 6 to 3 both need column 3, so the pair is refused.
                trial.Take(post + step * k);
            }
            trial.Take(post);
        }
        return KeepIfAllReachTheExits(draft, trial);
    }
};

}  // namespace

std::unique_ptr<Mechanic> MakeStanchion(std::string_view name, int unlockLevel) {
    return std::make_unique<StanchionModule>(name, unlockLevel);
}

}  // namespace levels::modules
