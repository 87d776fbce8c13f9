/*
 * Sorts the player into a spending segment by the dearest list price in thirty daily slots. Once
 * the server time is known, the stored record is loaded, repaired and moved to the current day,
 * and the segment is worked out from the configured ranges. A purchase then writes into that day's
 * slot, saves the record and works the segment out again, raising an event if it changed. The day
 * is fixed at initialisation, so the slot in use does not move while the game runs.
 */
#include "shop/catalogue/IAPSegmentManager.h"

#include "core/config/RemoteValues.h"
#include "core/registry/ServiceLocator.h"
#include "core/sdk/Orvanthe.h"
#include "core/storage/IStorageAPI.h"
#include "core/time/TamsikTime.h"
#include "shop/catalogue/IAPManager.h"

namespace game {
namespace {

using Revenues = std::vector<float>;
constexpr int kLastSlot = IAPSegmentManager::LAST_DAY_COUNT - 1;

// Text that cannot be parsed becomes the earliest date, so a record with such a first date counts
// as older than thirty days and is handled as a sliding window.
DateTime ParseDate(const std::string& text) {
    return DateTime::Parse(text).value_or(DateTime::MinValue());
}

/// Whole periods of 24 hours, truncated toward zero.
int WholeDays(DateTime from, DateTime to) {
    return (to - from).Days();
}

float Highest(const Revenues& revenues, size_t first, size_t count) {
    float highest = 0;
    for (size_t i = first; i < std::min(first + count, revenues.size()); ++i) highest = std::max(highest, revenues[i]);
    return highest;
}

/// A record brought from elsewhere may hold more or fewer slots than the arithmetic needs: the newest ones are kept.
void RepairSlots(Revenues& revenues) {
    constexpr size_t kCount = IAPSegmentManager::LAST_DAY_COUNT;
    if (revenues.size() > kCount) revenues.erase(revenues.begin(), revenues.end() - kCount);
    // The erase above leaves at most thirty slots, so this unsigned subtraction cannot wrap. With
    // 28 stored, two zeros go in front; with thirty, none.
    revenues.insert(revenues.begin(), kCount - revenues.size(), 0.0f);
}

}  // namespace

std::shared_ptr<IAPSegmentationConfig> RemoteValues::IAPSegmentationConfig() {
    return DeserializeJson<game::IAPSegmentationConfig>("iap_segmentation_config_v2");
}

void IAPSegmentManager::Initialize() {
    Host()->StartRoutine(InitializeOnceTimeIsKnown(this));
    // A purchase can succeed while the routine is still waiting for the time, so the handler
    // checks `initialized_` itself.
    Service<IAPManager>()->OnPurchaseProductSuccess.Add(this, &IAPSegmentManager::OnPurchaseProductSuccess);
}

Routine IAPSegmentManager::InitializeOnceTimeIsKnown(Ref<IAPSegmentManager> self) {
    co_await Until([] { return TamsikTime::Instance()->IsResultComplete(); });
    if (self) self->InitializeManager();
}

void IAPSegmentManager::InitializeManager() {
    if (initialized_) return;
    currentDate_ = TamsikTime::Instance()->NowTime(true);
    const auto storage = Service<IStorageAPI>();
    const std::string text = storage->GetString(IAP_REVENUE_LAST_30_DAYS);
    iapRevenuesPerDay_ = {};
    if (!text.empty()) {
        try {
            // A throw leaves the empty record set above, which the check on `FirstCheckedDate`
            // then turns into a new one starting today.
            iapRevenuesPerDay_ = FromJson<IAPRevenuesPerDay>(text);
        } catch (const JsonError& error) {
            Log::Warning("[IAP] The stored spending of the last days is damaged ({}); counting afresh", error.what());
        }
    }
    if (iapRevenuesPerDay_.FirstCheckedDate.empty()) {
        iapRevenuesPerDay_.FirstCheckedDate = iapRevenuesPerDay_.LastCheckedDate = currentDate_.ToString();
        iapRevenuesPerDay_.Revenues.assign(LAST_DAY_COUNT, 0.0f);
        currentRevenueIndex_ = 0;
        Save();
    }
    RepairSlots(iapRevenuesPerDay_.Revenues);

    const DateTime first = ParseDate(iapRevenuesPerDay_.FirstCheckedDate);
    const DateTime last = ParseDate(iapRevenuesPerDay_.LastCheckedDate);
    if (currentDate_ != last) {
        Revenues& revenues = iapRevenuesPerDay_.Revenues;
        if (WholeDays(first, currentDate_) >= LAST_DAY_COUNT) {
            // With a last check three days ago, the three oldest slots go and three zeros come in
            // at the end for the newest days. The clamp turns a clock set back into no shift, and
            // keeps a long absence from erasing past the end.
            const int shift = std::clamp(WholeDays(last, currentDate_), 0, LAST_DAY_COUNT);
            revenues.erase(revenues.begin(), revenues.begin() + shift);
            revenues.insert(revenues.end(), size_t(shift), 0.0f);
            iapRevenuesPerDay_.LastCheckedDate = currentDate_.ToString();
            currentRevenueIndex_ = kLastSlot;
        } else {
            // A clock that was ahead when the record was made would give a day before the first.
            currentRevenueIndex_ = std::clamp(WholeDays(first, currentDate_), 0, kLastSlot);
        }
        Save();
    }
    // Also when nothing moved, so that offers never meet a segment that was not worked out.
    playerSegment_ = GetPlayerSegment();
    // Set before the event, so that a listener finds `Initialized()` true and `PlayerSegment()`
    // filled.
    initialized_ = true;
    OnSegmentWorkedOut.Raise(playerSegment_);
}

int IAPSegmentManager::AgeInDays() const {
    return WholeDays(ParseDate(iapRevenuesPerDay_.FirstCheckedDate), currentDate_);
}

std::string IAPSegmentManager::GetPlayerSegment() const {
    const auto config = RemoteValues::IAPSegmentationConfig();
    const Revenues& revenues = iapRevenuesPerDay_.Revenues;
    const bool isSliding = AgeInDays() >= LAST_DAY_COUNT;
    std::string segment = NONE_SEGMENT;
    for (const IAPSegmentData& entry : config->IAPSegmentDatas) {
        // A window that reaches outside the thirty slots is cut to them; an empty one matches nothing.
        const int count = entry.MaxDay - entry.MinDay;
        if (count <= 0) continue;
        int first = entry.MinDay;
        // On day 12 a window from 0 to 30 gives 12 + 0 - 30, which is negative, so it starts at
        // slot 0 and covers all thirty slots.
        if (!isSliding) first = std::max(0, currentRevenueIndex_ + entry.MinDay - entry.MaxDay);
        first = std::clamp(first, 0, int(revenues.size()));
        const float highest = Highest(revenues, size_t(first), size_t(count));
        // Both ends of the range count, and the last matching entry wins because the loop goes on.
        // With the default ranges 4.99 gives segment1 and 9.99 gives segment2, while 12 lies
        // between two ranges and matches none.
        if (entry.MinValue <= highest && highest <= entry.MaxValue) segment = entry.ID;
    }
    // Comes after the loop so that it also overrides an entry whose range includes 0.
    if (isSliding && Highest(revenues, 0, revenues.size()) <= 0) segment = config->SegmentForNonBuyerAfter30Days;
    Log::Info("PLAYER SEGMENT: {}", segment);
    return segment;
}

void IAPSegmentManager::OnPurchaseProductSuccess(const std::string& productId, bool restored) {
    if (restored) return;
    const ProductConfig* product = Service<IAPManager>()->GetProductConfig(productId);
    if (!product) return Log::Warning("WRONG PRODUCT ID!!!! - IAPSegmentManager");
    // Before the server time is known there are no slots to write into, and no day to write it on.
    if (!initialized_) return Log::Warning("[IAP] {} was bought before the spending segment could count it", productId);
    float& today = iapRevenuesPerDay_.Revenues.at(size_t(currentRevenueIndex_));
    // The slot keeps the dearest price, not the sum: 2.99 after 4.99 leaves 4.99.
    today = std::max(today, product->OriginalPrice);
    Save();
    const std::string segment = GetPlayerSegment();
    if (segment == playerSegment_) return;
    playerSegment_ = segment;
    OnSegmentChanged.Raise(segment);
}

void IAPSegmentManager::ChangeSegmentForce(const std::string& segment) {
    Revenues revenues(LAST_DAY_COUNT, 0.0f);
    if (segment != NONE_SEGMENT) {
        const auto config = RemoteValues::IAPSegmentationConfig();
        const auto& entries = config->IAPSegmentDatas;
        // Searched from the back, as the last match also wins in `GetPlayerSegment`. An unknown id
        // returns before anything is changed.
        const auto entry = std::find_if(entries.rbegin(), entries.rend(),
                                        [&](const IAPSegmentData& each) { return each.ID == segment; });
        if (entry == entries.rend()) return Log::Warning("[IAP] There is no spending segment {}", segment);
        revenues.back() = entry->MinValue;
    }
    iapRevenuesPerDay_.Revenues = std::move(revenues);
    playerSegment_ = segment;
    Save();
    OnSegmentChanged.Raise(segment);
    Log::Info("PLAYER SEGMENT: {}", segment);
}

// The slot index is not part of the record; `InitializeManager` works it out again from the stored
// dates.
void IAPSegmentManager::Save() {
    Service<IStorageAPI>()->SetString(IAP_REVENUE_LAST_30_DAYS, ToJson(iapRevenuesPerDay_));
    Orvanthe::SaveStorage();
}

}  // namespace game
