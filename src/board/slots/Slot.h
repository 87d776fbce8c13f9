#pragma once

#include "Prelude.h"
#include "board/slots/IGridObject.h"

namespace game {

class GlassTunnel;
class Passenger;
class Stanchion;
class StanchionTape;
class Tunnel;
struct CellConfig;

/// One cell of the playing grid and what stands on it. Slots are pooled.
class Slot : public GridObject {
public:
    /// The stanchion whose tape holder stands on this cell.
    struct SlotStanchionData {
        Ref<Stanchion> slotStanchion;
        /// The cells that the tape blocks.
        std::vector<Ref<Slot>> slots;
        Ref<StanchionTape> stanchionTape;
    };

    /// Where a passenger stands, from the centre of its cell.
    static constexpr Vec3 kStandingOffset{0, 0, -0.3f};

    void ResetSlot();
    void InitConfig(std::shared_ptr<CellConfig> config, Vec2Int gridIndex);

    Vec3 StandingPosition() const { return Position() + kStandingOffset; }
    /// False while a stanchion holds the cell.
    bool CheckCanMove() const;
    /// Answers a tap on a passenger that cannot leave.
    void PerformFeedbackImmovable();

    bool CanClick() const { return canClick_; }
    void SetCanClick(bool canClick) { canClick_ = canClick; }
    /// Ignores taps for a moment, while a newly placed passenger appears.
    void DisableEnableCanClick();
    /// Hides the tile, for something that lies over the cell.
    void DisableModel();

    /// Holds the two tiles below, of which the environment shows one.
    Ref<Object> model;
    Ref<Object> defaultModel;
    Ref<Object> newEnvironmentModel;

    Ref<Passenger> characterInTop;
    std::shared_ptr<CellConfig> cellConfig;
    /// The tunnel whose passengers come out on this cell.
    Ref<Tunnel> slotTunnel;
    Ref<GlassTunnel> slotGlassTunnel;
    std::optional<SlotStanchionData> slotStanchionData;

private:
    bool canClick_ = true;
};

}  // namespace game
