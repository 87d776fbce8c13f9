/*
 * Runs the profile edit panel: choices of avatar and frame live in selectedAvatar_ and
 * selectedFrame_ until Save, and each opening resets them from the stored profile. Every save goes
 * through Store, which writes the device first, then asks the backend, and tells the rest of the
 * game some frames later. The backend's answer reaches the panel only for a save made with its own
 * button; frames given by the game or the premium pass are saved silently. Start wires the widgets
 * that the layout has filled in, so it has to run after the layout.
 */
#include "social/profile/ProfileEditPanelController.h"

#include <unictype.h>

#include "board/progression/ILevelBasedGameplayAPI.h"
#include "core/config/DeveloperGate.h"
#include "core/config/RemoteValues.h"
#include "core/feedback/IHapticAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/hub/IPremiumPass.h"
#include "core/registry/ServiceLocator.h"
#include "core/run/Run.h"
#include "platform/text/Blank.h"
#include "social/backend/Social.h"
#include "social/leaderboard/LeaderboardMediator.h"
#include "social/profile/ProfilePrefs.h"

namespace game {
namespace {

/// Whatever shows the profile hears of a save this many frames later.
constexpr int kChangeFrames = 3;
constexpr float kMessageSeconds = 1;
constexpr float kPulseScale = 1.03f;
constexpr float kPulseSeconds = 0.125f;
constexpr float kBubbleSeconds = 0.15f;
/// The frame that the premium pass gives.
constexpr int kPremiumFrameID = 1;
constexpr Color kLockedTint = Color::Hex(0x8A8FA8);

/// Letters and digits of every script, and the marks that sit on them.
bool IsLetterDigitOrMark(char32_t letter) {
    // Nd holds decimal digits alone, so a Roman numeral sign or a fraction such as ½ is refused,
    // as are spaces, punctuation and emoji.
    return uc_is_general_category(letter, UC_CATEGORY_L) || uc_is_general_category(letter, UC_CATEGORY_Nd) ||
           uc_is_general_category(letter, UC_CATEGORY_M);
}

Ref<LeaderboardMediator> Mediator() {
    return Service<LeaderboardMediator>();
}

}  // namespace

// Returns the text to show for a name that cannot be used, or nothing for a good one. Characters
// are judged before length, so "a!" is reported for its "!" and not for being short. An empty name
// fails this first test as well.
std::optional<std::string> ProfileEditPanelController::CheckName(std::string_view name) {
    const std::vector<TextPiece> codePoints = ParsePlainText(name);
    // A letter class holds fillers that draw nothing (U+3164): a name of them would show blank on every board.
    const bool wellFormed = !codePoints.empty() && std::ranges::all_of(codePoints, [](const TextPiece& piece) {
        return IsLetterDigitOrMark(piece.letter) && !platform::IsBlank(piece.letter);
    });
    if (!wellFormed) return "This character is not supported";
    // Counted as a reader counts letters, each with the marks on it, as the field and the backend count them; a
    // mark stands only on a letter or digit.
    const std::vector<std::string_view> letters = SplitLetters(name);
    const bool usable = std::ranges::all_of(letters, [](std::string_view letter) {
        const std::vector<TextPiece> points = ParsePlainText(letter);
        // A mark in front has no letter to sit on, as when the name begins with one. The cap on
        // code points stops a tall pile of marks from passing as a single letter.
        return !uc_is_general_category(points.front().letter, UC_CATEGORY_M) &&
               int(points.size()) <= kMostCodePointsInALetter;
    });
    if (!usable) return "This character is not supported";
    if (letters.size() < 3) return "Type at least three characters";
    // The text spells out the limit, so it has to change together with kMaxNameLength.
    if (letters.size() > kMaxNameLength) return "Type at most 15 characters";
    return std::nullopt;
}

void ProfileEditPanelController::OnCreate() {
    const auto config = RemoteValues::ProfileEditFramesConfig();
    // Taken once: Start and RearrangeFrames work on this list for as long as the panel lives.
    remoteFrames_ = config->FrameDatas;
    Hub().OnProfileEditPanelOpened.Add(this, &ProfileEditPanelController::OnProfileEditShown);
    Hub().OnProfileEditPanelClosed.Add(this, &ProfileEditPanelController::OnProfileEditClosed);
}

void ProfileEditPanelController::Start() {
    // Follows what the layout built and not the remote switch, so that the code below does not
    // reach for tabs and previews that were not made.
    framesOn_ = !frames.empty();
    const ProfileData stored = ProfilePrefs::GetProfileData();
    selectedAvatar_ = stored.avatarID;
    if (framesOn_) {
        selectedFrame_ = GetFramePropertyWithID(stored.frameID);
        Hub().OnUnlockNewProfileFrame.Add(this, [this](int) { RearrangeFrames(); });
        for (size_t i = 0; i < frames.size(); ++i) {
            ProfileFrameItem& item = frames[i];
            // A frame that the remote list does not name keeps an empty entry, which RefreshFrame
            // takes as unlocked. The entry has to be set before RefreshFrame reads its lock, and
            // RearrangeFrames after the loop needs the selectable flags that RefreshFrame sets.
            const auto entry = std::ranges::find(remoteFrames_, item.ID(), &ProfileEditFrameData::ID);
            if (entry != remoteFrames_.end()) item.entry = *entry;
            item.button->onClick.Add(this, [this, i] { OnFrameTapped(i); });
            RefreshFrame(item);
        }
        RearrangeFrames();
        avatarsTab->onClick.Add(this, [this] { ShowTab(true); });
        framesTab->onClick.Add(this, [this] {
            ShowTab(false);
            for (ProfileFrameItem& item : frames) {
                if (item.properties.IsAnimated()) item.look.animator->Play("animation");
            }
        });
    }
    for (AvatarItem& item : avatars) {
        item.button->onClick.Add(this, [this, id = item.id] {
            ChangeSelectedAvatar(id);
            Service<IHapticAPI>()->PlaySoft();
        });
    }
    nameInput->maxLength = kMaxNameLength;
    nameInput->SetText(stored.name);
    saveButton->onClick.Add(this, &ProfileEditPanelController::OnClickSaveButton);
    closeButton->onClick.Add(this, &ProfileEditPanelController::OnProfileEditClosed);
    ShowTab(true);

    Service<IPremiumPass>()->OnPremiumActivated.Add(this, &ProfileEditPanelController::OnPremiumActivated);
    const bool premium = Service<IPremiumPass>()->IsPremiumActive();
    // Ownership of the premium frame follows the pass at every start, so it is also taken away
    // when the pass has ended. A profile still wearing frame 1 then goes back to frame 0, on the
    // device and at the backend.
    ProfilePrefs::SetHasProfileFrame(kPremiumFrameID, premium);
    if (!premium && stored.frameID == kPremiumFrameID) {
        ProfileData profile = stored;
        profile.frameID = 0;
        selectedFrame_ = GetFramePropertyWithID(0);
        Store(profile, false);
    }
}

// Opens the panel unasked, once per player: from the second counted pass on, and only above the
// configured level. With that level at 10, a player on level 10 is left alone and one on level 11
// sees it.
Routine ProfileEditPanelController::WaitForCompleted() {
    if (!SessionStartPopups::ShowUnlessSuppressed()) co_return;
    if (RemoteValues::EditProfileForceland()) {
        // Passes that were suppressed, or made with the remote switch off, do not count.
        ++launchCount_;
        const int level = Service<ILevelBasedGameplayAPI>()->CurrentLevel();
        if (!ProfilePrefs::GetEditProfileShown() && launchCount_ >= 2 &&
            level > RemoteValues::EditProfileForcelandLevel()) {
            OnProfileEditShown(RemoteValues::EditProfileForcelandOnText());
            ProfilePrefs::SetEditProfileShown(true);
            ProfilePrefs::SetLeaderBoardEditProfileShown(true);
        }
    }
    // The later steps run while the panel is open.
    co_await EndOfFrame();
}

void ProfileEditPanelController::OnProfileEditShown(bool onText) {
    ShowTab(true);
    CloseInfoBubbles();
    message->SetActive(false);
    messageHide_.Stop();
    // Choices left unsaved at the last closing are dropped here. The avatar is read before the
    // frames are refreshed, because each frame is drawn around it.
    const ProfileData stored = ProfilePrefs::GetProfileData();
    nameInput->SetText(stored.name);
    selectedAvatar_ = stored.avatarID;
    if (framesOn_) {
        selectedFrame_ = GetFramePropertyWithID(stored.frameID);
        for (ProfileFrameItem& item : frames) RefreshFrame(item);
        RearrangeFrames();
    }
    RefreshAvatars();
    ShowPreview(true);
    panel->SetActive(true);
    mainWindow->SetActive(true);
    // A pulse still running from an earlier opening would go on changing the scale after the reset
    // below. The new one goes from 1 to 1.03 and back in a quarter of a second.
    Tween::KillAll(mainWindow);
    mainWindow->SetLocalScale(1);
    Tween::Scale(mainWindow, kPulseScale, kPulseSeconds).OnComplete([window = mainWindow] {
        // The window may be gone by the time the first half ends.
        if (window) Tween::Scale(window, 1, kPulseSeconds);
    });
    if (onText) nameInput->Focus();
}

void ProfileEditPanelController::OnProfileEditClosed() {
    nameInput->Blur();
    CloseMainWindow();
}

void ProfileEditPanelController::CloseMainWindow() {
    CloseInfoBubbles();
    panel->SetActive(false);
}

void ProfileEditPanelController::OnClickSaveButton() {
    const std::string name = nameInput->GetText();
    if (const auto problem = CheckName(name)) return ShowMessage(*problem);
    SaveProfile(name);
    Service<IHapticAPI>()->PlaySoft();
}

// Saves to the device at once, without waiting for the backend; a refusal is undone later by
// OnFailed. With frames off the backend is sent frame 0, while the device keeps the frame that the
// profile names.
void ProfileEditPanelController::Store(const ProfileData& profile, bool fromPanel) {
    ProfilePrefs::SetProfileData(profile);
    const bool premium = Service<IPremiumPass>()->IsPremiumActive();
    const int frame = framesOn_ ? profile.frameID : 0;
    const auto self = Ref<ProfileEditPanelController>(this);
    // Only the panel's own save closes it or hears of a refusal; the other saves change the frame alone.
    const auto ifFromPanel = [self, fromPanel](void (ProfileEditPanelController::*step)()) {
        return [self, fromPanel, step] {
            if (self && fromPanel) (self.Get()->*step)();
        };
    };
    const bool sent = Mediator()->UpdatePlayer(profile.name, profile.avatarID, premium, frame,
                                               ifFromPanel(&ProfileEditPanelController::OnSuccess),
                                               ifFromPanel(&ProfileEditPanelController::OnFailed),
                                               // Without an answer the save stands on the device alone.
                                               ifFromPanel(&ProfileEditPanelController::CloseMainWindow));
    // With no request on its way there is no answer to wait for, so the panel closes now.
    if (!sent && fromPanel) CloseMainWindow();
    Run::AfterFrame([] { Hub().OnProfileImageChanged.Raise(); }, kChangeFrames);
}

void ProfileEditPanelController::SaveProfile(const std::string& name) {
    ProfileData profile = ProfilePrefs::GetProfileData();
    // An empty name keeps the stored one.
    if (!name.empty()) profile.name = name;
    profile.avatarID = selectedAvatar_;
    profile.frameID = selectedFrame_.ID;
    Store(profile, true);
}

bool ProfileEditPanelController::AreFramesActive() const {
    return RemoteValues::ProfileEditFramesConfig()->IsActive;
}

void ProfileEditPanelController::ShowFrame(const kit::FramedAvatarParts& parts, int frameID, float pose) const {
    ShowProfileFrame(parts, GetFramePropertyWithID(frameID), pose);
}

bool ProfileEditPanelController::IsFrameAnimated(int frameID) const {
    return GetFramePropertyWithID(frameID).IsAnimated();
}

std::string ProfileEditPanelController::CurrentAvatar() const {
    return CurrentProfileImage();
}

// Ownership is recorded first, since ChangeSelectedFrame redraws the locks from it. The profile is
// read back from the device, so that an avatar tapped or a name typed in an open panel, but not
// saved, is not saved along with the frame.
void ProfileEditPanelController::ChangeAndSaveFrame(int id) {
    ProfilePrefs::SetHasProfileFrame(id, true);
    if (framesOn_) ChangeSelectedFrame(id);
    ProfileData profile = ProfilePrefs::GetProfileData();
    profile.frameID = id;
    Store(profile, false);
}

void ProfileEditPanelController::OnSuccess() {
    CloseMainWindow();
    if (const auto mediator = Mediator()) mediator->RefreshScore();
}

void ProfileEditPanelController::OnFailed() {
    const auto mediator = Mediator();
    if (!mediator || !mediator->IsLeaderBoardActive() || !mediator->GetLeaderboard()) return;
    const Player player = Social::GetPlayer();
    // Name and avatar go back to what the backend still holds, and the frame to 0. The panel stays
    // open with the message, so that another name can be typed.
    const ProfileData reverted{player.playerName, ReadAvatarID(player.profilePicture), 0};
    ProfilePrefs::SetProfileData(reverted);
    Hub().OnProfileImageChanged.Raise();
    nameInput->SetText(reverted.name);
    ShowMessage("Invalid Username");
}

void ProfileEditPanelController::ShowMessage(std::string text) {
    // Without this the timer of an earlier message would hide the new one: shown 0.9 seconds after
    // the first, it would vanish 0.1 seconds later.
    messageHide_.Stop();
    message->SetActive(false);
    message->SetText(std::move(text));
    message->SetActive(true);
    const Ref<ui::Text> shown = message;
    // The label is passed as a parameter because a coroutine keeps its parameters, while captures
    // would die with this temporary lambda at the end of the statement.
    messageHide_ = Host()->StartRoutine([](Ref<ui::Text> label) -> Routine {
        co_await Seconds(kMessageSeconds);
        if (label) label->SetActive(false);
    }(shown));
}

void ProfileEditPanelController::ChangeSelectedAvatar(int id) {
    selectedAvatar_ = id;
    RefreshAvatars();
    // False leaves a running frame animation alone, as only the picture inside it changes.
    ShowPreview(false);
}

void ProfileEditPanelController::ChangeSelectedFrame(int id) {
    selectedFrame_ = GetFramePropertyWithID(id);
    for (ProfileFrameItem& item : frames) RefreshFrame(item);
    ShowPreview(true);
}

void ProfileEditPanelController::RefreshAvatars() {
    for (AvatarItem& item : avatars) {
        const bool selected = item.id == selectedAvatar_;
        item.tick->SetActive(selected);
        // The plain layout marks the chosen avatar's plate too.
        if (!framesOn_ && item.background)
            item.background->style = kit::Chunky(selected ? kit::Green : kit::Cream, 40, 8);
    }
}

void ProfileEditPanelController::RefreshFrame(ProfileFrameItem& item) {
    const bool locked = item.entry && item.entry->IsLocked;
    // Owning a frame outweighs its remote lock.
    item.selectable = !locked || ProfilePrefs::GetHasProfileFrame(item.ID());
    item.lock->SetActive(!item.selectable);
    item.tick->SetActive(item.ID() == selectedFrame_.ID);
    ShowProfileFrame(item.look, item.properties, 1);
    const Color tint = item.selectable ? item.properties.Tint : item.properties.Tint * kLockedTint;
    // Set after ShowProfileFrame, so that the greyed tint of a locked frame is the one that stays.
    item.look.frame->color = tint;
    item.look.animatedFrame->color = tint;
    item.look.avatar->color = item.selectable ? kWhite : kLockedTint;
    item.look.avatar->sprite = AvatarPicture(selectedAvatar_);
}

bool ProfileEditPanelController::IsShown(const ProfileFrameItem& item) const {
    // A frame kept out of the list by the remote entry still appears for a player who owns it.
    return item.entry && (item.entry->ShowInFrames || ProfilePrefs::GetHasProfileFrame(item.ID()));
}

// Sorts by moving buttons to the end, in two passes. The first puts them in remote order; the
// second moves the ones that cannot be selected behind the rest, keeping their order. With B and D
// locked, A B C D becomes A C B D.
void ProfileEditPanelController::RearrangeFrames() {
    for (size_t j = 0; j < remoteFrames_.size(); ++j) {
        // The size is tested first, as the remote list may be longer than the built one. A pair
        // whose IDs differ is skipped, and its button keeps its visibility.
        if (j >= frames.size() || remoteFrames_[j].ID != frames[j].ID()) continue;
        frames[j].button->SetActive(IsShown(frames[j]));
        frames[j].button->SceneObject()->SetAsLastSibling();
    }
    for (ProfileFrameItem& item : frames) {
        if (!item.selectable) item.button->SceneObject()->SetAsLastSibling();
    }
}

void ProfileEditPanelController::ShowPreview(bool play) {
    if (!framesOn_) {
        plainAvatar->sprite = AvatarPicture(selectedAvatar_);
        return;
    }
    ShowProfileFrame(preview, ProfileFrameForShowing(selectedFrame_.ID), 1);
    preview.avatar->sprite = AvatarPicture(selectedAvatar_);
    if (play && selectedFrame_.IsAnimated()) preview.animator->Play("animation");
    for (ProfileFrameItem& item : frames) item.look.avatar->sprite = AvatarPicture(selectedAvatar_);
}

void ProfileEditPanelController::ShowTab(bool avatarsShown) {
    // The plain layout has no pages, so both may be unset.
    if (avatarsPage) avatarsPage->SetActive(avatarsShown);
    if (framesPage) framesPage->SetActive(!avatarsShown);
    Call(showTab, avatarsShown);
}

void ProfileEditPanelController::OnFrameTapped(size_t index) {
    // Has to come before the bubble is opened below: the frames share one bubble, and closing it
    // afterwards would hide the new message.
    CloseInfoBubbles();
    ProfileFrameItem& item = frames.at(index);
    if (item.selectable) {
        ChangeSelectedFrame(item.ID());
        Service<IHapticAPI>()->PlaySoft();
        return;
    }
    item.info->SetText(item.entry ? item.entry->LockedMessage : "");
    item.bubble->SetActive(true);
    item.bubble->SetLocalScale(0);
    Tween::Scale(item.bubble, 1, kBubbleSeconds).Ease(Ease::OutSine);
}

void ProfileEditPanelController::CloseInfoBubbles() {
    for (ProfileFrameItem& item : frames) item.bubble->SetActive(false);
}

void ProfileEditPanelController::Update() {
    // A press anywhere but on a frame closes the open bubble; a frame's own tap decides for itself.
    const Pointer& pointer = Input::GetPointer();
    if (!pointer.wentDown || !IsOpen()) return;
    // The hit object is compared with the button's own object, so this test and the frame's tap
    // handler agree on what counts as a frame.
    const Ref<Object> hit = ui::HitTest(pointer.position);
    const bool onFrame =
        std::ranges::any_of(frames, [&](const ProfileFrameItem& item) { return hit == item.button->SceneObject(); });
    if (!onFrame) CloseInfoBubbles();
}

// Puts the pass's frame on at once, even over another one the player had chosen. An open panel
// stays open, for this save does not count as its own.
void ProfileEditPanelController::OnPremiumActivated() {
    ProfilePrefs::SetHasProfileFrame(kPremiumFrameID, true);
    ChangeAndSaveFrame(kPremiumFrameID);
}

}  // namespace game
