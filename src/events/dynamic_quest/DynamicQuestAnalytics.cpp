/*
 * Sends the quest's events to the tracking service, one event for each function. The functions
 * keep no state and check nothing: whatever the caller passes goes out under the keys written
 * here. Callers therefore decide when an event is due and that it isn't sent twice, and they bring
 * dates as finished text.
 */
#include "events/dynamic_quest/DynamicQuestAnalytics.h"

#include "core/analytics/ITrackAPI.h"
#include "core/registry/ServiceLocator.h"

namespace game {

// The three texts share one type, so swapped arguments still compile and would be reported under
// each other's keys.
void TrackDynamicQuestIntroductionShown(std::string_view color, std::string_view startDate,
                                        std::string_view finishDate) {
    Service<ITrackAPI>()->Track(
        "dynamic_quest_introduction_shown",
        {{"dynamic_quest_color", color}, {"start_date", startDate}, {"finish_date", finishDate}});
}

// Carries no properties. The event's name says "start button" where the function says play button.
void TrackDynamicQuestPlayButtonTapped() {
    Service<ITrackAPI>()->Track("dynamic_quest_start_button_tapped", {});
}

void TrackDynamicQuestMenuOpened(std::string_view color) {
    Service<ITrackAPI>()->Track("dynamic_quest_menu_opened", {{"dynamic_quest_color", color}});
}

// A tier is reported as a "step", with tierIndex passed on as it comes, neither shifted nor
// clamped. Keep the order of the three numbers at the call, as the compiler can't tell them apart.
void TrackDynamicQuestTierCompleted(std::string_view color, std::string_view rewardType, int tierIndex, int level,
                                    int rewardAmount) {
    Service<ITrackAPI>()->Track("dynamic_quest_step_completed", {{"dynamic_quest_color", color},
                                                                 {"reward_type", rewardType},
                                                                 {"step", tierIndex},
                                                                 {"level", level},
                                                                 {"reward_amount", rewardAmount}});
}

// "Completion Ratio" has capitals and a space, unlike the other keys, and has to stay so to match
// what the back end knows.
void TrackDynamicQuestFinished(std::string_view color, std::string_view startDate, std::string_view finishDate,
                               double completionRatio) {
    Service<ITrackAPI>()->Track("dynamic_quest_finished", {{"dynamic_quest_color", color},
                                                           {"start_date", startDate},
                                                           {"finish_date", finishDate},
                                                           {"Completion Ratio", completionRatio}});
}

void TrackDynamicQuestCompleted(std::string_view color, std::string_view completionDate, int level, int remainingDay) {
    Service<ITrackAPI>()->Track("dynamic_quest_completed", {{"dynamic_quest_color", color},
                                                            {"completion_date", completionDate},
                                                            {"level", level},
                                                            {"remaining_day", remainingDay}});
}

void TrackDynamicQuestStarted(std::string_view color, int level) {
    Service<ITrackAPI>()->Track("dynamic_quest_started", {{"dynamic_quest_color", color}, {"level", level}});
}

}  // namespace game
