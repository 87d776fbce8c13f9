/*
 * Answers the core's requests for help, mail and privacy with pages drawn by the game itself. It
 * registers with the core on creation, so the core has to exist first. After that it keeps no
 * state, and each request opens a new sheet.
 */
#include "core/sdk/LocalSupport.h"

#include "core/sdk/InfoSheet.h"
#include "core/sdk/OrvantheCore.h"
#include "platform/Device.h"

namespace game {

void LocalSupport::OnCreate() {
    OrvantheCore::Instance()->AddAdapters(this);
}

void LocalSupport::ShowFAQ() {
    const std::string url = Device::Current().Setting("faq_url");
    // The built-in help appears both when no address is set and when the desktop fails to open it.
    if (!url.empty() && Device::Current().GetDesktop().OpenUrl(url)) return;
    InfoSheet::Show(
        "Help", {
                    {"How do I play?",
                     "Tap a passenger who has a free way out. They board a bus of their colour, or wait on a tile."},
                    {"Why did I lose?", "The waiting tiles filled up, the clock ran out or a bomb went off."},
                    {"I am stuck!", "Boosters take back a move, add tiles or pick any passenger."},
                    {"How do I get lives?", "They come back over time, even while the game is closed."},
                });
}

void LocalSupport::ShowMail(std::string_view address, std::string_view subject, std::string_view body) {
    const std::string advice =
        address.empty()
            ? "This copy of the game has no support address. Give the details below to whoever you got it from."
            : fmt::format("No mail program could be opened. Please write to {} with the details below.", address);
    // The subject becomes the heading and the body its text, so the player can copy the details by
    // hand.
    InfoSheet::Show("Support", {{"Get in touch", advice}, {std::string(subject), std::string(body)}});
}

void LocalSupport::ShowSettings(bool isConsentManagerInitialized, const std::string& userId) {
    const Ref<InfoSheet> sheet = InfoSheet::Show("Privacy", {{"LOADING", ""}});
    // The page then stays on "LOADING", since nothing here fills it in later.
    if (!isConsentManagerInitialized) return;
    // The sheet and the ID are captured by value, because the caller's string may be gone when the
    // delayed call runs.
    Tween::After(sheet, 0, [sheet, userId] {
        sheet->SetSections({
            {"Your data stays here",
             "Your progress and play statistics are kept in the game's data folder. Delete that folder to erase them."},
            {"Ads and purchases", "They are placeholders. Nobody tracks you, and no money moves."},
            {"Your player ID", userId},
        });
    });
}

}  // namespace game
