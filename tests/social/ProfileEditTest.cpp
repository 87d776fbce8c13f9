#include "core/hub/GamePlayActions.h"
#include "core/registry/ServiceLocator.h"
#include "engine/render/Font.h"
#include "events/battle_pass/BattlePass.h"
#include "events/battle_pass/BattlePassStore.h"
#include "flow/rewards/RewardPanel.h"
#include "play/BoardTest.h"
#include "social/backend/Social.h"
#include "social/leaderboard/LeaderboardMediator.h"
#include "social/leaderboard/LeaderboardPage.h"
#include "social/profile/LeaderBoardProfileView.h"
#include "social/profile/ProfileEditPanelController.h"
#include "social/profile/ProfilePrefs.h"
#include "support/RecordingProxy.h"
#include "support/SocialServer.h"

namespace game {
namespace {

class ProfileEditTest : public BoardTest {
protected:
    static Ref<ProfileEditPanelController> Panel() { return Service<ProfileEditPanelController>(); }
    bool IsOpen() const { return Panel()->IsOpen(); }

    /// Opens the panel from the top bar's profile button.
    void OpenFromButton() {
        TapButton("ProfileButton");
        ASSERT_TRUE(WaitUntil([&] { return IsOpen() && CanTap("SaveButton"); })) << Screen();
    }

    /// Clears the name box and types the name into it, as a player does.
    void TypeName(std::string_view name) {
        if (!Panel()->nameInput->IsFocused()) TapName("NameField");
        PressKey(Keystroke::Kind::Backspace, ProfileEditPanelController::kMaxNameLength + 5);
        if (!name.empty()) Type(name);
    }

    /// Types the name, taps Save and answers the message that shows, or an empty text.
    std::string Save(std::string_view name) {
        TypeName(name);
        TapButton("SaveButton");
        Step();
        return Panel()->message->IsActive() ? Panel()->message->GetText() : "";
    }

    std::string StoredProfile() const { return Get("profile_data").IsString() ? Get("profile_data").AsString() : ""; }

    /// The names of the frames that the list shows, in its order.
    std::vector<std::string> ShownFrames() const {
        std::vector<std::string> names;
        const Ref<Object> grid = Panel()->frames.front().button->SceneObject()->Parent();
        for (const Ref<Object>& item : grid->Children()) {
            if (item->IsActiveSelf()) names.push_back(item->Name());
        }
        return names;
    }
};

// With the built-in defaults the panel opens by itself on the second chain of a run past level 2, with the keyboard
// up, and checks each name before it stores one. Without leaderboards the save is local, and closes the panel.
TEST_F(ProfileEditTest, TheForcedPanelOpensOnceAndSavesOnlyAUsableName) {
    options.preferences.erase("edit_profile_shown");
    OpenHome(5);
    EXPECT_FALSE(IsOpen()) << "not on the first chain";
    PlayHomeRoadLevel();
    ASSERT_TRUE(WaitUntil([&] { return IsOpen(); })) << Screen();
    EXPECT_EQ(Get("edit_profile_shown"), 1);
    EXPECT_EQ(Get("leaderboard_edit_profile_shown"), 1);
    EXPECT_TRUE(Panel()->nameInput->IsFocused()) << "the keyboard comes up";
    EXPECT_TRUE(Input::WantsTextInput());
    const std::string defaultName = Panel()->nameInput->GetText();
    EXPECT_THAT(defaultName, testing::MatchesRegex("User_[0-9]+"));

    const std::pair<std::string, std::string> refused[] = {
        {defaultName, "This character is not supported"},
        {"ab", "Type at least three characters"},
        {"a b", "This character is not supported"},
        {"   ", "This character is not supported"},
        {"", "This character is not supported"},
        {"ab!", "This character is not supported"},
        // Letters that draw nothing, which every board would show blank.
        {"\u3164\u3164\u3164", "This character is not supported"},
        {"ab\u200b", "This character is not supported"},
        {"\ufeffab", "This character is not supported"},
    };
    for (const auto& [name, message] : refused) {
        EXPECT_EQ(Save(name), message) << name;
        EXPECT_TRUE(IsOpen()) << name;
    }
    EXPECT_FALSE(Get("profile_data").IsString()) << "nothing is stored before a usable name";
    Wait(0.9);
    EXPECT_TRUE(Sees("This character is not supported"));
    Wait(0.2);
    EXPECT_FALSE(Sees("This character is not supported")) << "a message stays for a second";

    TypeName("abcdefghijklmnopqrst");
    EXPECT_EQ(Panel()->nameInput->GetText(), "abcdefghijklmno") << "a name has at most 15 letters";
    EXPECT_EQ(Save("abc"), "");
    EXPECT_EQ(StoredProfile(), R"({"name":"abc","avatarID":0,"frameID":0})");
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(); })) << "with leaderboards off the local save closes the panel";

    WinOnHomeRoad();
    EXPECT_FALSE(IsOpen()) << "it opens once";
    Restart();
    WaitForHomeSteps();
    WinOnHomeRoad();
    EXPECT_FALSE(IsOpen()) << "also in the next run";
}

