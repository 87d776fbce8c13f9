#pragma once

#include "Prelude.h"

namespace game {

/// The kinds of weekly task. Progress is reported and stored under a kind's name, which the list below gives; the
/// kinds that a live event reports are called here by what the player does.
enum class TaskEventTaskType : int {
    SeatPassenger,
    BusFilled,
    WheelTokenClaim,
    UseBooster,
    CompleteLevelsConsecutive,
    WinLevel,
    DynamicQuestStepComplete,
    WinChase,
    UseKeepPlaying,
    SpendCoin,
    PlayMinute,
    LuckySpin,
    SpinWheel,
    WinLevelFirstTry,
    EarnCoin,
};

inline constexpr std::array kTaskEventTaskNames{"SeatPassenger",
                                                "BusFilled",
                                                "WonderWheelTokenClaim",
                                                "UseBooster",
                                                "CompleteLevelsConsecutive",
                                                "WinLevel",
                                                "DynamicQuestStepComplete",
                                                "WinSharkChase",
                                                "UseKeepPlaying",
                                                "SpendCoin",
                                                "PlayMinute",
                                                "LuckySpin",
                                                "SpinWonderWheel",
                                                "WinLevelFirstTry",
                                                "EarnCoin"};

inline std::string ToString(TaskEventTaskType type) {
    return kTaskEventTaskNames.at(size_t(type));
}

}  // namespace game
