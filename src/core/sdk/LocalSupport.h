#pragma once

#include "Prelude.h"
#include "core/sdk/Adapters.h"

namespace game {

/// The help, mail and privacy screens of a build that has no outside service for them.
class LocalSupport : public Component, public ISupportAdapter, public IConsentAdapter {
public:
    std::string_view TypeName() const override { return "LocalSupport"; }

    /// Opens the setting "faq_url" in the browser, where there are both.
    void ShowFAQ() override;
    void ShowMail(std::string_view address, std::string_view subject, std::string_view body) override;
    /// There is nothing to consent to, so nothing to wait for.
    bool IsConsentManagerInitialized() const override { return true; }
    void ShowSettings(bool isConsentManagerInitialized, const std::string& userId) override;

private:
    void OnCreate() override;
};

}  // namespace game
