#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LogTest, ColourTagsBecomeTerminalColoursOrGo) {
    struct Case {
        std::string_view line, plain, coloured;
    };
    const Case cases[] = {
        {"no tags", "no tags", "no tags"},
        {"<color=magenta>Event -> x</color>", "Event -> x", "\x1b[35mEvent -> x\x1b[0m"},
        {"a <color=\"green\">3</color> b", "a 3 b", "a \x1b[32m3\x1b[0m b"},
        {"<color=#FF8000>hot</color>", "hot", "\x1b[38;2;255;128;0mhot\x1b[0m"},
        // An inner tag gives way to the outer colour again; an unknown colour only loses its tags.
        {"<color=red>a<color=blue>b</color>c</color>", "abc", "\x1b[31ma\x1b[34mb\x1b[0;31mc\x1b[0m"},
        {"<color=plaid>x</color>", "x", "x\x1b[0m"},
        // Text that only looks like a tag stays, and a tag left open is closed at the end of the line.
        {"1 < 2 </color> <b>", "1 < 2 </color> <b>", "1 < 2 </color> <b>"},
        {"<color=red>open", "open", "\x1b[31mopen\x1b[0m"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Log::ForTerminal(c.line, false), c.plain) << c.line;
        EXPECT_EQ(Log::ForTerminal(c.line, true), c.coloured) << c.line;
    }
}

}  // namespace
}  // namespace engine
