#pragma once

#include "Prelude.h"

namespace game {

/// The kinds of weekly task. Progress is reported and stored under a kind's name.
enum class TaskEventTaskType : int {
    SeatPassenger,
    BusFilled,
    WonderWheelTokenClaim,
    UseBooster,
    CompleteLevelsConsecutive,
    WinLevel,
    DynamicQuestStepComplete,
    WinSharkChase,
    UseKeepPlaying,
    SpendCoin,
    PlayMinute,
    LuckySpin,
    SpinWonderWheel,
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
