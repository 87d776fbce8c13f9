/*
 * Runs the built drive program as a separate process and checks its line protocol: commands go in
 * on standard input and each is answered with one line of JSON. Every run in a test gets the same
 * data folder, so a later run sees what an earlier one stored.
 */
#include "play/PlayTest.h"
#include "support/Program.h"

namespace game {
namespace {

class DriveTest : public testing::Test {
protected:
    // Puts the program and its data folder in front of the given arguments; without a script the
    // program gets empty input.
    ProgramResult Drive(std::vector<std::string> arguments, std::string_view script = {}) const {
        arguments.insert(arguments.begin(), {BuiltProgram("drive"), "--data", folder / "data"});
        return RunToEnd(arguments, script);
    }

    TempFolder folder;
};

TEST_F(DriveTest, AnswersEachLineAndKeepsTheDataForTheNextRun) {
    // The key ends at the first "=", with spaces around it dropped, so C keeps "a=b" whole. The
    // blank line gets no answer, and half a second at 20 frames a second makes the 10 frames in
    // the stats.
    const ProgramResult first = Drive({"--set", "A=12", "--set", "B=1.5", "--set", R"(C ="a=b")", "--fps", "20"},
                                      "get A\nget B\r\n\nget C \nget D\nwait 0.5\nstats");
    ASSERT_EQ(first.status, 0);
    ASSERT_THAT(first.output, testing::ElementsAre(R"({"ok":true,"value":12})", R"({"ok":true,"value":1.5})",
                                                   R"({"ok":true,"value":"a=b"})", R"({"ok":true,"value":null})",
                                                   R"({"ok":true})", testing::HasSubstr(R"("frames":10,"errors":0,)")));
    EXPECT_THAT(Drive({}, "get A\n").output, testing::ElementsAre(first.output[0]));
}

TEST_F(DriveTest, ABadCommandFailsAloneAndRunsNoFrame) {
    const std::vector<std::string> bad = {
        "dance",     "wait",      "wait -1",   "wait 1e99",        "wait 1s",         "tap 1",
        "tap 1 nan", "tap 1 2 3", "get",       "tap-text Nowhere", "tap-name Nobody", "shot no/such/folder.png",
        "type abc",  "type",      "key enter", "key dance",        "key backspace 0", "key backspace 2 3",
    };
    const ProgramResult result = Drive({}, fmt::format("{}\nstats\n", fmt::join(bad, "\n")));
    // One answer per bad command, plus one for stats, so a command that was swallowed or answered
    // twice would show.
    ASSERT_EQ(result.output.size(), bad.size() + 1);
    for (size_t i = 0; i < bad.size(); ++i) {
        // Only the start of the answer is fixed; the wording of the message is free.
        EXPECT_THAT(result.output[i], testing::StartsWith(R"({"ok":false,"error":")")) << bad[i];
    }
    EXPECT_EQ(Json::Parse(result.output.back())["frames"], 0);
    EXPECT_EQ(result.status, 0);
}

TEST_F(DriveTest, RefusesBadOptions) {
    // "text" is not JSON and "[]" is JSON of a kind that is not accepted; both are refused. Each
    // case must leave a single error line that names the option.
    for (const auto& [option, value] :
         {std::pair{"--set", "A"}, {"--set", "A=text"}, {"--set", "A=[]"}, {"--now", "today"}, {"--fps", "0"}}) {
        const ProgramResult result = Drive({option, value});
        EXPECT_EQ(result.status, 1) << value;
        EXPECT_THAT(result.errors, testing::ElementsAre(testing::HasSubstr(option)));
    }
}

}  // namespace
}  // namespace game
