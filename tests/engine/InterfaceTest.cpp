/*
 * Drives the interface controls with simulated taps, drags, keys and typed text, then checks what
 * shows on screen and which callbacks ran. A fixture test builds its control on a new canvas,
 * feeds input, and lets frames pass with Step or time pass with Wait where the outcome needs them.
 * Input positions are screen pixels while control sizes are canvas units, two to a pixel at the
 * test screen's size, so a drag of 300 pixels moves a list by about 600 units. State carries over
 * between the steps of one test, so many expected values depend on the steps before them. The rich
 * text test needs no scene, and the window test sends its keys and text through SDL's own event
 * queue.
 */
#include <SDL.h>

#include "art/Kit.h"
#include "play/PlayTest.h"

namespace game {
namespace {

class InterfaceTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        canvas = kit::Canvas("Canvas", kit::kHomeLayer);
    }
    // Every button made here raises the same counter, so a test that needs to know which button
    // was hit must reset or compare clicks between taps.
    ui::Widget<ui::Button> CountingButton(ui::Node parent, const std::string& text) {
        const auto button = kit::Button(parent, text, kit::Green);
        button->onClick.Add(button, [this] { ++clicks; });
        return button;
    }

    ui::Node canvas;
    // GoogleTest makes a new fixture object for each test, so the count starts at 0 each time.
    int clicks = 0;
};

TEST_F(InterfaceTest, ATapReachesOnlyTheTopmostLiveControl) {
    const Ref<ui::Group> group = canvas.Add<ui::Group>();
    CountingButton(canvas, "Go");
    const kit::PopupParts popup = kit::Popup(kit::Canvas("Popups", kit::kPopupLayer), "Popup", "Title");
    // The cases build on each other and their order matters: the popup opened in the second stays
    // open in the third, which only stops it from blocking taps, and the fourth then disables the
    // group on the button's own canvas.
    const std::vector<std::tuple<const char*, Action, int>> cases{
        {"in the clear", [] {}, 1},
        {"under a popup", [&] { popup.root->SetActive(true); }, 0},
        {"under a popup that lets taps through", [&] { popup.group->blocksTaps = false; }, 1},
        {"in a disabled group", [&] { group->interactable = false; }, 0},
    };
    for (const auto& [where, arrange, expected] : cases) {
        arrange();
        Step();
        // CanTap must agree with what a real tap does, so the prediction is checked first and the
        // tap itself afterwards.
        EXPECT_EQ(CanTap("Go"), expected == 1) << where;
        TapText("Go");
        Step();
        // The exchange reads the count and sets it back to 0, so each case sees only its own tap.
        EXPECT_EQ(std::exchange(clicks, 0), expected) << where;
    }
}

TEST_F(InterfaceTest, APressAndReleaseInOneFrameIsATapButSlidingOffIsNot) {
    CountingButton(canvas, "Go");
    // Both events are given before any frame runs, so a control that only compared the pointer's
    // state from frame to frame would miss the tap.
    Input::Press({270, 480});
    Input::Release({270, 480});
    Step(2);
    EXPECT_EQ(clicks, 1);
    // The press lands on the button but the release comes 320 pixels below it, so the count has to
    // stay at the 1 from the tap before.
    Drag({270, 480}, {270, 800});
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, AListScrollsOnByItsMomentumWithoutPressingItsButtonsAndStopsAtItsEnds) {
    const auto list = kit::ScrollList(canvas.Child("Frame").Size(800, 1000), 30, {});
    for (int i = 0; i < 30; ++i) CountingButton(list->content, fmt::format("Row {}", i));
    Step();
    // Rows repeat every 200 units, a button of 170 and a gap of 30. In a view of 1000, Row 4 spans
    // 800 to 970 and is wholly in sight, while Row 6 starts at 1200 and is out of it.
    EXPECT_TRUE(CanTap("Row 4"));
    EXPECT_FALSE(Sees("Row 6"));

    Drag({270, 670}, {270, 370});
    // The offset is taken as the finger lifts, so whatever is gained during the wait comes from
    // momentum alone.
    const float atRelease = list->Offset();
    Wait(3);
    EXPECT_GT(list->Offset(), atRelease + 300);
    EXPECT_EQ(clicks, 0);

    // The wheel is turned much further than the content reaches, to show that it stops dead at the
    // end: 30 rows of 200, less the gap after the last, less the view, is 6000 - 30 - 1000 = 4970.
    Input::TurnWheel(-100);
    Step();
    EXPECT_EQ(list->Offset(), 30 * 200 - 30 - 1000);
    // Unlike the wheel, a drag may pull the list past its end; it then springs back to MaxOffset
    // once released.
    Drag({270, 670}, {270, 370});
    EXPECT_GT(list->Offset(), list->MaxOffset());
    Wait(2);
    EXPECT_NEAR(list->Offset(), list->MaxOffset(), 0.01);
}

