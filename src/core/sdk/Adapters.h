#pragma once
// The optional parts of the SDK, which make themselves known to its core.

#include "Prelude.h"

namespace game {

class IOrvantheAdapter {
public:
    virtual ~IOrvantheAdapter() = default;
    virtual std::string_view TypeName() const = 0;
};

class ISupportAdapter : public virtual IOrvantheAdapter {
public:
    virtual void ShowFAQ() = 0;
    /// For a device without a mail program: shows what the mail would have said.
    virtual void ShowMail(std::string_view address, std::string_view subject, std::string_view body) = 0;
};

class IConsentAdapter : public virtual IOrvantheAdapter {
public:
    virtual bool IsConsentManagerInitialized() const = 0;
    virtual void ShowSettings(bool isConsentManagerInitialized, const std::string& userId) = 0;
};

/// The ads adapter: the way by which revenue from outside the ad manager reaches the lifetime totals.
class TamsikOrvantheManager : public Component, public IOrvantheAdapter {
public:
    std::string_view TypeName() const override { return "TamsikOrvantheManager"; }
    /// What a completed purchase cost the player.
    void ReportPurchaseRevenue(float amount);
};

/// Hands the device's push token, where the device has one, to the back end.
class OrvanthePushAdapter : public Component, public IOrvantheAdapter {
public:
    std::string_view TypeName() const override { return "OrvanthePushAdapter"; }

private:
    void Start() override;
};

// Each registers its adapter once the scene has been built.
struct TamsikAdsLoad {
    static void FirstSceneLoading();
};
struct OrvanthePushLoad {
    static void FirstSceneLoading();
};

}  // namespace game