TEST_F(ProfileEditTest, LettersOfAnyScriptAndDigitsMakeAName) {
    using namespace std::string_view_literals;
    // Fifteen letters are counted as letters, though each of these takes three bytes.
    const std::string fifteen =
        "\u540d\u524d\u30c6\u30b9\u30c8\u540d\u524d\u30c6\u30b9\u30c8\u540d\u524d\u30c6\u30b9\u30c8";
    // Texts of their own: a name made here from `fifteen` outlives the table's line.
    const std::pair<std::string, bool> names[] = {
        {"Zo\u00eb", true},
        {"\u00c5sa99", true},
        {"\u6771\u4eac\u90fd", true},
        {"\u0410\u043d\u044f", true},
        {"abc_", false},
        {"ab\u00a0c", false},
        {"ab\U0001F68C", false},
        {"a\u0301bc", true},
        {"\u0301abc", false},
        {"\u0926\u0947\u0935\u0947\u0928\u094d\u0926\u094d\u0930", true},
        {"\u0e2a\u0e21\u0e28\u0e31\u0e01\u0e14\u0e34\u0e4c", true},
        {"\u0645\u062d\u0645\u062f", true},
        {"\uae40\ubbfc\uc900", true},
        {"\u05e9\u05b8\u05c1\u05dc\u05d5\u05b9\u05dd", true},
        {"\u039d\u03af\u03ba\u03bf\u03c2", true},
        // Fifteen Thai letters of three code points each are fifteen letters.
        {"\u0e01\u0e35\u0e48\u0e01\u0e35\u0e48\u0e01\u0e35\u0e48\u0e01\u0e35\u0e48\u0e01\u0e35\u0e48"
         "\u0e01\u0e35\u0e48\u0e01\u0e35\u0e48\u0e01\u0e35\u0e48\u0e01\u0e35\u0e48\u0e01\u0e35\u0e48"
         "\u0e01\u0e35\u0e48\u0e01\u0e35\u0e48\u0e01\u0e35\u0e48\u0e01\u0e35\u0e48\u0e01\u0e35\u0e48",
         true},
        {"a\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301bc", false},
        {"12", false},
        {std::string("abc\0def"sv), false},
        {"abc\tdef", false},
        {"abc\u0085def", false},
        {fifteen, true},
        {fifteen + "a", false},
        {"abcdefghijklmnop", false},
    };
    for (const auto& [name, usable] : names) {
        EXPECT_EQ(!ProfileEditPanelController::CheckName(name).has_value(), usable) << name;
    }
    EXPECT_EQ(ProfileEditPanelController::CheckName(fifteen + "a"), "Type at most 15 characters");
}

