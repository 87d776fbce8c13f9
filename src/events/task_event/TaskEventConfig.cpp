#include "events/task_event/TaskEventConfig.h"

#include "core/config/RemoteValues.h"
#include "core/util/Text.h"

namespace game {

namespace {

/// The names that a qualifier of each kind can take.
std::vector<std::string> Vocabulary(TaskEventTaskType type) {
    using enum TaskEventTaskType;
    switch (type) {
        case SeatPassenger:
        case BusFilled:
            return {"Green", "Orange", "LightBlue", "Purple", "Red", "Blue", "Pink", "Cyan", "Yellow", "White"};
        case UseBooster: return {"Undo", "AddSlots", "PickPassenger", "DoubleBus"};
        case WinLevel: return {"Easy", "Medium", "Hard", "VeryHard", "StageLevel", "TimerLevel"};
        default: return {};
    }
}

std::string Without(std::string text, char drop) {
    std::erase(text, drop);
    return text;
}

void Replace(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::vector<TaskEventTaskList> TaskEventConfig::DefaultTasks() {
    return {
        {{{"SeatPassenger_Purple_5", 3},
          {"BusFilled_Yellow_2", 8},
          {"UseBooster_Pick-Passenger_2", 4},
          {"CompleteLevelsConsecutive_5", 9},
          {"WinLevel_Any_7", 2},
          {"DynamicQuestStepComplete_3", 3}}},
        {{{"WinSharkChase_1", 10},
          {"UseKeepPlaying_3", 5},
          {"SpendCoin_800", 5},
          {"PlayMinute_20", 2},
          {"LuckySpin_4", 6},
          {"SpinWonderWheel_Any_6", 2}}},
        {{{"SpinWonderWheel_x5_6", 5},
          {"WinLevel_Very-Hard_2", 10},
          {"SpendCoin_1200", 6},
          {"WinLevelFirstTry_4", 5},
          {"EarnCoin_100", 3},
          {"UseBooster_Add-Slot_2", 4}}},
    };
}

void TaskEventConfig::KeepSense() {
    if (std::ranges::any_of(BarConfig.CheckPointDatas, [](const auto& checkpoint) { return checkpoint.Value <= 0; })) {
        Log::Error("The task event's bar has a checkpoint at its start, so the built-in bar is used");
        BarConfig = DefaultBar();
    }
}

EventBarConfig TaskEventConfig::DefaultBar() {
    return {{
        {10, {"Tier1", {{"Coin", 300}, {"UndoBooster", 3}}}},
        {20, {"Tier2", {{"Coin", 1200}, {"UndoBooster", 3}, {"PickPassengerBooster", 3}}}},
        {30, {"Tier3", {{"UndoBooster", 3}, {"AddSlotBooster", 3}, {"PickPassengerBooster", 3}}}},
    }};
}

bool HasQualifier(TaskEventTaskType type) {
    using enum TaskEventTaskType;
    return type == SeatPassenger || type == BusFilled || type == UseBooster || type == WinLevel ||
           type == SpinWonderWheel;
}

std::optional<TaskEventTask> ParseTask(std::string_view id) {
    const std::vector<std::string> parts = Split(id, '_');
    if (parts.size() < 2) return std::nullopt;
    const auto kind = std::ranges::find(kTaskEventTaskNames, parts[0]);
    if (kind == kTaskEventTaskNames.end()) return std::nullopt;
    TaskEventTask task;
    task.type = TaskEventTaskType(kind - kTaskEventTaskNames.begin());
    try {
        size_t used = 0;
        task.target = std::stoi(parts.back(), &used);
        if (used != parts.back().size()) return std::nullopt;
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
    task.taskKey = task.trackingKey = parts[0];
    if (!HasQualifier(task.type)) return task;

    task.secondaryID = parts[1];
    task.trackingKey = fmt::format("{}_{}", parts[0], parts[1]);
    if (task.secondaryID == "Any") return task;
    // The qualifier is written for display; it counts the value of its name, also where it leaves off a plural's s.
    std::string qualifier = Without(parts[1], '-');
    const std::vector<std::string> names = Vocabulary(task.type);
    if (std::ranges::find(names, qualifier) == names.end() &&
        std::ranges::find(names, qualifier + "s") != names.end()) {
        qualifier += "s";
    }
    task.taskKey = fmt::format("{}_{}", parts[0], qualifier);
    return task;
}

std::string TaskDescription(const TaskEventTask& task, std::string text) {
    const std::string target = fmt::to_string(task.target);
    const bool any = task.secondaryID == "Any";
    std::string secondary = task.secondaryID;
    if (!any) Replace(secondary, "-", " ");
    const std::string qualifier = any || secondary.empty() ? std::string() : secondary + " ";
    const bool single = task.target < 2;
    const auto singular = [&](std::string_view plural, std::string_view one) {
        if (single) Replace(text, plural, one);
    };
    using enum TaskEventTaskType;
    switch (task.type) {
        case SeatPassenger:
        case WinLevel:
            Replace(text, "{value1}", target);
            Replace(text, "{value2} ", qualifier);
            break;
        case BusFilled:
            Replace(text, "{value1}", target);
            Replace(text, "{value2} ", qualifier);
            singular("Passengers.", "Passenger.");
            break;
        case UseBooster:
            Replace(text, "{value2}", target);
            Replace(text, "{value1} ", qualifier);
            singular("Times.", "Time.");
            break;
        case DynamicQuestStepComplete:
            Replace(text, "{value1}", target);
            singular("Steps", "Step");
            break;
        case WinSharkChase:
        case UseKeepPlaying:
        case LuckySpin:
            Replace(text, "{value1}", target);
            singular("Times.", "Time.");
            break;
        case SpendCoin:
        case EarnCoin:
            Replace(text, "{value1}", target);
            singular("Coins.", "Coin.");
            break;
        case PlayMinute:
            Replace(text, "{value1}", target);
            singular("Minutes.", "Minute.");
            break;
        case SpinWonderWheel:
            Replace(text, "{value1}", target);
            Replace(text, "{value2} ", qualifier);
            if (any) Replace(text, "Times with Multiplier.", task.target > 1 ? "Times." : "Time.");
            break;
        case WinLevelFirstTry:
            Replace(text, "{value1}", target);
            singular("Levels", "Level");
            break;
        case WonderWheelTokenClaim:
        case CompleteLevelsConsecutive: Replace(text, "{value1}", target); break;
    }
    return text;
}

std::shared_ptr<TaskEventConfig> TaskEventConfig::Remote() {
    return RemoteValues::DeserializeJson<TaskEventConfig>("task_event_config");
}

}  // namespace game
