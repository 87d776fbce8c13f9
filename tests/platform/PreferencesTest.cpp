/*
 * Checks what the preference store gets onto the disk. The tests write through one store, end it
 * by scope or by a kill, and open another on the same file to see what a later run would find,
 * also after damage and failed writes.
 */
#include <sys/resource.h>

#include <csignal>

#include "engine/assets/Assets.h"
#include "play/PlayTest.h"

namespace game {
namespace {

/// While it exists no file can be written to, as on a full disk.
class FullDisk {
public:
    // Lowers the soft limit alone; the hard one stays, so the destructor may raise it again. The
    // limit holds for the whole process, so keep the scope small.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit none{0, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, usualHandler_);
    }

private:
    rlimit usual_{};
    // This initializer runs before the constructor's body, so the signal is ignored before the
    // limit drops. Otherwise the first write would end the process instead of failing.
    void (*usualHandler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class PreferencesTest : public testing::Test {
protected:
    CapturedLog log;
    TempFolder folder;
    const std::filesystem::path file = folder / "saved.db";
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossRuns) {
    const Preferences::Values values = {
        {"int", INT32_MIN}, {"whole float", 2.0f}, {"float", 0.1f},
        {"digits", "12"},   {"empty text ", ""},   {"'); DROP TABLE preferences; --", std::string("a\0\xff", 3)},
    };
    {
        Preferences store(file);
        // The key first holds a text and is committed as one, so the later int has to replace the
        // type as well as the value.
        store.SetString("int", "replaced");
        store.SetInt("deleted", 1);
        store.Commit();
        store.DeleteAll();
        for (const auto& [key, value] : values) store.Set(key, value);
        ASSERT_TRUE(store.Commit());
    }
    const Preferences store(file);
    for (const auto& [key, value] : values) EXPECT_EQ(store.Get(key), value) << key;
    EXPECT_FALSE(store.HasKey("deleted"));
    // Getters do not convert: the text "12" and the float 2.0 both give the default. An empty text
    // is a stored value, not a missing one.
    EXPECT_EQ(store.GetInt("digits", 7), 7);
    EXPECT_EQ(store.GetInt("whole float", 7), 7);
    EXPECT_EQ(store.GetString("empty text ", "default"), "");
}

TEST_F(PreferencesTest, AKillKeepsWholeCommitsOnly) {
    // Runs in the child process of EXPECT_EXIT. SIGKILL skips the store's destructor, so the
    // uncommitted 300 has no chance to be saved, while both values of the commit must be there.
    const auto buyTwiceAndDie = [&] {
        Preferences store(file);
        store.SetInt("coins", 400);
        store.SetInt("boosters", 1);
        store.Commit();
        store.SetInt("coins", 300);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(buyTwiceAndDie(), testing::KilledBySignal(SIGKILL), "");

    const Preferences store(file);
    EXPECT_EQ(store.GetInt("coins"), 400);
    EXPECT_EQ(store.GetInt("boosters"), 1);
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAsideUnchanged) {
    {
        Preferences store(file);
        for (int i = 0; i < 1000; ++i) store.SetInt(fmt::format("key {}", i), i);
        store.Commit();
    }
    const std::string sound = ReadFile(file).value();
    const size_t half = sound.size() / 2;
    // No database at all, one cut off halfway, and one with a sound start but a ruined second
    // half.
    const std::string damaged[] = {"this is not a database at all", sound.substr(0, half),
                                   sound.substr(0, half) + std::string(half, 'x')};

    for (const std::string& content : damaged) {
        folder.Write("saved.db", content);
        Preferences store(file);
        EXPECT_FALSE(store.HasKey("key 1"));
        store.SetInt("fresh", 1);
        EXPECT_TRUE(store.Commit());
    }
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(ReadFile(folder / fmt::format("saved.db.damaged-{}", i + 1)) == damaged[i]);
    EXPECT_EQ(log.Count("starting fresh"), 3);
}

TEST_F(PreferencesTest, AFailedCommitIsLoggedOnceAndRetriedWithNothingDropped) {
    {
        Preferences store(file);
        {
            const FullDisk fullDisk;
            store.SetInt("first", 1);
            store.Commit();
            store.SetInt("second", 2);
            store.Commit();
        }
        // Two commits failed but one message was logged; the next commit saves the values of both.
        EXPECT_EQ(log.Count("Cannot save"), 1);
        EXPECT_TRUE(store.Commit());
    }
    const Preferences store(file);
    EXPECT_EQ(store.GetInt("first"), 1);
    EXPECT_EQ(store.GetInt("second"), 2);
}

}  // namespace
}  // namespace game
