#pragma once

#include "Prelude.h"
#include "platform/time/DateTime.h"

namespace game {

struct RemoteEventConfig;
enum class RotationEnum : int;

/// Helpers that many features share.
class GameExtensions {
public:
    /// How remote records write a date.
    static constexpr std::string_view kRemoteDatePattern = "dd/MM/yyyy HH:mm:ss";

    /// Whether the event's current window holds now. The dates are the minimum date when it has no window.
    static bool GetIsEventActiveAndDates(const RemoteEventConfig& config, DateTime& startDate, DateTime& endDate);
    /// The same at `now`, given as the entry reads the time: in the device's zone for a local entry.
    static bool GetIsEventActiveAndDates(const RemoteEventConfig& config, DateTime now, DateTime& startDate,
                                         DateTime& endDate);
    /// Up to six days back, at the same time of day.
    static DateTime GetPreviousWeekday(DateTime start, DayOfWeek day);
    /// "26:05:09", or "05:09" under an hour. A negative duration reads as zero.
    static std::string ConvertTimeSpanAsHoursToText(TimeSpan span);

    /// "999", "1.5K" or "2M".
    static std::string FormatNumber(float num);
    /// Unclamped.
    static float Remap(float value, float from1, float to1, float from2, float to2);
    /// "3,1,2".
    static std::string GetSaveString(const std::vector<int>& levels);
    /// `rotation` turned as a cell of that orientation is.
    static RotationEnum GetRelativeRotation(RotationEnum cellOrientation, RotationEnum rotation);

    /// Zero when there is no such clip.
    static float GetAnimationLength(Ref<Animator> animator, const std::string& animationName);
    /// Plays the clip now and again at every interval, while the animator is shown. Ends its earlier loop.
    static void SkeletonLoopAnim(Ref<Animator> animator, const std::string& animName, float loopWaitTime);

    // Each moves one side of an interface object to that distance inside its anchors.
    static void SetLeft(const Target& node, float left);
    static void SetRight(const Target& node, float right);
    static void SetTop(const Target& node, float top);
    static void SetBottom(const Target& node, float bottom);
};

}  // namespace game