TEST_F(ProfileEditTest, FramesShowInTheirOrderLockedOnesLastAndALockedOneExplainsItself) {
    Config(R"({"profile_is_active": true, "profile_edit_frames_config": {"IsActive": true}})");
    OpenHome(5);
    Hub().OnUnlockNewProfileFrame.Raise(7);
    EXPECT_TRUE(ProfilePrefs::GetHasProfileFrame(7)) << "a frame is owned in the frame that grants it";
    OpenFromButton();
    TapButton("FramesTab");
    EXPECT_THAT(ShownFrames(), testing::ElementsAre("Frame0", "Frame2", "Frame3", "Frame4", "Frame7", "Frame1"))
        << "frames 5 to 12 show once owned, and the battle pass's frame comes last while it is locked";

    TapName("Frame1");
    Wait(0.2);
    EXPECT_TRUE(Sees("Buy Battle Pass to Unlock."));
    EXPECT_EQ(Panel()->SelectedFrame(), 0) << "a locked frame is not chosen";
    TapName("NameField");
    EXPECT_FALSE(Sees("Buy Battle Pass to Unlock.")) << "a press elsewhere closes the bubble";

    TapName("Frame7");
    TapButton("AvatarsTab");
    TapName("Avatar2");
    EXPECT_EQ(Save("Rosa"), "");
    EXPECT_EQ(StoredProfile(), R"({"name":"Rosa","avatarID":2,"frameID":7})");
    EXPECT_FALSE(IsOpen());
}

// The reward page's Equip and the premium pass change the frame alone: a name or avatar left in the panel unsaved is
// not taken along.
TEST_F(ProfileEditTest, EquipAndThePremiumPassKeepTheStoredNameAndAvatar) {
    Config(R"({"profile_is_active": true, "profile_edit_frames_config": {"IsActive": true}})");
    options.preferences["profile_data"] = R"({"name":"Rosa","avatarID":1,"frameID":0})";
    OpenHome(5);
    OpenFromButton();
    TypeName("Abandoned");
    TapName("Avatar2");
    TapButton("CloseButton");
    ASSERT_FALSE(IsOpen());

    int completions = 0;
    Service<RewardPanel>()->ShowRewards({{"ProfileFrame", 9}}, [&] { ++completions; });
    TapButton("Equip");
    ASSERT_TRUE(WaitUntil([&] { return completions > 0 || CanTap("ClaimButton"); }));
    EXPECT_EQ(StoredProfile(), R"({"name":"Rosa","avatarID":1,"frameID":9})");

    BattlePassStore::SetPremiumActive(true);
    Service<BattlePass>()->OnPremiumActivated.Raise();
    EXPECT_EQ(StoredProfile(), R"({"name":"Rosa","avatarID":1,"frameID":1})");
    EXPECT_TRUE(ProfilePrefs::GetHasProfileFrame(1));
}

TEST(ProfileLooksTest, AnotherPlayersUnknownAvatarOrFrameShowsTheFirstOne) {
    for (const int id : {-1, 3, 99}) EXPECT_EQ(AvatarPicture(id), ProfileAvatars().front()) << id;
    for (const int id : {-1, 13, 99}) {
        const ProfileFrameProperties frame = ProfileFrameForShowing(id);
        EXPECT_EQ(frame.ID, 0) << id;
        EXPECT_GT(frame.AvatarImageSize, 0) << id;
    }
    EXPECT_EQ(AvatarPicture(2), ProfileAvatars().at(2));
    EXPECT_EQ(ProfileFrameForShowing(11).ID, 11);
    EXPECT_TRUE(ProfileFrameForShowing(11).IsAnimated());
}

/// The panel against the real social server, with leaderboards on.
class ProfileBackendTest : public ProfileEditTest {
protected:
    ProfileBackendTest() {
        setenv("ALL_ABOARD_GAME_SECRET", std::string(kTestGameSecret).c_str(), 1);
        options.settings["social_host"] = server.Url();
        Config(R"({"is_leaderboard_active": true, "profile_is_active": true})");
    }

