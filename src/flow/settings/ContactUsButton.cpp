/*
 * Answers a tap on the help button: a remote switch picks the FAQ, and otherwise a support view
 * opens with the game's version in its title and the device details in its text.
 */
#include "flow/settings/ContactUsButton.h"

#include "core/config/RemoteValues.h"
#include "core/sdk/Orvanthe.h"
#include "platform/Device.h"
#include "platform/desktop/SystemInfo.h"

namespace game {

namespace {

constexpr std::string_view kApplicationName = "All Aboard";
constexpr std::string_view kDeviceType = "Desktop";

}  // namespace

void ContactUsButton::OnClick() {
    if (RemoteValues::IsShowFAQActive()) return Orvanthe::ShowFAQ();
    const SystemInfo system = SystemInfo::Read();
    // The leading line breaks push the device details down from the top.
    Orvanthe::ShowSupportView(fmt::format("Feedback for {} {}", kApplicationName, Device::AppVersion()),
                              fmt::format("\n\nDevice Model: {} \nDevice Type: {} \nOS: {}", system.model, kDeviceType,
                                          system.operatingSystem));
}

}  // namespace game
