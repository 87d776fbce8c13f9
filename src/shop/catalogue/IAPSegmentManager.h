#pragma once

#include "Prelude.h"
#include "platform/json/Records.h"
#include "platform/time/DateTime.h"

namespace game {

/// One spending segment: the players whose dearest purchase within a window of days lies in a range of list prices.
struct IAPSegmentData {
    std::string ID;
    int MinDay = 0;
    int MaxDay = 0;
    float MinValue = 0;
    float MaxValue = 0;
    JSON_FIELDS(ID, MinDay, MaxDay, MinValue, MaxValue)
};

struct IAPSegmentationConfig {
    std::vector<IAPSegmentData> IAPSegmentDatas{
        {"segment1", 0, 30, 2.99f, 4.99f}, {"segment2", 0, 30, 5, 10}, {"segment3", 0, 30, 15, 9999999}};
    std::string SegmentForNonBuyerAfter30Days = "segment2";
    JSON_FIELDS(IAPSegmentDatas, SegmentForNonBuyerAfter30Days)
};

/// Sorts the player by the list price of what they bought in the last thirty days, so that offers can choose the
/// product that suits them.
class IAPSegmentManager : public Component {
public:
    static constexpr const char* NONE_SEGMENT = "None";
    static constexpr const char* IAP_REVENUE_LAST_30_DAYS = "IAP_REVENUE_LAST_30_DAYS";
    static constexpr int LAST_DAY_COUNT = 30;

    /// The thirty daily slots as they are stored: each holds the dearest list price bought on its day.
    struct IAPRevenuesPerDay {
        /// When the record was made; its age decides whether the slots are fixed days or a sliding window.
        std::string FirstCheckedDate;
        std::string LastCheckedDate;
        std::vector<float> Revenues;
        JSON_FIELDS(FirstCheckedDate, LastCheckedDate, Revenues)
    };

    /// Once the catalogue is read: the slots are set up as soon as the server time is known.
    void Initialize();
    void InitializeManager();
    std::string GetPlayerSegment() const;
    /// For the developers' options: "None" empties the slots, a segment's id fills them to match it.
    void ChangeSegmentForce(const std::string& segment);

    /// Empty until the manager has initialised.
    const std::string& PlayerSegment() const { return playerSegment_; }
    bool Initialized() const { return initialized_; }

    /// Raised once, with the player's own segment, when the manager has initialised.
    Event<std::string> OnSegmentWorkedOut;
    Event<std::string> OnSegmentChanged;

private:
    static Routine InitializeOnceTimeIsKnown(Ref<IAPSegmentManager> self);
    void OnPurchaseProductSuccess(const std::string& productId, bool restored);
    void Save();
    int AgeInDays() const;

    std::string playerSegment_;
    bool initialized_ = false;
    IAPRevenuesPerDay iapRevenuesPerDay_;
    int currentRevenueIndex_ = 0;
    /// Fixed when the manager initialised: every purchase of this run goes into that day's slot.
    DateTime currentDate_;
};

}  // namespace game