    /// The player's record as the server keeps it.
    SocialServer::Json ServerPlayer() {
        FinishRequests();
        const std::string id = Social::GetPlayer().socialId;
        return server
            .Post("/proxy/api/v1/player/" + id + "/detail", SocialServer::Json::object(),
                  Prefs().GetString("SocialDataStorePlayerToken"))
            .body;
    }

    /// The player saves a name and an avatar that the server takes.
    void SaveAName() {
        OpenHome(5);
        FinishRequests();
        const std::string serverName = Social::GetPlayer().playerName;
        ASSERT_THAT(serverName, testing::StartsWith("User_"));
        EXPECT_THAT(StoredProfile(), testing::StartsWith(fmt::format(R"({{"name":"{}","avatarID":)", serverName)))
            << "until the player saves one, the profile is the server's player";

        OpenFromButton();
        TapName("Avatar2");
        EXPECT_EQ(Save("Zo\u00eb42"), "");
        FinishRequests();
        Step();
        EXPECT_FALSE(IsOpen()) << "the backend took it";
        EXPECT_EQ(ServerPlayer().value("playerName", ""), "Zo\u00eb42");
        EXPECT_EQ(ServerPlayer().value("profilePicture", ""), "2");
    }

    SocialServer server;
    RecordingProxy proxy{server};
};

/// Saves that a backend with stricter rules than this one's refuses: the proxy answers the refusal.
class ProfileRefusalTest : public ProfileBackendTest {
protected:
    ProfileRefusalTest() { options.settings["social_host"] = proxy.Url(); }
};

TEST_F(ProfileBackendTest, ASavedNameReachesTheServerAndOneSavedOfflineGoesUpWhenItIsBack) {
    SaveAName();

    // With the server gone the save stands on the device and the panel closes.
    ASSERT_TRUE(server.Stop());
    OpenFromButton();
    EXPECT_EQ(Save("Offline1"), "");
    FinishRequests();
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(); }, 5)) << Screen();
    EXPECT_EQ(StoredProfile(), R"({"name":"Offline1","avatarID":2,"frameID":0})");
    // Once the server is back, a poll sends it again, in that run.
    server.Start();
    EXPECT_TRUE(WaitUntil([&] { return ServerPlayer().value("playerName", "") == "Offline1"; }, 60));
}

// A save that the server never heard of, in a run that ends before it is back, goes up at the next start, and the
// board shows it; a start whose profile the server holds already sends none.
TEST_F(ProfileBackendTest, AProfileSavedOfflineInARunThatEndsGoesUpAtTheNextStart) {
    SaveAName();
    ASSERT_TRUE(server.Stop());
    OpenFromButton();
    TapName("Avatar1");
    EXPECT_EQ(Save("Offline1"), "");
    FinishRequests();
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(); }, 5)) << Screen();
    ShutDown();

    server.Start();
    SeenFirstTimeScreens();
    Boot();
    WaitForHomeSteps();
    ASSERT_TRUE(WaitUntil([&] { return ServerPlayer().value("playerName", "") == "Offline1"; }, 60));
    EXPECT_EQ(ServerPlayer().value("profilePicture", ""), "1");
    EXPECT_EQ(StoredProfile(), R"({"name":"Offline1","avatarID":1,"frameID":0})");
    TapButton("RankingTab");
    const Ref<LeaderboardPage> page = Service<LeaderboardMediator>()->page;
    ASSERT_TRUE(WaitUntil([&] {
        FinishRequests();
        return page->HasBoard() && Sees("#1") && !page->IsEntering();
    })) << Screen();
    EXPECT_TRUE(Sees("Offline1")) << "the board's row" << Screen();
    EXPECT_FALSE(Sees("Zo\u00eb42")) << Screen();

    options.settings["social_host"] = proxy.Url();
    Restart();
    WaitForHomeSteps();
    FinishRequests();
    ASSERT_FALSE(proxy.Bodies("player/detail").empty() && proxy.Routes().empty()) << "the start went through the proxy";
    EXPECT_TRUE(proxy.Bodies("player/save").empty()) << "nothing to send";
}

