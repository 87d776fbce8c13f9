#pragma once

#include "Prelude.h"

namespace game {

class Bus;
class BusFactory;
class BusesPositions;
class Passenger;
struct BusConfig;
enum class ColorEnum : int;

/// Runs a stage's buses: one at the stop, one queued behind it, and the rest out of sight.
class BusesManager : public Component {
public:
    void SetBusesPositions(Ref<BusesPositions> positions) { busesPositions_ = positions; }
    void InitConfig(const std::vector<BusConfig>& busConfigs);
    void ResetBuses();

    /// After a passenger has sat down: a full bus leaves when that was the last one sent to a bus.
    void CheckBuses(Ref<Passenger> seated);
    /// `onMoving` is told whether the leaving bus carries a VIP.
    void MoveBuses(const std::function<void(bool)>& onMoving);
    /// Brings the queued bus up beside the one at the stop.
    void SetMultipleBus();
    /// Drops one of the buses not shown yet and returns its colour's value; -1 when there is none.
    int RemoveRandomBus();
    /// The same, drawing only among the buses that `canRemove` accepts; returns the bus, or empty.
    Ref<Bus> RemoveRandomBusWhere(const std::function<bool(const Bus&)>& canRemove);

    /// Those at the stop. The stage's last bus stays listed, full, after it has left.
    const std::vector<Ref<Bus>>& BusInGame() const { return busInGame_; }
    const Ref<Bus>& BusInQueue() const { return busInQueue_; }
    /// Those that have not left, in order of arrival.
    std::vector<Ref<Bus>> BusesToCome() const;
    int RemainingBuses() const;
    bool IsMoving() const;
    bool BusesInGameIsFull() const;

    Event<ColorEnum> OnBusArrived;
    Ref<BusFactory> busFactory;

private:
    void OnCreate() override;
    bool IsReadyToLeave() const;
    void DepartWhenUnpaused();
    void Depart();
    void ServeNextBus();
    void QueueNextBus(Ease ease);
    Tween PullUp(const Ref<Bus>& bus, Vec3 to);
    Tween Record(Tween tween);
    void Later(float seconds, Action step);

    Ref<BusesPositions> busesPositions_;
    std::vector<Ref<Bus>> busesInstantiated_;
    /// Those not shown yet.
    std::deque<Ref<Bus>> listBusesInGame_;
    std::vector<Ref<Bus>> busInGame_;
    Ref<Bus> busInQueue_;
    /// The bus last cleared to leave, so that none is sent off twice, and the one that drove off last.
    Ref<Bus> leaving_;
    Ref<Bus> departed_;
    bool adjustBusPositionByScreenWidth_ = false;
    std::vector<Tween> listTweens_;
};

}  // namespace game
