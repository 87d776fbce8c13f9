#pragma once

#include "Prelude.h"
#include "aids/powerups/PowerUpsConfig.h"
#include "board/gameplay/IPowerUpMediator.h"
#include "core/registry/ServiceLocator.h"

namespace game {

class PowerUpPopupManager;
class PowerUpFailPopup;
class PowerUpTutorial;

/// The power-ups: what the player owns, the choice before a level, and what each chosen one does to the board.
class PowerUpMediator : public Component, public IPowerUpMediator {
public:
    const PowerUpsConfig& Config() const override { return *config_; }
    bool ArePowerUpsEnabled() const override { return config_->isEnabled; }
    bool ArePowerUpsUnlocked() const override;
    void ShowPopup(Action onPlay, Action onCancel) override;
    void ShowFailPopup(Action onPlay) override;
    std::vector<int> AppliedPowerUpIds() const override { return appliedPowerUpIds_.value_or(std::vector<int>{}); }
    void ApplyPowerUps(std::vector<int> ids) override;
    void ApplyPowerUpsFree(std::vector<int> ids) override { appliedPowerUpIds_ = std::move(ids); }
    bool IsExtraTimeAvailable(const LevelConfig& config) const override;
    bool IsUnlimited(int id) const override;
    void SetPowerUpAsUnlimited(int id) override;

    void ApplyPowerUpRemoveMechanic(std::vector<Ref<Passenger>> passengers, Action onFinish) override;
    void ApplyExtraTimeCarrier(std::vector<Ref<Passenger>> passengers, Action onFinish) override;
    void ApplyPowerUpRemoveColor(Ref<BusesManager> busesManager, std::vector<Ref<Slot>> slots,
                                 std::vector<Ref<Tunnel>> tunnels, std::vector<Ref<GlassTunnel>> glassTunnels,
                                 Action onFinish) override;

    /// The seconds that an unlimited period has left; negative once it is over.
    double UnlimitedSecondsLeft(int id) const;
    /// Ends the period, as when its countdown reaches zero.
    void EndUnlimited(int id);
    PowerUpExtraTimeConfig ExtraTimeConfig() const;

    Ref<PowerUpPopupManager> popup;
    Ref<PowerUpTutorial> tutorial;
    /// The banners that announce each effect on the board while it runs.
    Ref<Object> mechanicRemovalPresentation;
    Ref<Object> colorRemovalPresentation;
    Ref<Object> extraTimePresentation;
    /// The label that flies from a picked carrier to the countdown.
    std::function<void(Vec2 from, int seconds, Action onArrived)> flyExtraTime;

    Event<int> OnTimerStarted;
    Event<int> OnTimerReached;

private:
    void OnCreate() override;
    void Start() override;

    Routine RemoveMechanic(std::vector<Ref<Passenger>> passengers, Action onFinish);
    Routine RemoveColor(std::vector<Ref<Slot>> matching, Action onFinish);
    Routine PlaceCarriers(std::vector<Ref<Passenger>> carriers, Action onFinish);
    void OnCarriedTimePicked(Ref<Object> item);

    std::shared_ptr<const PowerUpsConfig> config_;
    std::optional<std::vector<int>> appliedPowerUpIds_;
};

}  // namespace game
