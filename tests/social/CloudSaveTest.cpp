#include "core/registry/ServiceLocator.h"
#include "core/sdk/Orvanthe.h"
#include "core/sdk/StorageManager.h"
#include "core/storage/IStorageAPI.h"
#include "play/BoardTest.h"
#include "shop/catalogue/IAPManager.h"
#include "support/RecordingProxy.h"
#include "support/SocialServer.h"

namespace game {
namespace {

using ServerJson = nlohmann::json;

/// The game against the real social server, with leaderboards on, so that the player is known to it from the start.
class CloudSaveTest : public BoardTest {
protected:
    CloudSaveTest() : proxy(server) {
        setenv("ALL_ABOARD_GAME_SECRET", std::string(kTestGameSecret).c_str(), 1);
        options.settings["social_host"] = proxy.Url();
        // The SDK's debug log says what the record's copy does.
        Config(R"({"is_leaderboard_active": true, "leaderboard_editprofile_forceland": false,
            "orvanthe_start_answer": {"internal_config": {"debug_logging": true}}})");
    }

    std::string Token() const { return Prefs().GetString("SocialDataStorePlayerToken"); }
    /// The player's cloud copy as the server keeps it.
    ServerJson CloudCopy() const { return server.Post("/proxy/api/v1/storage", ServerJson::object(), token).body; }
    static int Stored(const std::string& key) { return Service<IStorageAPI>()->GetInt(key); }

    /// Buys the shop's ads removed for good, which saves the record.
    void BuyNoAds() {
        TapButton("ShopTab");
        TapButton("no_ads_new");
        TapButton("StoreBuyButton");
        TapButton("ContinueButton");
        ASSERT_EQ(Stored("NoAds"), 1);
    }

    /// Deletes the keys from the local store, lets the frame store that, and kills the game before it writes more.
    void WipeAndKill(const ServerJson& keys) {
        for (const auto& [key, value] : keys.items()) Prefs().DeleteKey(key);
        Step();
        Kill();
    }

    SocialServer server;
    RecordingProxy proxy;
    std::string token;
};

// A copy goes with the no-ads grant; a store that has lost the record's keys gets them back from it at the next start.
TEST_F(CloudSaveTest, ASavedCopyRefillsAStoreThatLostTheRecordsKeys) {
    options.preferences["KX_MONEY"] = 640;
    OpenHome(12);
    FinishRequests();
    token = Token();
    ASSERT_FALSE(token.empty());
    BuyNoAds();
    FinishRequests();
    EXPECT_FALSE(StorageManager::GetInstance().HasWaitingCopy());

    const ServerJson copy = CloudCopy();
    ASSERT_GE(copy.value("version", 0), 1) << copy;
    const ServerJson& data = copy.at("data");
    EXPECT_EQ(data.value("NoAds", 0), 1);
    EXPECT_EQ(data.value("KX_MONEY", 0), 640);
    EXPECT_EQ(data.value("LEVEL", 0), 12);
    EXPECT_EQ(copy.at("version"), StorageManager::GetInstance().Version());

    WipeAndKill(data);
    const int homeSteps = HomeStepsRun();
    Restart();
    // The start waits for the copy a few seconds of the device's clock, which the frames here would outrun.
    FinishRequests();
    EXPECT_TRUE(WaitUntil([] { return Stored("NoAds") == 1; })) << "the cloud copy fills the record";
    EXPECT_EQ(Stored("KX_MONEY"), 640);
    EXPECT_EQ(Stored("LEVEL"), 12);
    EXPECT_TRUE(Service<IAPManager>()->IsNoAdsPurchased());
    EXPECT_EQ(Logged("keys of the record are filled from the cloud copy"), 1);
    WaitForHomeSteps({}, homeSteps);
    EXPECT_TRUE(Sees("Level 12")) << Screen();
    EXPECT_TRUE(Sees("640")) << "the coin counter shows the coins filled in\n" << Screen();
}

// A copy older than the one the backend keeps (as from another device, saved later) is refused and changes nothing,
// neither there nor here; the next copy goes above that one and is taken.
TEST_F(CloudSaveTest, AnOlderCopyIsRefusedAndTheNextGoesAboveTheKeptOne) {
    options.preferences["KX_MONEY"] = 300;
    OpenHome(12);
    FinishRequests();
    token = Token();
    const ServerJson later = {{"KX_MONEY", 9000}, {"LEVEL", 80}};
    ASSERT_EQ(server.Post("/proxy/api/v1/storage/save", {{"version", 50}, {"data", later}}, token).status, 200);
    proxy.Clear();

    Orvanthe::SaveStorage();
    FinishRequests();
    EXPECT_EQ(proxy.ErrorCodes("storage/save"), std::vector<int64_t>{4092});
    EXPECT_EQ(CloudCopy().at("data"), later) << "the later copy stays";
    EXPECT_EQ(Stored("KX_MONEY"), 300) << "nothing local is lost";
    EXPECT_FALSE(StorageManager::GetInstance().HasWaitingCopy());
    EXPECT_EQ(StorageManager::GetInstance().Version(), 50) << "learnt from the backend";

    Orvanthe::SaveStorage();
    FinishRequests();
    EXPECT_EQ(proxy.ErrorCodes("storage/save"), (std::vector<int64_t>{4092, 0}));
    EXPECT_EQ(CloudCopy().value("version", 0), 51);
    EXPECT_EQ(CloudCopy().at("data").value("KX_MONEY", 0), 300);
}

// Without the server the copy waits in the store, through a kill, and goes at the next connection.
TEST_F(CloudSaveTest, ACopyMadeOfflineWaitsAndGoesAtTheNextConnection) {
    options.preferences["KX_MONEY"] = 120;
    OpenHome(12);
    FinishRequests();
    token = Token();
    ASSERT_TRUE(server.Stop());
    BuyNoAds();
    FinishRequests();
    EXPECT_TRUE(StorageManager::GetInstance().HasWaitingCopy());
    Step();
    Kill();

    server.Start();
    Restart();
    WaitForHomeSteps();
    FinishRequests();
    EXPECT_FALSE(StorageManager::GetInstance().HasWaitingCopy());
    const ServerJson copy = CloudCopy();
    EXPECT_EQ(copy.at("data").value("NoAds", 0), 1) << copy;
    EXPECT_EQ(copy.at("data").value("KX_MONEY", 0), 120);
    EXPECT_EQ(Stored("NoAds"), 1);
    EXPECT_EQ(Logged("keys of the record are filled from the cloud copy"), 0)
        << "a store that lacks nothing is not filled";
}

}  // namespace
}  // namespace game
