/*
 * Boots, kills and restarts a device to see which preferences, files and clock time it keeps, and
 * checks the link it builds for a mail.
 */
#include "engine/assets/Assets.h"
#include "play/PlayTest.h"

namespace game {
namespace {

using DeviceTest = SceneTest;

class SavesOnQuit : public Component {
    void OnQuit() override { Device::Current().Prefs().SetInt("quit", 1); }
};

TEST_F(DeviceTest, AKillKeepsFinishedFramesAndAShutdownKeepsEverything) {
    Object::Create("Saver")->Add<SavesOnQuit>();
    Prefs().SetInt("coins", 1);
    // The frames of this wait save the 1. The 2 is set after the last of them, so the kill loses
    // it, and OnQuit does not run.
    Wait(1);
    Prefs().SetInt("coins", 2);
    Kill();
    Boot();
    EXPECT_EQ(Get("coins"), 1);
    EXPECT_FALSE(Prefs().HasKey("quit"));

    Object::Create("Saver")->Add<SavesOnQuit>();
    Prefs().SetInt("coins", 3);
    Wait(2);
    Restart(TimeSpan::FromHours(1));
    EXPECT_EQ(Get("coins"), 3);
    EXPECT_EQ(Get("quit"), 1);
    // Noon, plus waits of 1 and 2 seconds, plus the hour away.
    EXPECT_EQ(Device::Current().Clock().UtcNow(), DateTime(2026, 12, 26, 13, 0, 3));
}

TEST_F(DeviceTest, AJournalStaysWithinItsCapAndKeepsTheNewestLines) {
    const std::string filler(Journal::kMaxBytes / 10, 'x');
    // Each line is a little over a tenth of the cap, so at most nine fit in a file and 40 overflow
    // it several times.
    for (int i = 1; i <= 40; ++i) Device::Current().GetJournal("log").Append(Json::Array{filler, i});

    const std::string newest = ReadFile(options.dataFolder / "log.jsonl").value();
    EXPECT_TRUE(newest.ends_with(",40]\n"));
    EXPECT_LE(newest.size(), Journal::kMaxBytes);
    EXPECT_LE(std::filesystem::file_size(options.dataFolder / "log.jsonl.old"), Journal::kMaxBytes);
}

TEST_F(DeviceTest, MailTextCannotAddFieldsToItsLink) {
    Desktop& desktop = Device::Current().GetDesktop();
    EXPECT_FALSE(desktop.ComposeMail("help@example.org", "a&bcc=b", "é $(x)\n"));
    EXPECT_EQ(desktop.LastUrl(), "mailto:help@example.org?subject=a%26bcc%3Db&body=%C3%A9%20%24%28x%29%0A");
}

}  // namespace
}  // namespace game