TEST_F(InterfaceTest, ARecyclingListShowsEveryRowItScrollsToFromAFewRowObjects) {
    constexpr int kRows = 100;
    const auto list = kit::RecyclingList(canvas.Child("Frame").Size(800, 1000), 180, 20, 10);
    int built = 0;
    // makeRow builds a row with an empty label and bindRow writes the index into it. Keeping the
    // two apart lets one row object serve another index without being rebuilt, and built counts
    // how often a new one was really needed.
    list->makeRow = [&](Ref<Object> content) {
        ++built;
        const ui::Node row = ui::Node(content).Child("Row");
        kit::Label(row, "", 60);
        return Ref<Object>(row);
    };
    const auto labelOf = [](const Ref<Object>& row) { return row->FindAll<ui::Text>().front(); };
    list->bindRow = [&](Ref<Object> row, int index) { labelOf(row)->SetText(fmt::format("Row {}", index)); };
    list->SetCount(kRows);

    // Every row in sight, and only those, shows its own index; no object shows two rows.
    const auto expectRowsInSight = [&](const std::string& when) {
        const auto [first, last] = list->ShownRows();
        ASSERT_LE(first, last) << when;
        // Inserting an object that is already in the set returns false in second, which shows that
        // two indices share one row object.
        std::set<Object*> objects;
        for (int index = first; index <= last; ++index) {
            const Ref<Object> row = list->RowObject(index);
            ASSERT_TRUE(row) << when << ": row " << index;
            EXPECT_TRUE(row->IsActive()) << when;
            EXPECT_EQ(labelOf(row)->GetText(), fmt::format("Row {}", index)) << when;
            EXPECT_TRUE(objects.insert(row.Get()).second) << when << ": row " << index;
            // ShownRows includes both of its ends, and the rows there may be partly or wholly
            // clipped, so only the rows between them must be readable.
            EXPECT_TRUE(Sees(fmt::format("Row {}", index)) || index == first || index == last) << when;
        }
        // The row at last + 1 is left unchecked as a margin of one; two past the last must not be
        // seen.
        EXPECT_FALSE(Sees(fmt::format("Row {}", last + 2))) << when;
    };
    Step();
    expectRowsInSight("at the start");
    EXPECT_TRUE(Sees("Row 0"));

    Drag({270, 700}, {270, 300});
    Wait(2);
    expectRowsInSight("after a drag");
    EXPECT_FALSE(Sees("Row 0"));

    int arrived = 0;
    list->ScrollToRow(80, 0.6f, 0.5f).OnComplete([&] { ++arrived; });
    // The jump lasts 0.6 seconds, so this looks at it halfway, when rows are being rebound on the
    // move; the next wait brings the total to 0.8 and past its end.
    Wait(0.3);
    expectRowsInSight("during the jump");
    Wait(0.5);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(list->Offset(), list->OffsetOfRow(80, 0.5f), 0.01);
    expectRowsInSight("after the jump");
    EXPECT_TRUE(Sees("Row 80"));

    list->ScrollToRow(kRows + 50, 0.2f);
    Wait(0.5);
    EXPECT_NEAR(list->Offset(), list->MaxOffset(), 0.01) << "past the last row it stops at the end";
    EXPECT_TRUE(Sees(fmt::format("Row {}", kRows - 1)));
    expectRowsInSight("at the end");
    // Room below the last row lets the view go that much further, and the rows stay where they were.
    const float end = list->MaxOffset();
    const float tenth = list->OffsetOfRow(10);
    list->trailing = 300;
    list->Reload();
    EXPECT_NEAR(list->MaxOffset(), end + 300, 0.01);
    EXPECT_NEAR(list->OffsetOfRow(10), tenth, 0.01);
    list->trailing = 0;
    list->Reload();

    // The jump to the top would take a full second, and the drag comes after 0.2. Had the jump
    // gone on, the offset would be near 0 after the wait instead of beyond row 20.
    list->ScrollToRow(0, 1);
    Wait(0.2);
    Drag({270, 500}, {270, 700});
    Wait(2);
    EXPECT_GT(list->Offset(), list->OffsetOfRow(20)) << "a drag cuts a jump short";

    // The list is still scrolled beyond row 20 here, far past the end of three rows, so it must
    // come back into range and let go of the surplus rows. Index 3 is the first one without a row.
    list->SetCount(3);
    Step();
    expectRowsInSight("with fewer rows");
    EXPECT_FALSE(list->RowObject(3));
    EXPECT_LE(built, 8) << "rows are used again, not built for each index";
}