TEST_F(ProfileRefusalTest, ARefusedNameRevertsToTheServersName) {
    SaveAName();
    const auto CheckedName = ProfileEditPanelController::CheckName;
    // A name that the panel takes, refused by a backend whose rules are stricter.
    OpenFromButton();
    const std::string refused = "\u6771\u4eac\u90fd\u6e0b\u8c37\u533a\u65b0\u5bbf\u533a\u6c60\u888b";
    EXPECT_EQ(CheckedName(refused), std::nullopt);
    proxy.RefuseNext("player/save", 400, 4008, "A name has 1 to 24 letters");
    TypeName(refused);
    TapButton("SaveButton");
    FinishRequests();
    Step();
    EXPECT_TRUE(IsOpen()) << "a refused name keeps the panel open";
    EXPECT_TRUE(Sees("Invalid Username"));
    EXPECT_EQ(Panel()->nameInput->GetText(), "Zo\u00eb42") << "the box shows the server's name";
    EXPECT_EQ(StoredProfile(), "{\"name\":\"Zo\u00eb42\",\"avatarID\":2,\"frameID\":0}");
    Wait(1.1);
    EXPECT_FALSE(Sees("Invalid Username"));
    EXPECT_EQ(ServerPlayer().value("playerName", ""), "Zo\u00eb42");
}

// Every player's name is drawn in its own script, on everyone's board and in the player's own profile, and none of
// its letters is a box. The shots show the Arabic joined and read from the right, Devanagari's conjuncts and Thai's
// marks.
TEST_F(ProfileBackendTest, NamesInEveryScriptAreDrawnOnTheBoardAndInTheProfile) {
    Config(R"({"is_leaderboard_active": true, "profile_is_active": true, "profile_tab_config": {"IsActive": true}})");
    const std::pair<const char*, const char*> names[] = {
        {"latin", "Am\u00e9lie"},
        {"japanese", "\u3055\u304f\u3089\u592a\u90ce"},
        {"greek", "\u039d\u03af\u03ba\u03bf\u03c2"},
        {"cyrillic", "\u0416\u0443\u043a"},
        {"korean", "\uae40\ubbfc\uc900"},
        {"arabic", "\u0645\u062d\u0645\u062f"},
        {"hebrew", "\u05e9\u05dc\u05d5\u05dd"},
        {"devanagari", "\u0926\u0947\u0935\u0947\u0928\u094d\u0926\u094d\u0930"},
        {"thai", "\u0e2a\u0e21\u0e28\u0e31\u0e01\u0e14\u0e34\u0e4c"},
        {"latin-arabic", "Ali\u0639\u0644\u064a"},
    };
    const int64_t missing = engine::Font::MissingLetters();
    int score = 1000;  // levels that one post may add to a new player's row
    for (const auto& [script, name] : names) {
        const std::string token = server.Register(fmt::format("rival-{}", script));
        server.Post("/proxy/api/v1/player/save", {{"playerName", name}}, token);
        server.Post("/proxy/api/v1/leaderboard/4/score", {{"score", score -= 50}, {"operation", "set"}}, token);
    }
    OpenHome(5);
    TapButton("RankingTab");
    ASSERT_TRUE(WaitUntil([&] {
        FinishRequests();
        return Sees(names[0].second);
    })) << Screen();
    // The board's first look opens the panel over it.
    ASSERT_TRUE(WaitUntil([&] { return IsOpen() && CanTap("CloseButton"); })) << Screen();
    TapButton("CloseButton");
    Wait(0.5);
    ExpectTidyScreen("board");
    Drag({270, 700}, {270, 200});
    Wait(0.5);
    ExpectTidyScreen("board-below");
    EXPECT_EQ(engine::Font::MissingLetters(), missing) << "the board's names";

    TapButton("HomeTab");
    Wait(1);
    for (const auto& [script, name] : names) {
        TapButton("ProfileButton");
        TapButton("EditProfileButton");
        ASSERT_TRUE(WaitUntil([&] { return IsOpen() && CanTap("SaveButton"); })) << Screen();
        EXPECT_EQ(Save(name), "") << script;
        FinishRequests();
        ASSERT_TRUE(WaitUntil([&] { return !IsOpen(); }, 5)) << script << Screen();
        TapButton("ProfileButton");
        ASSERT_TRUE(WaitUntil([&] { return Sees(name); }, 5)) << script << Screen();
        Wait(0.5);
        ExpectTidyScreen(fmt::format("profile-{}", script));
        TapButton("CloseButton");
        Wait(0.5);
    }
    EXPECT_EQ(engine::Font::MissingLetters(), missing) << "the profile's names";
}

