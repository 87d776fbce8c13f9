/*
 * Turns configured task texts into something the game can count, word and clear. ParseTask splits
 * an ID into kind, qualifier and target, and derives the key under which progress and claim are
 * stored; TaskDescription words the parsed task for display. The reset functions rebuild the same
 * keys from the lists of names here, so parser and resets have to agree on spelling. The built-in
 * lists and bar serve as the config's defaults.
 */
#include "events/task_event/TaskEventConfig.h"

#include "core/config/RemoteValues.h"
#include "core/hub/LiveEventModule.h"
#include "core/util/Text.h"
#include "events/task_event/TaskEventPrefs.h"

namespace game {

namespace {

/// The names that a qualifier of each kind can take.
std::vector<std::string> Vocabulary(TaskEventTaskType type) {
    using enum TaskEventTaskType;
    // Names stand here without hyphens, because ParseTask strips those before it compares.
    // SpinWheel has a qualifier but no names, so its "x5" is taken as it is and counts under
    // "SpinWheel_x5".
    switch (type) {
        case SeatPassenger:
        case BusFilled:
            return {"Green", "Orange", "LightBlue", "Purple", "Red", "Blue", "Pink", "Cyan", "Yellow", "White"};
        case UseBooster: return {"Undo", "AddSlots", "PickPassenger", "DoubleBus"};
        case WinLevel: return {"Easy", "Medium", "Hard", "VeryHard", "StageLevel", "TimerLevel"};
        default: return {};
    }
}

/// A task of the built-in lists: the kind's name, then what the ID adds to it.
TaskEventTaskData Task(TaskEventTaskType kind, std::string_view rest, int points) {
    return {fmt::format("{}_{}", ToString(kind), rest), points};
}

/// The qualifiers that a kind's progress is stored under, besides its name alone.
std::vector<std::string> StoredQualifiers(TaskEventTaskType type) {
    using enum TaskEventTaskType;
    // The two coloured kinds also store under "None", which Vocabulary lacks, so their list is
    // written out. A new colour belongs in both lists, or the reset would leave its progress
    // standing.
    switch (type) {
        case SeatPassenger:
        case BusFilled:
            return {"None", "Green", "Orange", "LightBlue", "Purple", "Red", "Blue", "Pink", "Cyan", "Yellow", "White"};
        case UseBooster:
        case WinLevel: return Vocabulary(type);
        default: return {};
    }
}

// Works on its own copy and drops each occurrence: "Very-Hard" gives "VeryHard" while the caller's
// text keeps its hyphen.
std::string Without(std::string text, char drop) {
    std::erase(text, drop);
    return text;
}

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// matched again. `from` must not be empty: an empty search matches everywhere and the loop would
// not end.
void Replace(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

// Qualifiers are in their display form, hyphens included, as ParseTask expects; "Any" takes the
// qualifier's place where each one counts.
std::vector<TaskEventTaskList> TaskEventConfig::DefaultTasks() {
    using enum TaskEventTaskType;
    return {
        {{Task(SeatPassenger, "Purple_5", 3), Task(BusFilled, "Yellow_2", 8), Task(UseBooster, "Pick-Passenger_2", 4),
          Task(CompleteLevelsConsecutive, "5", 9), Task(WinLevel, "Any_7", 2), Task(DynamicQuestStepComplete, "3", 3)}},
        {{Task(WinChase, "1", 10), Task(UseKeepPlaying, "3", 5), Task(SpendCoin, "800", 5), Task(PlayMinute, "20", 2),
          Task(LuckySpin, "4", 6), Task(SpinWheel, "Any_6", 2)}},
        {{Task(SpinWheel, "x5_6", 5), Task(WinLevel, "Very-Hard_2", 10), Task(SpendCoin, "1200", 6),
          Task(WinLevelFirstTry, "4", 5), Task(EarnCoin, "100", 3), Task(UseBooster, "Add-Slot_2", 4)}},
    };
}

// One checkpoint at zero or below replaces the whole bar, rewards included, rather than just
// itself.
void TaskEventConfig::KeepSense() {
    if (std::ranges::any_of(BarConfig.CheckPointDatas, [](const auto& checkpoint) { return checkpoint.Value <= 0; })) {
        Log::Error("The task event's bar has a checkpoint at its start, so the built-in bar is used");
        BarConfig = DefaultBar();
    }
}

// The first number is the points a checkpoint needs, the second its reward's contents. Each value
// is above zero, as KeepSense demands of its fallback.
EventBarConfig TaskEventConfig::DefaultBar() {
    return {{
        {10, {"Tier1", {{"Coin", 300}, {"UndoBooster", 3}}}},
        {20, {"Tier2", {{"Coin", 1200}, {"UndoBooster", 3}, {"PickPassengerBooster", 3}}}},
        {30, {"Tier3", {{"UndoBooster", 3}, {"AddSlotBooster", 3}, {"PickPassengerBooster", 3}}}},
    }};
}

// Decides how ParseTask reads the second part: "SeatPassenger_Purple_5" has a qualifier there,
// "SpendCoin_800" already its target.
bool HasQualifier(TaskEventTaskType type) {
    using enum TaskEventTaskType;
    return type == SeatPassenger || type == BusFilled || type == UseBooster || type == WinLevel || type == SpinWheel;
}

std::optional<TaskEventTask> ParseTask(std::string_view id) {
    const std::vector<std::string> parts = Split(id, '_');
    if (parts.size() < 2) return std::nullopt;
    const auto kind = std::ranges::find(kTaskEventTaskNames, parts[0]);
    if (kind == kTaskEventTaskNames.end()) return std::nullopt;
    TaskEventTask task;
    // A name's position becomes the enum value, so kTaskEventTaskNames must keep the order of the
    // enumerators.
    task.type = TaskEventTaskType(kind - kTaskEventTaskNames.begin());
    // stoi throws invalid_argument for text without a number and out_of_range for one too large
    // for an int; both are logic_errors and end as no task.
    try {
        size_t used = 0;
        task.target = std::stoi(parts.back(), &used);
        // stoi stops quietly at the first character that is no digit: "5x" would read as 5 with
        // one of two characters used, so it is turned down here.
        if (used != parts.back().size()) return std::nullopt;
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
    task.taskKey = task.trackingKey = parts[0];
    if (!HasQualifier(task.type)) return task;

    task.secondaryID = parts[1];
    task.trackingKey = fmt::format("{}_{}", parts[0], parts[1]);
    // "WinLevel_Any_7" keeps the bare "WinLevel" as its taskKey but reports "WinLevel_Any".
    if (task.secondaryID == "Any") return task;
    // The qualifier is written for display; it counts the value of its name, also where it leaves off a plural's s.
    std::string qualifier = Without(parts[1], '-');
    const std::vector<std::string> names = Vocabulary(task.type);
    // "Add-Slot" arrives as "AddSlot", which is no known name, but "AddSlots" is, so the task
    // counts under "UseBooster_AddSlots". An unknown qualifier stays as it is and does not fail
    // the parse.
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
    // The qualifier brings its own trailing space, and the placeholders are matched with theirs.
    // With "Any" both vanish, so "Win {value1} {value2} Levels." reads "Win 7 Levels." without a
    // double space.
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
            // The booster text has the placeholders the other way round: {value1} is the qualifier
            // and {value2} the count, as in "Use Pick Passenger Booster 2 Times."
            Replace(text, "{value2}", target);
            Replace(text, "{value1} ", qualifier);
            singular("Times.", "Time.");
            break;
        case DynamicQuestStepComplete:
            Replace(text, "{value1}", target);
            singular("Steps", "Step");
            break;
        case WinChase:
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
        case SpinWheel:
            Replace(text, "{value1}", target);
            Replace(text, "{value2} ", qualifier);
            // This phrase arises only once the empty qualifier has gone in, so it has to come
            // last: "6 Times with {value2} Multiplier." becomes "6 Times with Multiplier." and
            // then "6 Times."
            if (any) Replace(text, "Times with Multiplier.", task.target > 1 ? "Times." : "Time.");
            break;
        case WinLevelFirstTry:
            Replace(text, "{value1}", target);
            singular("Levels", "Level");
            break;
        case WheelTokenClaim:
        case CompleteLevelsConsecutive: Replace(text, "{value1}", target); break;
    }
    return text;
}

void ResetTaskStatus(const std::vector<std::string>& recordKeys) {
    const auto reset = [](std::string_view taskID) {
        TaskEventPrefs::SetTaskEventCurrentTaskProgress(taskID, 0);
        TaskEventPrefs::SetTaskEventIsTaskClaimed(taskID, false);
    };
    for (size_t kind = 0; kind < kTaskEventTaskNames.size(); ++kind) {
        const std::string_view name = kTaskEventTaskNames[kind];
        for (const std::string& qualifier : StoredQualifiers(TaskEventTaskType(kind))) {
            reset(fmt::format("{}_{}", name, qualifier));
        }
        // The bare name holds the progress of kinds without a qualifier and of "Any" tasks.
        reset(name);
    }
    for (const std::string& key : recordKeys) reset(key);
}

void ResetTaskEventPrefs(const std::vector<std::string>& recordKeys) {
    TaskEventPrefs::SetTaskEventEndDate(DateTime::MinValue());
    ResetTaskStatus(recordKeys);
    TaskEventPrefs::SetTaskEventTotalCollectibleCount(0);
    TaskEventPrefs::SetTaskEventCurrentPlayTimeSecond(0);
    // Index 0 is the first checkpoint, so -1 means that none has been claimed.
    TaskEventPrefs::SetTaskEventLastClaimedCheckpointIndex(-1);
}

std::vector<std::string> RecordTaskKeys() {
    std::vector<std::string> keys;
    for (const LiveEventModule& module : LiveEventModules()) {
        // A module without taskKeys adds nothing. Duplicates stay in the list, which does no harm
        // to a reset, as it writes the same values twice.
        if (module.taskKeys) std::ranges::copy(module.taskKeys(), std::back_inserter(keys));
    }
    return keys;
}

std::shared_ptr<TaskEventConfig> TaskEventConfig::Remote() {
    return RemoteValues::DeserializeJson<TaskEventConfig>("task_event_config");
}

}  // namespace game