TEST_F(InterfaceTest, ATypewriterRevealsEveryLetterThenCallsBackOnce) {
    const auto typewriter = kit::TypedLabel(canvas, 80, 0, 20);
    const Ref<ui::Text> label = typewriter->SceneObject()->Find<ui::Text>();
    int typed = 0;
    const std::string text = "Gift <sprite=coin> \u00e9t\u00e9!";
    // With a delay of 0.25 seconds, the first look at 0.2 still finds nothing, and the second at
    // 0.45 comes 0.2 seconds into the typing, with some letters out but not all.
    typewriter->Type(text, [&] { ++typed; }, 0.25f);
    EXPECT_EQ(label->visibleLetters, 0);
    Wait(0.2);
    EXPECT_EQ(label->visibleLetters, 0) << "nothing shows during the delay";
    Wait(0.25);
    EXPECT_GT(label->visibleLetters, 1);
    EXPECT_LT(label->visibleLetters, label->Length());
    EXPECT_EQ(label->GetText(), text) << "the markup is never cut";
    EXPECT_FALSE(Sees("Gift \u00e9t\u00e9!")) << "a text is read once it shows in full";
    Wait(1);
    EXPECT_EQ(typed, 1);
    EXPECT_GE(label->visibleLetters, label->Length());
    // The sprite adds no text of its own, and the spaces on both sides of it are matched as one.
    EXPECT_TRUE(Sees("Gift \u00e9t\u00e9!"));

    const std::pair<const char*, std::function<void()>> cutShort[] = {
        {"skipped", [&] { typewriter->Skip(); }},
        {"typed over", [&] { typewriter->Type("Again", [&] { typed += 10; }); }},
    };
    for (const auto& [how, cut] : cutShort) {
        typed = 0;
        typewriter->Type("A long line of letters", [&] { ++typed; });
        Wait(0.2);
        cut();
        Wait(3);
        // The typing is over by now in both cases, so this further Skip must not call back again.
        typewriter->Skip();
        EXPECT_EQ(typed, std::string_view(how) == "skipped" ? 1 : 10) << how;
        EXPECT_FALSE(typewriter->IsTyping()) << how;
    }
}

TEST_F(InterfaceTest, AGridWrapsAndTheSafeAreaKeepsClearOfANotch) {
    Screen::SetInsets(40, 0);
    const ui::Node grid = kit::SafeArea(canvas).Child("Grid").Dock(ui::kTop).Size(640, 0).Grid(20);
    for (int i = 0; i < 4; ++i) grid.Child("Cell").Size(200, 100);
    Step();
    // Three cells of 200 with two gaps of 20 fill the 640 exactly, so the fourth wraps, and two
    // rows of 100 with one gap make a height of 220.
    EXPECT_EQ(grid->Size(), Vec2(640, 220));
    // In pixels the grid is 320 wide, centred on a screen of 540: (540 - 320) / 2 = 110, and it
    // starts below the inset of 40. The lone fourth cell is centred in its row at 110 + (320 -
    // 100) / 2 = 220, and 40 + 120 / 2 = 100 down.
    EXPECT_LT(glm::distance(ui::Canvas::ScreenRect(grid->Child(0)).min, Vec2(110, 40)), 0.01f);
    EXPECT_LT(glm::distance(ui::Canvas::ScreenRect(grid->Child(3)).min, Vec2(220, 100)), 0.01f);
}

