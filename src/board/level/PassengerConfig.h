/*
 * Holds what a level file says about one passenger and answers questions about it. The answers are
 * derived from the fields on each call, so there is no separate flag to keep in step: a timer
 * above zero, a key colour other than None or a non-empty list of hands means that the thing is
 * there.
 */
#pragma once

#include "Prelude.h"
#include "board/level/ObstacleData.h"

namespace game {

/// One passenger of a level file.
struct PassengerConfig {
    ColorEnum color = ColorEnum::None;
    bool isSecret = false;
    bool isReserved = false;
    bool isVip = false;
    bool isChained = false;
    bool isFrozen = false;
    CurtainState curtainState = CurtainState::None;
    /// The sides on which it holds a neighbour's hand.
    std::vector<RotationEnum> connectionDirections;
    int bombTimer = 0;
    int spreadingTimer = 0;
    bool hasExtraTime = false;
    StanchionData stanchionData;
    KeyData keyData;
    // The qualified type is needed because the field has the same name; inside the struct the bare
    // name means the field.
    game::BridgeWoodData BridgeWoodData;
    int glassTunnelLength = 0;
    JSON_FIELDS(color, isSecret, isReserved, isVip, isChained, isFrozen, curtainState, connectionDirections, bombTimer,
                spreadingTimer, hasExtraTime, stanchionData, keyData, BridgeWoodData, glassTunnelLength)

    bool HasBomb() const { return bombTimer > 0; }
    bool HasSpreading() const { return spreadingTimer > 0; }
    // An open curtain counts as well as a closed one.
    bool HasCurtain() const { return curtainState != CurtainState::None; }
    bool HasCarriedItem() const { return hasExtraTime; }
    bool HasKey() const { return keyData.Color != ChainObstacleColor::None; }
    bool HasWoodKey() const { return BridgeWoodData.Color != BridgeObstacleColor::None; }
    bool HasConnections() const { return !connectionDirections.empty(); }
    bool HasConnection(RotationEnum direction) const;
    /// Anything special but held hands.
    bool HasUniqueAttributes() const;

    // Changes this record only; the neighbour's matching side has to be changed separately.
    void AddConnection(RotationEnum direction);
    void RemoveConnection(RotationEnum direction);
    void ToggleConnection(RotationEnum direction);
    void RemoveAllConnections() { connectionDirections.clear(); }
    /// Leaves the spreading timer and the held hands as they are.
    void ResetUniqueAttributes();
};

}  // namespace game