// A name that the panel takes is one that the server takes: ten letters of three bytes each go through.
TEST_F(ProfileBackendTest, ATenLetterJapaneseNameIsSavedOnTheServer) {
    OpenHome(5);
    FinishRequests();
    OpenFromButton();
    const std::string name = "\u540d\u524d\u30c6\u30b9\u30c8\u540d\u524d\u30c6\u30b9\u30c8";
    ASSERT_EQ(name.size(), 30u);
    EXPECT_EQ(Save(name), "");
    FinishRequests();
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(); }, 5)) << "the backend took it" << Screen();
    EXPECT_FALSE(Sees("Invalid Username"));
    EXPECT_EQ(ServerPlayer().value("playerName", ""), name);
    EXPECT_THAT(StoredProfile(), testing::StartsWith(fmt::format(R"({{"name":"{}",)", name)));
}

// Other players' avatars and frames come from the server as they saved them, and may name none of this game's.
TEST_F(ProfileBackendTest, BoardRowsShowOtherPlayersAvatarsAndFramesAndTheFirstOneForAnUnknownId) {
    Config(R"({"profile_edit_frames_config": {"IsActive": true}})");
    const std::tuple<const char*, int, int> rivals[] = {{"2", 11, 900}, {"77", 99, 800}, {"abc", 3, 700}};
    for (const auto& [picture, badge, score] : rivals) {
        const std::string token = server.Register(fmt::format("rival-{}", score));
        server.Post("/proxy/api/v1/player/save", {{"profilePicture", picture}, {"badge", badge}}, token);
        server.Post("/proxy/api/v1/leaderboard/4/score", {{"score", score}, {"operation", "set"}}, token);
    }
    OpenHome(5);
    TapButton("RankingTab");
    ASSERT_TRUE(WaitUntil([&] {
        FinishRequests();
        return Sees("#3");
    })) << Screen();

    // The list's rows are recycled: each is found by the place that it shows.
    const auto rowAt = [](int place) -> Ref<Object> {
        for (const Ref<Object>& row : Service<LeaderboardMediator>()->page->list->content->Children()) {
            const auto item = row->Find<LeaderBoardItem>();
            if (item && row->IsActive() && item->place->GetText() == LeaderboardPage::PlaceText(place)) return row;
        }
        return nullptr;
    };
    const std::tuple<int, std::string, int, bool> shown[] = {
        {1, ProfileAvatars().at(2), 11, true},
        {2, ProfileAvatars().front(), 0, false},
        {3, ProfileAvatars().front(), 3, false},
    };
    for (const auto& [row, avatar, frameID, animated] : shown) {
        const Ref<Object> found = rowAt(row);
        ASSERT_TRUE(found) << row;
        const auto view = FindNamed(*found, "Profile")->Find<LeaderBoardProfileView>();
        EXPECT_EQ(view->frame.avatar->sprite, avatar) << row;
        const ProfileFrameProperties frame = GetFramePropertyWithID(frameID);
        const Ref<ui::Image> picture = animated ? view->frame.animatedFrame : view->frame.frame;
        EXPECT_TRUE(picture->IsActiveAndEnabled()) << row;
        EXPECT_EQ(picture->sprite, animated ? frame.Skeleton : frame.Sprite) << row;
        EXPECT_EQ(picture->color, frame.Tint) << row;
    }
}

}  // namespace
}  // namespace game