TEST_F(InterfaceTest, TextWrapsOrShrinksToStayInsideItsRoom) {
    const std::string words = "A rather long sentence that cannot fit";
    const Rect line = kit::Label(canvas, words, 60, 400)->Bounds();
    const Rect paragraph = kit::Paragraph(canvas, words, 60, 400)->Bounds();
    const Rect boxed = kit::Paragraph(canvas, words, 60).Size(400, 100)->Bounds();
    // The single line shrinks its letters until it fits the width, which leaves it lower than 40
    // at a nominal size of 60. The paragraph keeps its size and wraps into several lines, and the
    // boxed one has to shrink as well to fit a height of 100.
    EXPECT_NEAR(line.Size().x, 400, 1);
    EXPECT_LT(line.Size().y, 40);
    EXPECT_LE(paragraph.Size().x, 400);
    EXPECT_GT(paragraph.Size().y, 200);
    EXPECT_LE(boxed.Size().y, 112);
}

TEST_F(InterfaceTest, ATappedTextFieldTakesTypingUntilEnterOrAPressElsewhere) {
    const auto field = kit::TextField(canvas, "NameField", "Your name").At(0, 200);
    CountingButton(canvas, "Go").At(0, -200);
    std::vector<std::string> changes, submits, ends;
    field->onChanged.Add(field, [&](const std::string& text) { changes.push_back(text); });
    field->onSubmit.Add(field, [&](const std::string& text) { submits.push_back(text); });
    field->onEndEdit.Add(field, [&](const std::string& text) { ends.push_back(text); });
    Step();
    EXPECT_TRUE(Sees("Your name"));
    EXPECT_FALSE(ui::FindVisible("Caret"));
    EXPECT_THROW(Type("x"), std::runtime_error) << "nothing has the focus";

    TapName("NameField");
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(Input::WantsTextInput());
    Type("Zo\u00eb");
    PressKey(Keystroke::Kind::Backspace);
    Type("e <b>!</b>");
    EXPECT_EQ(field->GetText(), "Zoe <b>!</b>");
    // A change is raised once for each piece of typed text or backspace, not once for each letter.
    EXPECT_THAT(changes, testing::ElementsAre("Zo\u00eb", "Zo", "Zoe <b>!</b>"));
    EXPECT_FALSE(Sees("Your name"));
    const std::optional<Rect> letters = FindText("Zoe <b>!</b>");
    ASSERT_TRUE(letters) << "typed markup stands as it is written";
    const std::optional<Rect> caret = ui::FindVisible("Caret");
    ASSERT_TRUE(caret);
    EXPECT_NEAR(caret->Center().x, letters->max.x, 8) << "the caret stands just after the last letter";
    Wait(0.6);
    EXPECT_FALSE(ui::FindVisible("Caret")) << "it blinks";

    PressKey(Keystroke::Kind::Enter);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(Input::WantsTextInput());
    EXPECT_THAT(submits, testing::ElementsAre("Zoe <b>!</b>"));
    EXPECT_THAT(ends, testing::ElementsAre("Zoe <b>!</b>"));
    EXPECT_THROW(Type("x"), std::runtime_error);

    // Each way of leaving ends the editing once; a tap on a button still reaches it.
    const std::vector<std::pair<const char*, Action>> leaving = {
        {"a tap on a button", [&] { TapText("Go"); }},
        {"a tap on nothing", [&] { Tap({20, 20}); }},
        {"hiding the field", [&] { field->SetActive(false); }},
    };
    // The field is shown again at the top of each pass, so the case that hides it does not depend
    // on being the last.
    for (const auto& [how, leave] : leaving) {
        field->SetActive(true);
        TapName("NameField");
        ASSERT_TRUE(field->IsFocused()) << how;
        leave();
        Step();
        EXPECT_FALSE(field->IsFocused()) << how;
        EXPECT_FALSE(Input::WantsTextInput()) << how;
    }
    // One end came from Enter and three from the ways of leaving. Only Enter submits, so submits
    // stays at 1, and the one click is the tap on Go.
    EXPECT_EQ(ends.size(), 4u);
    EXPECT_EQ(submits.size(), 1u);
    EXPECT_EQ(clicks, 1);

    // A second field takes the focus from the first.
    field->SetActive(true);
    const auto other = kit::TextField(canvas, "OtherField", "");
    TapName("NameField");
    TapName("OtherField");
    EXPECT_TRUE(other->IsFocused());
    EXPECT_EQ(ends.size(), 5u);
    Type("b");
    EXPECT_EQ(field->GetText(), "Zoe <b>!</b>");
    EXPECT_EQ(other->GetText(), "b");
}

