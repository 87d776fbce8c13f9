/*
 * Shows the players page of the leaderboard: a scrolling list of ranked rows for the world or the
 * local board, a pinned row for the player, two jump buttons and a loading or failure state.
 * SetBoard stores the data and Draw rebuilds the view from it; switching between world and local
 * goes through Draw too, without a new fetch. The list asks for rows through makeRow and bindRow,
 * which read the stored board at the moment of binding. LateUpdate then watches the list's
 * position, to swap the pinned row in and out and to notice scrolling. The flag scrollAnim_ is
 * shared by reloads and jumps: while it is set, scroll events, jump taps and tab taps are ignored.
 */
#include "social/leaderboard/LeaderboardPage.h"

#include "art/Kit.h"
#include "core/analytics/ITrackAPI.h"
#include "core/config/RemoteValues.h"
#include "core/feedback/IHapticAPI.h"
#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "social/leaderboard/CountryNames.h"
#include "social/profile/LeaderBoardProfileView.h"
#include "social/profile/ProfileFrames.h"

namespace game {
namespace {

/// The jump buttons start to fade this long after the last scroll, and are gone after the fade.
constexpr float kJumpButtonsStay = 0.4f;
constexpr float kJumpButtonsFade = 0.3f;
constexpr float kJumpSeconds = 0.5f;
/// Scroll events and jump taps are ignored this long after a jump starts, and after a reload.
constexpr float kJumpSettles = 0.7f;
constexpr float kReloadSettles = 1;
/// How far above its place the title and the tab rows start their drop.
constexpr float kEntranceRise = 260;
constexpr float kTitleDropSeconds = 0.3f;
constexpr float kRowFadeSeconds = 0.5f;
constexpr float kRowFadeGap = 0.05f;
/// The loading dots are typed over this long, again and again.
constexpr float kLoadingSeconds = 1;
/// The premium pass's name colour, and the players' others.
const Color kPremiumName = kit::kGold.Lighter(0.3f);

}  // namespace

// Both outcomes of each condition are written, so a row bound before to another player keeps
// nothing of that player. The place counts from 1: place 2 gets "#2" and a medal, place 4 gets
// "#4" and none.
void LeaderBoardItem::SetData(int placeNumber, const BoardPlayer& player, bool own, bool viewProfileShown) {
    place->SetText(LeaderboardPage::PlaceText(placeNumber));
    const bool medalled = placeNumber >= 1 && placeNumber <= 3;
    indexBg->SetActive(medalled);
    if (medalled) indexBgFace->style = kit::Chunky(kit::MedalSwatch(placeNumber), 40, 6);
    name->SetText(player.playerName);
    name->color = player.status == 1 ? kPremiumName : kWhite;
    ray->SetActive(player.status == 1);
    profile->SetProfile(ReadAvatarID(player.profilePicture), player.status, player.badge);
    country->SetText(ConvertCountryCodeToName(player.country));
    score->SetText(fmt::format("{}", player.score));
    defaultBg->SetActive(!own);
    specialBg->SetActive(own);
    // Each row has the click handler from makeRow, but only the player's own row reacts to it.
    button->SetInteractable(own);
    viewProfile->SceneObject()->SetActive(own && viewProfileShown);
}

void LeaderboardPage::OnCreate() {
    // The resting heights are read once, before any entrance has moved the objects. Read during a
    // drop, they would be too high and the title would come to rest there.
    titleY_ = title->SceneObject()->AnchoredPosition().y;
    for (const Ref<Object>& button : entranceButtons) buttonsY_.push_back(button->AnchoredPosition().y);
    worldTab->onClick.Add(this, [this] { OnClickWorldButton(true); });
    localTab->onClick.Add(this, [this] { OnClickWorldButton(false); });
    // Three letters in kLoadingSeconds, so "..." takes one second.
    loadingText->SceneObject()->FindOrAdd<ui::Typewriter>()->lettersPerSecond = 3 / kLoadingSeconds;
    ShowToggles();
    topButton->onClick.Add(this, [this] { JumpTo(0, 0); });
    bottomButton->onClick.Add(this, [this] { JumpTo(list->Count() - 1, 1); });
    ownRowButton->onClick.Add(this, &LeaderboardPage::OnClickMySection);
    ownViewProfile->onClick.Add(this, &LeaderboardPage::OnClickViewProfile);
    // The list's callback holds its own copy of the builder, so buildRow must be set before this
    // runs; a later change to it does not reach the list.
    const auto makeRow = buildRow;
    list->makeRow = [this, makeRow](Ref<Object> content) {
        const Ref<LeaderBoardItem> item = makeRow(content);
        item->button->onClick.Add(this, &LeaderboardPage::OnClickMySection);
        item->viewProfile->onClick.Add(this, &LeaderboardPage::OnClickViewProfile);
        // The group carries the row's alpha for the entrance fade; Draw, RowsEntrance and
        // ShowRowsAtOnce work on it.
        item->group = ui::Node(item->SceneObject()).Add<ui::Group>();
        return item->SceneObject();
    };
    list->bindRow = [this](Ref<Object> row, int index) {
        const auto& records = Records();
        // An index past the end of the shown records leaves the row as it was instead of reading
        // outside the vector.
        if (index < std::ssize(records))
            row->Find<LeaderBoardItem>()->SetData(index + 1, records[index], index == ownIndex_, viewProfileShown_);
    };
}

// Draw passes ownIndex_ + 1, so a player who is not among the records (index -1) arrives as 0 and
// reads "1000+".
std::string LeaderboardPage::PlaceText(int place) {
    return place > 0 ? fmt::format("#{}", place) : "1000+";
}

void LeaderboardPage::SetBoard(const LeaderboardContainer& board, const std::string& ownSocialId,
                               const BoardPlayer& own) {
    board_ = board;
    ownSocialId_ = ownSocialId;
    own_ = own;
    Draw();
}

void LeaderboardPage::ShowWaiting(bool reachable) {
    // A board shown before stays on the page, and the loading text on it.
    if (board_) return;
    if (reachable) {
        OpenLoading();
    } else {
        CloseLoading();
        emptyText->SetText("The board cannot be reached.");
    }
    emptyText->SceneObject()->SetActive(!reachable);
    retryButton->SceneObject()->SetActive(!reachable);
}

void LeaderboardPage::OpenLoading() {
    CloseLoading();
    loadingText->SceneObject()->SetActive(true);
    TypeLoading();
}

// Each finished run of dots starts the next from its completion callback, until IsLoading no
// longer holds. The callback checks its reference first, since the page may be gone by then.
void LeaderboardPage::TypeLoading() {
    loadingText->SceneObject()->Find<ui::Typewriter>()->Type("...", [self = Ref<LeaderboardPage>(this)] {
        if (self && self->IsLoading()) self->TypeLoading();
    });
}

void LeaderboardPage::CloseLoading() {
    loadingText->SceneObject()->SetActive(false);
    loadingText->SceneObject()->Find<ui::Typewriter>()->Skip();
}

void LeaderboardPage::SetCountry(const std::string& countryName) {
    countryText->SetText(countryName);
}

void LeaderboardPage::OnClickWorldButton(bool world) {
    if (scrollAnim_) return;
    ShowWorld(world);
    Service<IHapticAPI>()->PlaySoft();
}

// Unlike a tap on a tab, this is not held back by scrollAnim_. It works before a board has come,
// as Records then gives an empty list.
void LeaderboardPage::ShowWorld(bool world) {
    world_ = world;
    ShowToggles();
    Draw();
}

void LeaderboardPage::ShowToggles() {
    // The chosen toggle stands out, the other one is dimmed.
    for (const auto& [tab, chosen] : {std::pair{worldTab, world_}, std::pair{localTab, !world_}}) {
        tab->SceneObject()->SetLocalScale(Vec3(chosen ? 1.f : 0.9f));
        tab->label->color = chosen ? kWhite : kWhite.WithAlpha(0.6f);
    }
}

// The players page moves its top edge, so that it makes room for the tabs or takes their space.
void LeaderboardPage::ShowPageTabs(bool shown) {
    pageTabs->SetActive(shown);
    ui::Node(playersPage).Stretch({0, shown ? topWithTabs : topWithoutTabs, 0, 0});
}

void LeaderboardPage::ShowPage(bool weekly) {
    weeklyPage->SetActive(weekly);
    playersPage->SetActive(!weekly);
    weeklyTab->SceneObject()->SetLocalScale(Vec3(weekly ? 1.f : 0.9f));
    playersTab->SceneObject()->SetLocalScale(Vec3(weekly ? 0.9f : 1.f));
}

// The reference points into board_ and is good only until the next SetBoard. The static empty
// vector gives callers something valid to refer to without a board.
const std::vector<BoardPlayer>& LeaderboardPage::Records() const {
    static const std::vector<BoardPlayer> empty;
    return board_ ? (world_ ? board_->global.records : board_->local.records) : empty;
}

void LeaderboardPage::Draw() {
    const auto& records = Records();
    ownIndex_ = -1;
    // The search runs from the end, so if the id occurs twice the lower-placed row counts as the
    // player's. With an empty own id nothing is searched and the index stays -1.
    for (int i = std::ssize(records) - 1; i >= 0 && !ownSocialId_.empty(); --i) {
        if (records[i].socialId == ownSocialId_) {
            ownIndex_ = i;
            break;
        }
    }
    // A reload shows no jump buttons until it has settled.
    scrollAnim_ = true;
    // An earlier timer would end the pause too soon: with reloads at 0 and 0.6 seconds, the first
    // would clear the flag at 1.0 instead of 1.6.
    scrollAnimEnd_.Kill();
    scrollAnimEnd_ = Tween::After(this, kReloadSettles, [this] { scrollAnim_ = false; });
    OpenCloseButton(topButton, topGroup, false);
    OpenCloseButton(bottomButton, bottomGroup, false);
    // Cleared before SetCount, because bindRow passes it on to the player's row.
    viewProfileShown_ = false;
    ownViewProfile->SceneObject()->SetActive(false);
    const bool entrance = RemoteValues::IsShopAnimationActive();
    rowsEntrance_.Stop();
    list->SetCount(int(records.size()));
    // Rows made by the new count too.
    for (const Ref<Object>& row : list->content->Children()) {
        if (const auto item = row->Find<LeaderBoardItem>(); item && item->group) {
            Tween::KillAll(item->group);
            item->group->SetAlpha(entrance ? 0 : 1);
        }
    }
    Tween::KillAll(ownRowGroup);
    ownRowGroup->SetAlpha(entrance ? 0 : 1);
    if (entrance && SceneObject()->IsActive()) rowsEntrance_ = StartRoutine(RowsEntrance());
    emptyText->SceneObject()->SetActive(false);
    retryButton->SceneObject()->SetActive(false);
    // Switching tabs can draw before any board has come; the loading text then stays.
    if (board_) CloseLoading();
    ownPlace->SetText(PlaceText(ownIndex_ + 1));
    ownProfile->SetProfile(ReadAvatarID(own_.profilePicture), own_.status, own_.badge);
    ownName->SetText(own_.playerName);
    ownCountry->SetText(ConvertCountryCodeToName(own_.country));
    ownScore->SetText(fmt::format("{}", own_.score));
}

void LeaderboardPage::LateUpdate() {
    // The pinned row stands in for the player's own while the list does not show it.
    const auto [first, last] = list->ShownRows();
    // Without a board there is nobody to pin.
    const bool pinned = board_ && !(ownIndex_ >= 0 && ownIndex_ >= first && ownIndex_ <= last);
    if (ownRow->IsActiveSelf() != pinned) {
        ownRow->SetActive(pinned);
        PlaceBottomButton();
    }
    // A jump moves the offset as well, but OnScrolled ignores that while scrollAnim_ is set.
    if (const float offset = list->Offset(); offset != lastOffset_) {
        lastOffset_ = offset;
        OnScrolled();
    }
}

// Can be called again during a drop: each target starts anew at its stored resting height plus
// 260, not from where the killed tween left it. The buttons start after 0.1 seconds, the title
// after 0.2.
void LeaderboardPage::PlayTitleEntrance() {
    // Only the drops are cut short: the title has other tweens of its own.
    for (const Tween& drop : drops_) drop.Kill();
    drops_.clear();
    const auto drop = [this](Ref<Object> target, float restY, float delay) {
        target->SetAnchoredPosition({target->AnchoredPosition().x, restY + kEntranceRise});
        drops_.push_back(Tween::LocalMoveY(target, restY, kTitleDropSeconds).Ease(Ease::OutBack).Delay(delay));
    };
    for (size_t i = 0; i < entranceButtons.size(); ++i) drop(entranceButtons[i], buttonsY_[i], 0.1f);
    drop(title->SceneObject(), titleY_, 0.2f);
}

Routine LeaderboardPage::RowsEntrance() {
    // The list places its rows first.
    co_await Frames(3);
    std::vector<Ref<ui::Group>> items;
    const auto [first, last] = list->ShownRows();
    for (int index = first; index <= last; ++index) {
        if (const Ref<Object> row = list->RowObject(index)) items.push_back(row->Find<LeaderBoardItem>()->group);
    }
    if (ownRow->IsActiveSelf()) items.push_back(ownRowGroup);
    const int count = int(items.size());
    for (int i = 0; i < count; ++i) {
        // The last two items share a delay, so the last row and the one before it appear together.
        // With 10 items the delays run 0, 0.05 and so on to 0.4, and items 8 and 9 both get 0.4;
        // the wait below is then 0.9 seconds. The outer max keeps a single item from getting a
        // negative delay.
        const float delay = std::max(0, std::min(i, count - 2)) * kRowFadeGap;
        Tween::Fade(items[i], 1, kRowFadeSeconds).Ease(Ease::OutQuad).Delay(delay);
    }
    // Rows that came into sight meanwhile show at once.
    co_await Seconds(std::max(0, count - 2) * kRowFadeGap + kRowFadeSeconds);
    ShowRowsAtOnce();
}

// Draw makes all rows transparent, while the entrance fades in only those in sight; this brings up
// the rest. Tweens are killed first, as one still running would overwrite the alpha.
void LeaderboardPage::ShowRowsAtOnce() {
    for (const Ref<Object>& row : list->content->Children()) {
        if (const auto item = row->Find<LeaderBoardItem>(); item && item->group) {
            Tween::KillAll(item->group);
            item->group->SetAlpha(1);
        }
    }
    Tween::KillAll(ownRowGroup);
    ownRowGroup->SetAlpha(1);
}

void LeaderboardPage::OnDisable() {
    // A screen closed during the fade shows its rows when it opens again, whether or not the board comes.
    rowsEntrance_.Stop();
    ShowRowsAtOnce();
}

void LeaderboardPage::OnClickMySection() {
    ShowViewProfile(!viewProfileShown_);
    Service<IHapticAPI>()->PlaySoft();
}

// Keeps the button on the pinned row and the one in the list alike. If the list has no object for
// the player's row now, bindRow applies the stored flag when it binds one.
void LeaderboardPage::ShowViewProfile(bool shown) {
    viewProfileShown_ = shown;
    ownViewProfile->SceneObject()->SetActive(shown);
    if (const Ref<Object> row = ownIndex_ >= 0 ? list->RowObject(ownIndex_) : Ref<Object>())
        row->Find<LeaderBoardItem>()->viewProfile->SceneObject()->SetActive(shown);
}

void LeaderboardPage::OnClickViewProfile() {
    ShowViewProfile(false);
    Hub().OnProfileEditPanelOpened.Raise(false);
    Service<ITrackAPI>()->TrackEditPanelOpenedFromLeaderBoard();
    Service<IHapticAPI>()->PlaySoft();
}

void LeaderboardPage::OnScrolled() {
    if (scrollAnim_) return;
    OpenCloseButton(topButton, topGroup, true);
    OpenCloseButton(bottomButton, bottomGroup, true);
}

void LeaderboardPage::OpenCloseButton(Ref<ui::Button> button, Ref<ui::Group> group, bool open) {
    (group == topGroup ? topFade_ : bottomFade_).Kill();
    // The last fade left the group at alpha 0, so a button opened again would otherwise be
    // invisible.
    group->SetAlpha(1);
    button->SceneObject()->SetActive(open);
    // Both buttons share one waiting routine, and every call restarts it. Continued scrolling
    // therefore keeps pushing the fade back.
    closeButtons_.Stop();
    if (list->IsActive()) closeButtons_ = StartRoutine(CloseButtonsLater());
}

// After the last scroll the fade starts at 0.4 seconds and the buttons are switched off at 0.7.
// The tweens outlive this routine, so they are kept in fields for OpenCloseButton to kill.
Routine LeaderboardPage::CloseButtonsLater() {
    co_await Seconds(kJumpButtonsStay);
    const auto fade = [](Ref<ui::Button> button, Ref<ui::Group> group) {
        return Tween::Fade(group, 0, kJumpButtonsFade).OnComplete([button] {
            if (button) button->SceneObject()->SetActive(false);
        });
    };
    topFade_ = fade(topButton, topGroup);
    bottomFade_ = fade(bottomButton, bottomGroup);
}

void LeaderboardPage::JumpTo(int row, float align) {
    // In an empty list the bottom button asks for row -1, which ends here.
    if (scrollAnim_ || row < 0) return;
    scrollAnim_ = true;
    OpenCloseButton(topButton, topGroup, false);
    OpenCloseButton(bottomButton, bottomGroup, false);
    list->ScrollToRow(row, kJumpSeconds, align).Ease(Ease::Linear);
    scrollAnimEnd_.Kill();
    // The pause of 0.7 seconds outlasts the 0.5 second scroll, so the jump's own movement does not
    // bring the buttons back.
    scrollAnimEnd_ = Tween::After(this, kJumpSettles, [this] { scrollAnim_ = false; });
}

// LateUpdate calls this only when the pinned row appears or goes, which is when the button's
// height has to change.
void LeaderboardPage::PlaceBottomButton() {
    const Vec2 at = bottomButton->SceneObject()->AnchoredPosition();
    bottomButton->SceneObject()->SetAnchoredPosition(
        {at.x, ownRow->IsActiveSelf() ? bottomButtonWithOwnRowY : bottomButtonWithoutOwnRowY});
}

}  // namespace game
