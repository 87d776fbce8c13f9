/*
 * Opens the page in the `store_url` setting when the player agrees to rate, and closes on either
 * button.
 */
#include "flow/prompts/RateUsDialog.h"

#include "core/sdk/InfoSheet.h"
#include "platform/Device.h"

namespace game {

void RateUsDialog::OnCreate() {
    rateButton->onClick.Add(this, &RateUsDialog::Rate);
    closeButton->onClick.Add(this, [this] { SetActive(false); });
}

void RateUsDialog::Rate() {
    // Hidden whatever comes of the link, which also ends the displayer's wait.
    SetActive(false);
    Device& device = Device::Current();
    if (device.GetDesktop().OpenUrl(device.Setting("store_url"))) return;
    InfoSheet::Show("Thank you!", {{"No store page", "This copy of the game has no store page to rate it on."}});
}

}  // namespace game