TEST_F(InterfaceTest, ATextFieldKeepsOnlyWholeLettersAndStopsAtItsLength) {
    const auto field = kit::TextField(canvas, "NameField", "");
    field->maxLength = 5;
    // The length of 5 counts letters, not bytes or code points: two Thai letters with their marks,
    // a, b and one Hangul syllable make five, so the c after them is dropped. A \x escape takes in
    // all hex digits that follow, so a case that puts a letter such as b or d right after one
    // would mean another byte.
    const std::tuple<const char*, std::string, int, std::string> cases[] = {
        {"letters of any length", "a\u00e9\u20ac\U0001F68C", 0, "a\u00e9\u20ac\U0001F68C"},
        {"a backspace takes a whole letter", "a\u00e9\u20ac\U0001F68C", 2, "a\u00e9"},
        {"more backspaces than letters", "ab", 5, ""},
        {"cut at the length", "abcd\u00e9\u20ac", 0, "abcd\u00e9"},
        // A Thai consonant with its vowel and tone marks, and a Hangul syllable of three jamo, are a letter each.
        {"a backspace takes a letter with its marks", "ab\u0e01\u0e35\u0e48", 1, "ab"},
        {"marks count with their letter", "\u0e01\u0e35\u0e48\u0e01\u0e35\u0e48ab\u1100\u1161\u11a8c", 0,
         "\u0e01\u0e35\u0e48\u0e01\u0e35\u0e48ab\u1100\u1161\u11a8"},
        {"marks piled past eight code points are dropped", "a\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301b",
         0, "a\u0301\u0301\u0301\u0301\u0301\u0301\u0301b"},
        {"control characters are dropped", "a\tb\nc\x7f\u0085d", 0, "abcd"},
        // A lone lead byte, a surrogate half, an overlong slash and a byte that never begins a letter.
        {"broken sequences are dropped", "a\xC3(\xED\xA0\x80\xC0\xAF\xF5z", 0, "a(z"},
    };
    for (const auto& [what, typed, backspaces, kept] : cases) {
        field->SetText("");
        TapName("NameField");
        Type(typed);
        if (backspaces > 0) PressKey(Keystroke::Kind::Backspace, backspaces);
        EXPECT_EQ(field->GetText(), kept) << what;
        // Enter gives up the focus, so the next case begins with a tap that focuses the field
        // afresh.
        PressKey(Keystroke::Kind::Enter);
    }
    // The control character and the stray byte go without using up any of the length, and the
    // seven letters left are cut to five.
    field->SetText("\x01toolong\xFF");
    EXPECT_EQ(field->GetText(), "toolo") << "text set from outside is held to the same rules";
}

TEST_F(InterfaceTest, TheWindowTakesTypedTextOnlyWhileAFieldHasTheFocus) {
    Display display(Display::Options{.offscreen = true});
    const auto field = kit::TextField(canvas, "NameField", "");
    // Events are delivered by the first poll and acted on by the frame. The second poll comes
    // after the frame so that the window can follow a change of focus by switching SDL's text
    // input on or off.
    const auto send = [&](std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) ASSERT_EQ(SDL_PushEvent(&event), 1);
        ASSERT_TRUE(display.PollEvents());
        Step();
        display.PollEvents();
    };
    const auto text = [](const char* typed) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        // Copying at most one byte less than the buffer holds keeps the zero that the initialiser
        // left in the last place, so the text stays terminated even when it is cut.
        std::strncpy(event.text.text, typed, sizeof event.text.text - 1);
        return event;
    };
    const auto key = [](SDL_Keycode code) { return SDL_Event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}}; };

    send({});
    EXPECT_FALSE(SDL_IsTextInputActive());

    TapName("NameField");
    send({});
    EXPECT_TRUE(SDL_IsTextInputActive()) << "a phone would show its keyboard";
    // All three events arrive in one poll and must keep their order: "hé", less its last letter,
    // then "ey" gives "hey". Taking the text before the keys would give another result.
    send({text("h\u00e9"), key(SDLK_BACKSPACE), text("ey")});
    EXPECT_EQ(field->GetText(), "hey");
    send({key(SDLK_RETURN)});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST(RichTextTest, KnownTagsAreReadAndEverythingElseStands) {
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#FF0000>Hot</color> <b>deal</b>", "Hot deal"},
        {"Buy <sprite=coin><size=150%>5</size><br>now", "Buy 5\nnow"},
        {"1 < 2 <color=nope> <size=0%> <", "1 < 2 <color=nope> <size=0%> <"},
        {"</color></size>×é€", "×é€"},
        {"cut \xE2\x82", "cut ?"},
    };
    // A tag with a value that cannot be used stays as text, while a closing tag with nothing open
    // is dropped. The two bytes of a letter cut short become a single question mark.
    for (const auto& [markup, plain] : cases) EXPECT_EQ(WithoutMarkup(markup), plain);

    const std::vector<TextPiece> pieces = ParseRichText("<color=#00FF00>a</color>b");
    EXPECT_EQ(pieces.at(0).color, Color::Hex(0x00FF00));
    EXPECT_EQ(pieces.at(1).color, std::nullopt);

    // A name that a player chose is drawn as it stands: its tags are letters.
    const std::vector<TextPiece> plain = ParsePlainText("<sprite=coin><br>é");
    // The sprite tag counts 13 letters, the line break 4 and the é 1, which makes 18.
    ASSERT_EQ(plain.size(), 18u);
    EXPECT_EQ(plain.front().letter, U'<');
    EXPECT_EQ(plain.back().letter, U'é');
    EXPECT_TRUE(std::ranges::all_of(plain, [](const TextPiece& piece) { return piece.sprite.empty(); }));
}

TEST_F(InterfaceTest, ADropdownListsItsOptionsOverTheScreenAndRaisesOnlyARealChange) {
    const auto dropdown = kit::DropdownMenu(canvas, "Menu");
    std::vector<std::string> letters;
    for (char letter = 'A'; letter <= 'L'; ++letter) letters.emplace_back(1, letter);
    dropdown->AddOptions(letters);
    std::vector<int> changes;
    dropdown->onValueChanged.Add(dropdown, [&](int value) { changes.push_back(value); });
    Step();
    EXPECT_TRUE(Sees("A"));
    EXPECT_FALSE(dropdown->IsOpen());

    TapName("Menu");
    EXPECT_TRUE(dropdown->IsOpen());
    EXPECT_TRUE(CanTap("C"));
    EXPECT_FALSE(Sees("L")) << "a long list scrolls";
    TapText("C");
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(dropdown->SelectedText(), "C");
    EXPECT_EQ(dropdown->caption->GetText(), "C");

    // The same option again, or a tap beside the list, closes it without a change.
    const std::vector<std::pair<const char*, Action>> closings{
        {"the chosen option", [&] { TapText("C"); }},
        {"beside the list", [&] { Tap({20, 20}); }},
        {"hiding the dropdown", [&] { dropdown->SetActive(false); }},
    };
    for (const auto& [how, close] : closings) {
        dropdown->SetActive(true);
        TapName("Menu");
        ASSERT_TRUE(dropdown->IsOpen()) << how;
        close();
        Step();
        EXPECT_FALSE(dropdown->IsOpen()) << how;
    }
    // Only the first choice of C, index 2, was a change; choosing it again and the two other
    // closings added nothing.
    EXPECT_EQ(changes, std::vector{2});

    dropdown->SetActive(true);
    dropdown->SetValueWithoutNotify(11);
    EXPECT_EQ(dropdown->caption->GetText(), "L");
    // This replaces only the words shown; the value stays at 11.
    dropdown->SetCaption("Several");
    EXPECT_EQ(dropdown->caption->GetText(), "Several");
    // With twelve options, 40 is held to 11, which is already the value, so nothing is raised. The
    // step to 0 is a real change and adds the second entry.
    dropdown->SetValue(40);
    dropdown->SetValue(0);
    EXPECT_EQ(changes, (std::vector{2, 0})) << "a value past the end is the last option";
    TapName("Menu");
    EXPECT_TRUE(Sees("A"));
    // The options are cleared while the list is open, so the rows on show must go as well and the
    // selection must read as empty text.
    dropdown->ClearOptions();
    Step();
    EXPECT_FALSE(Sees("A"));
    EXPECT_EQ(dropdown->SelectedText(), "");
}

}  // namespace
}  // namespace game
