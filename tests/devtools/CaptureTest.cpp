/*
 * Plays the developer-build capture tools as a user would, with taps, drags and keystrokes on a
 * running board, and compares three things that have to agree: the scene, the controls on the
 * panel and the stored preferences. The gate is a config value that each test sets before the
 * board starts, and stored switches are likewise put in place before the start. The fixture finds
 * sliders, fields and painted meshes by name or type in the current scene, so its lookups still
 * work after a restart. Short waits stand between an action and its check, because fades, marches
 * and repainting take some time.
 */
#include "board/gameplay/Level.h"
#include "board/input/PlayerInputDetector.h"
#include "board/passengers/Passenger.h"
#include "core/registry/ServiceLocator.h"
#include "devtools/capture/CustomizationManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Elements.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "play/BoardTest.h"

namespace game {
namespace {

// The ends of the field-of-view row, which turn a drag fraction into an expected value: 0.8 gives
// 5 + 0.8 * 85 = 73. Typed numbers outside the two ends are held to them.
constexpr float kFovMinimum = 5;
constexpr float kFovMaximum = 90;

/// The capture tools of a developer build, reached through the camera button.
class CaptureTest : public BoardTest {
protected:
    void OpenGate() { Config(R"({"ENABLE_DEV_TOOLS": true})"); }

    // Asks the service at each call instead of keeping a reference, so the result is the present
    // camera even after Restart.
    static Ref<Camera> BoardCamera() { return Service<PlayerInputDetector>()->gameplayCamera; }
    // Finds switched-off objects as well: the hand image is looked up this way and then asked
    // whether it is active. Callers use the result without a null check, so the name has to exist
    // in the scene.
    static Ref<Object> Named(std::string_view name) { return FindNamed(Scene::Current().Root(), name); }
    // Takes the bare row name and adds the ending, so "CamFOV" finds "CamFOVSlider". FieldOf below
    // wants the whole name, such as "CamFOVField".
    static Ref<ui::Slider> SliderOf(std::string_view row) {
        return Named(fmt::format("{}Slider", row))->Find<ui::Slider>();
    }
    static Ref<ui::TextField> FieldOf(std::string_view name) { return Named(name)->Find<ui::TextField>(); }

    void OpenPanel() { TapButton("CaptureButton"); }

    /// Presses the slider of that row in its middle and drags it to that fraction of its length.
    void DragSlider(std::string_view row, float fraction) {
        // A failed ASSERT leaves this helper only; the calling test runs on with the slider where
        // it was.
        const std::optional<Rect> rect = ui::FindVisible(fmt::format("{}Slider", row));
        ASSERT_TRUE(rect) << Screen();
        const float y = rect->Center().y;
        // The end of the drag sets the value, not the distance moved or the old position. On a
        // slider from x = 100 to x = 300, a fraction of 0.8 presses at 200 and lets go at 260.
        Drag({Lerp(rect->min.x, rect->max.x, 0.5f), y}, {Lerp(rect->min.x, rect->max.x, fraction), y});
        // The panel fades back in.
        Wait(0.3);
    }

    /// Taps the field, takes out what it holds unless told to add to it, and types the text a letter at a time.
    void TypeInto(std::string_view field, std::string_view text, bool add = false) {
        TapName(field);
        Step();
        // One Backspace goes out for each unit of the string's size, which matches the plain ASCII
        // texts used in these tests. An empty field gets no key press.
        const int letters = int(FieldOf(field)->GetText().size());
        if (letters > 0 && !add) PressKey(Keystroke::Kind::Backspace, letters);
        // Separate calls make the field pass through every partial text, so "12.5" is also seen as
        // "1", "12" and "12.". The view points at the loop's own copy of the letter and is good
        // for that one call.
        for (const char letter : text) Type(std::string_view(&letter, 1));
    }

    /// The meshes that the green screen paints, with the looks they have now.
    static std::vector<std::pair<Ref<MeshRenderer>, std::pair<MeshPtr, Color>>> PaintedLooks() {
        // The mesh pointer and colour are copied while the renderer is held by reference, so a
        // later comparison sets the live renderer against the looks it had at this moment.
        std::vector<std::pair<Ref<MeshRenderer>, std::pair<MeshPtr, Color>>> looks;
        for (const Ref<GreenScreenTarget>& target : Scene::Current().Root().FindAll<GreenScreenTarget>()) {
            for (const Ref<MeshRenderer>& renderer : target->SceneObject()->FindAll<MeshRenderer>()) {
                // IsGreen reads the vertices through the mesh pointer, so a renderer without a
                // mesh must not get into the list.
                if (renderer->mesh) looks.push_back({renderer, {renderer->mesh, renderer->color}});
            }
        }
        return looks;
    }

    static bool IsGreen(const MeshRenderer& renderer) {
        // All three parts count: white, fully tinted vertices, the exact key colour and full glow.
        // A mesh with no vertices passes the first part, as all_of is true for an empty range.
        const bool whiteVertices = std::ranges::all_of(renderer.mesh->vertices, [](const Vertex& vertex) {
            return vertex.tint == 1 && vertex.color.r == 1 && vertex.color.g == 1 && vertex.color.b == 1;
        });
        return whiteVertices && renderer.color == Color::Hex(0x00B140) && renderer.glow == 1;
    }
};

// A preset lives in two places: its name in the comma-separated list under "CC_KEYS" and its
// values as JSON under "CC_" plus the name. The checks hold both in step through saving, refusing,
// overwriting and a restart.
TEST_F(CaptureTest, PresetsAreKeptByNameAndTheNamesTheListNeedsAreRefused) {
    OpenGate();
    Play({{"RG"}, "R G"});
    OpenPanel();

    DragSlider("CamFOV", 0.8f);
    const float firstFov = BoardCamera()->fieldOfView;
    EXPECT_NEAR(firstFov, Lerp(kFovMinimum, kFovMaximum, 0.8f), 1) << "the camera takes the slider's value";
    TypeInto("PresetNameField", "a");
    TapButton("SavePresetButton");

    // Only the height changes between the two saves, so "b" stores the same field of view as "a"
    // does at this point. The check after the restart relies on that.
    DragSlider("CamPosY", 0.3f);
    const float secondY = BoardCamera()->Position().y;
    TypeInto("PresetNameField", "b");
    TapButton("SavePresetButton");

    EXPECT_EQ(Get("CC_KEYS"), "a,b");
    const Json a = Json::Parse(Get("CC_a").AsString());
    EXPECT_NEAR(a["cameraFov"].AsFloat(), firstFov, 1e-3);
    EXPECT_NEAR(a["cameraPosition"]["y"].AsFloat(), 56.9f, 1e-3) << "saved before the second move";
    EXPECT_NEAR(a["cameraRotation"]["x"].AsFloat(), 60, 1e-3);
    EXPECT_NEAR(FromJson<CameraPreset>(Get("CC_b").AsString()).cameraPosition.y, secondY, 1e-3);

    // "KEYS" would overwrite the list of names, and "," would split one name into two with no preset.
    for (const std::string_view name : {"DEFAULT", "default", "-", "KEYS", "keys", "x,y"}) {
        SCOPED_TRACE(name);
        // Reserved words are refused in small letters too. Each pass first clears the name that
        // the pass before left in the field.
        TypeInto("PresetNameField", name);
        TapName("SavePresetButton");
        Step();
        EXPECT_EQ(Get("CC_KEYS"), "a,b");
        // "CC_" plus "KEYS" is the list itself, which rightly holds "a,b", so the check for no
        // entry has to skip that name.
        if (name != "KEYS") EXPECT_TRUE(Get(fmt::format("CC_{}", name)).IsNull());
        EXPECT_FALSE(Named("SavePresetButton")->Find<ui::Button>()->IsInteractable());
    }

    // The same name again overwrites its preset in its place.
    DragSlider("CamFOV", 0.2f);
    // The list must stay "a,b": neither a second "a" nor a move to the end. The stored field of
    // view is compared with the camera after the new drag, which shows that the old values were
    // replaced.
    TypeInto("PresetNameField", "a");
    TapButton("SavePresetButton");
    EXPECT_EQ(Get("CC_KEYS"), "a,b");
    EXPECT_NEAR(FromJson<CameraPreset>(Get("CC_a").AsString()).cameraFov, BoardCamera()->fieldOfView, 1e-3);

    // After a restart the list offers the stored names; picking one fills the controls and locks the camera, which
    // takes the values at the next change of a control.
    Restart();
    Settle();
    // Clears the lock first, so that finding it set further down can only come from picking the
    // preset.
    CustomizationManager::SetIsCustomCameraActive(false);
    OpenPanel();
    const float fovBefore = BoardCamera()->fieldOfView;
    TapButton("PresetList");
    for (const std::string_view option : {"Default", "-", "a", "b"}) EXPECT_TRUE(Sees(option)) << option;
    TapText("b");
    EXPECT_EQ(FieldOf("PresetNameField")->GetText(), "b");
    EXPECT_NEAR(SliderOf("CamPosY")->Value(), secondY, 1e-3);
    // "b" still has the first field of view, although "a" was saved again with another one since.
    // The controls therefore show the values of the picked preset and not the latest ones.
    EXPECT_NEAR(SliderOf("CamFOV")->Value(), firstFov, 1e-3);
    EXPECT_TRUE(CustomizationManager::IsCustomCameraActive());
    // Picking a preset fills the controls but leaves the camera alone.
    EXPECT_EQ(BoardCamera()->fieldOfView, fovBefore);
}

TEST_F(CaptureTest, EachOfTheSevenControlsMovesItsOwnValueOfTheCamera) {
    OpenGate();
    Play({{"RG"}, "R G"});
    OpenPanel();
    const auto camera = BoardCamera();
    const auto value = [](std::string_view row) { return SliderOf(row)->Value(); };
    // The range is written out here instead of being read from the slider, so a changed limit in
    // the panel fails the test. CamPosX at 0.3 should give -40 + 0.3 * 200 = 20, give or take 2%
    // of the range, which is 4.
    struct Control {
        std::string_view row;
        float minimum;
        float maximum;
        float fraction;
    };
    for (const auto& [row, minimum, maximum, fraction] :
         {Control{"CamPosX", -40, 160, 0.3f}, Control{"CamPosY", 0, 120, 0.8f}, Control{"CamPosZ", -120, 40, 0.2f},
          Control{"CamRotX", 0, 360, 0.15f}, Control{"CamRotY", 0, 360, 0.9f}, Control{"CamRotZ", 0, 360, 0.05f},
          Control{"CamFOV", kFovMinimum, kFovMaximum, 0.7f}}) {
        SCOPED_TRACE(row);
        // Taken before the drag and compared exactly after it, so a control that also shifts
        // another row is caught.
        std::map<std::string_view, float> others;
        for (const std::string_view other :
             {"CamPosX", "CamPosY", "CamPosZ", "CamRotX", "CamRotY", "CamRotZ", "CamFOV"}) {
            if (other != row) others[other] = value(other);
        }
        DragSlider(row, fraction);
        EXPECT_NEAR(value(row), Lerp(minimum, maximum, fraction), (maximum - minimum) * 0.02f);
        // The field shows the number in "{:g}" form, with up to six significant digits and no
        // trailing zeros: 20 appears as "20" and not as "20.0".
        EXPECT_EQ(FieldOf(fmt::format("{}Field", row))->GetText(), fmt::format("{:g}", value(row)));
        for (const auto& [other, before] : others) EXPECT_EQ(value(other), before) << other;

        // The camera stands as the seven controls say.
        EXPECT_LT(glm::distance(camera->Position(), Vec3(value("CamPosX"), value("CamPosY"), value("CamPosZ"))), 1e-3);
        const Quat rotation = Euler({value("CamRotX"), value("CamRotY"), value("CamRotZ")});
        // A quaternion and its negative are the same rotation, so the absolute dot product is 1
        // when the two agree. Comparing angles would fail where different angles describe one
        // pose.
        EXPECT_NEAR(std::abs(glm::dot(camera->SceneObject()->Rotation(), rotation)), 1, 1e-4);
        EXPECT_NEAR(camera->fieldOfView, value("CamFOV"), 1e-3);
    }
    EXPECT_TRUE(CustomizationManager::IsCustomCameraActive());

    // "-" keeps what the controls show and the lock; "Default" gives the level's own camera to the controls.
    const float fov = value("CamFOV");
    TapButton("PresetList");
    TapText("Default");
    EXPECT_FALSE(CustomizationManager::IsCustomCameraActive());
    EXPECT_NE(value("CamFOV"), fov);
    // Repeats the fraction of the last row in the loop, so the value returns to within 2% of the
    // range (1.7) of the one remembered before "Default" was picked.
    DragSlider("CamFOV", 0.7f);
    TapButton("PresetList");
    TapText("-");
    EXPECT_TRUE(CustomizationManager::IsCustomCameraActive());
    EXPECT_NEAR(value("CamFOV"), fov, (kFovMaximum - kFovMinimum) * 0.02f);
}

TEST_F(CaptureTest, TheBoardsSwitchesAndAdsOffTakeEffectThroughTheirButtons) {
    OpenGate();
    // The blue passenger boards no bus; the red one has a free cell in front of it.
    Play({{"BG", "..", ".R"}, "R G"});
    OpenPanel();
    TapButton("SwitchesTab");
    // Two taps per switch check both directions and leave each preference at 0, so that the next
    // part starts with everything off.
    for (const auto& [name, key] :
         {std::pair{"BypassSwitch", "BYPASS_WAITING_SLOT"}, std::pair{"QueueMarchSwitch", "PASSENGER_QUEUE_MARCH"},
          std::pair{"CloningSwitch", "PASSENGER_CLONING"}}) {
        SCOPED_TRACE(name);
        TapName(name);
        Step();
        EXPECT_EQ(Get(key), 1);
        TapName(name);
        Step();
        EXPECT_EQ(Get(key), 0);
    }
    TapName("BypassSwitch");
    TapName("QueueMarchSwitch");
    TapButton("CaptureCloseButton");
    Wait(0.5);
    EXPECT_EQ(Grid(), "BG .. .r") << "the march waits for the next level";
    // The bypass works on the level in play, while the march needs a new one. Without the bypass
    // this passenger would take a waiting place and the bench would read "B....".
    Send({{0, 0}});
    EXPECT_EQ(Bench(), ".....") << "the blue passenger went round the waiting places";

    // No preference is set by hand before this second start, so the march seen below comes from
    // the stored switch.
    ShutDown();
    Play({{"BG", "..", ".R"}, "R G"});
    Wait(0.5);
    EXPECT_EQ(Grid(), "BG .r ..");

    // Cloning takes the next tap.
    OpenPanel();
    TapButton("SwitchesTab");
    TapName("CloningSwitch");
    TapButton("CaptureCloseButton");
    Send({{1, 1}});
    // The red stands in the middle row with the green above it, which leaves the cell to its left
    // and the one below. The clones fill those two.
    EXPECT_EQ(Grid(), "BG rr .r") << "a clone on each free cell beside it";
    EXPECT_EQ(Bench(), ".....");

    // Ads go for the run.
    ASSERT_TRUE(Sees("Placeholder banner"));
    OpenPanel();
    TapButton("SwitchesTab");
    TapButton("AdsOffButton");
    WaitForText("Thank you!");
    EXPECT_FALSE(Sees("Placeholder banner"));
}

TEST_F(CaptureTest, AMovedCameraOutlastsTheLevelsUntilDefaultIsChosen) {
    OpenGate();
    OpenHome(5);
    OpenPanel();
    DragSlider("CamFOV", 0.6f);
    const float custom = BoardCamera()->fieldOfView;
    const float levelFov = TestLevel({"RR"}, "R2").cameraPreset.cameraFov;
    // The two angles must lie well apart, or the checks below could not tell the custom camera
    // from the level's own.
    ASSERT_GT(std::abs(custom - levelFov), 5);
    TapButton("CaptureCloseButton");

    for (int level = 0; level < 2; ++level) {
        WinOnHomeRoad();
        EXPECT_NEAR(BoardCamera()->fieldOfView, custom, 1e-3) << "level " << level;
    }

    OpenPanel();
    TapButton("PresetList");
    TapText("Default");
    // "Default" acts in two steps: the flag and the controls change at once, while the camera
    // keeps the custom value until another level starts.
    EXPECT_FALSE(CustomizationManager::IsCustomCameraActive());
    EXPECT_NEAR(SliderOf("CamFOV")->Value(), levelFov, 1e-3) << "the controls show the level's own camera";
    EXPECT_NEAR(BoardCamera()->fieldOfView, custom, 1e-3) << "which the camera takes at the next level";
    TapButton("CaptureCloseButton");

    WinOnHomeRoad();
    // Compared with the level now in play, not with levelFov, because the camera follows the
    // config of whichever level has started.
    EXPECT_NEAR(BoardCamera()->fieldOfView, Gameplay()->level->CurrentLevelConfig().cameraPreset.cameraFov, 1e-3);

    // A camera change while "Default" is chosen shows "-" in the list.
    OpenPanel();
    DragSlider("CamFOV", 0.3f);
    EXPECT_TRUE(Sees("-")) << Screen();
}

TEST_F(CaptureTest, ATypedNumberMovesTheCameraWithinItsRangeAndStaysAsTyped) {
    OpenGate();
    Play({{"RG"}, "R G"});
    OpenPanel();
    // The camera's value and the slider's are kept apart, as rows that move nothing must leave
    // each one exactly where it was.
    const float levelFov = BoardCamera()->fieldOfView;
    const float shownFov = SliderOf("CamFOV")->Value();
    ASSERT_EQ(FieldOf("CamFOVField")->GetText(), fmt::format("{:g}", shownFov));

    // Each keystroke is read as it is typed, and each row follows the last.
    struct Typing {
        std::string_view typed;
        bool add;
        std::string_view shown;
        float fov;
        bool moved;
    };
    // The order of the rows matters. ".0004" is added to the "20" already shown and is too small a
    // change to count as a move; "x" then makes that same text unreadable as a number. "500" and
    // "-3" are held to 90 and 5, yet the field keeps what was typed. Once a row has moved the
    // camera, the lock stays on for the rest.
    for (const auto& [typed, add, shown, fov, moved] :
         {Typing{".0004", true, "20.0004", levelFov, false}, Typing{"x", true, "20.0004x", levelFov, false},
          Typing{"500", false, "500", kFovMaximum, true}, Typing{"-3", false, "-3", kFovMinimum, true},
          Typing{"12.5", false, "12.5", 12.5f, true}}) {
        SCOPED_TRACE(shown);
        TypeInto("CamFOVField", typed, add);
        EXPECT_EQ(FieldOf("CamFOVField")->GetText(), shown) << "the text being typed is left alone";
        EXPECT_NEAR(BoardCamera()->fieldOfView, fov, 1e-3);
        EXPECT_NEAR(SliderOf("CamFOV")->Value(), moved ? fov : shownFov, 1e-3);
        EXPECT_EQ(CustomizationManager::IsCustomCameraActive(), moved);
    }

    // Moving the slider writes the number.
    DragSlider("CamFOV", 1);
    EXPECT_EQ(FieldOf("CamFOVField")->GetText(), "90");

    // While a slider is held the panel fades away from around it, and comes back when it is let go.
    const auto alphaOf = [](std::string_view name) {
        for (const ui::Element& element : ui::CollectElements()) {
            if (element.object->Name() == name) return element.alpha;
        }
        return -1.0f;
    };
    const Vec2 handle = ui::FindVisible("CamPosXSlider")->Center();
    // Press and release are sent separately because the fade has to be looked at while the slider
    // is still held.
    Input::Press(handle);
    Wait(0.3);
    EXPECT_EQ(alphaOf("CamPosX"), 1);
    EXPECT_EQ(alphaOf("CamPosY"), 0);
    Input::Release(handle);
    Wait(0.3);
    EXPECT_EQ(alphaOf("CamPosY"), 1);
}

TEST_F(CaptureTest, TheSwitchesHideTheInterfaceShowTheHandAndPaintTheGreenScreen) {
    OpenGate();
    Play({{"RGB", "GBR"}, "R G B"});
    OpenPanel();
    TapButton("SwitchesTab");

    TapName("HideUISwitch");
    Wait(0.2);
    EXPECT_EQ(Get("HIDE_UI"), 1);
    EXPECT_FALSE(CanTap("GameplaySettingsButton"));
    EXPECT_TRUE(CanTap("CaptureCloseButton")) << "the panel itself stays";
    TapCell(0, 0);
    Settle();
    // One red has boarded its bus, so taps still reach the board while the interface is hidden.
    EXPECT_EQ(Buses(), "R1/3 G0/3 B0/3") << "the board still plays";
    TapName("HideUISwitch");
    Wait(0.2);
    EXPECT_TRUE(CanTap("GameplaySettingsButton"));

    TapName("HandSwitch");
    Wait(0.2);
    const Ref<Object> hand = Named("HandImage");
    ASSERT_TRUE(hand->IsActive());
    const Vec2 pointer{120, 260};
    Input::Move(pointer);
    Step();
    // The pointer is in screen units and the hand in canvas units, so the pointer is converted
    // before the two are compared.
    EXPECT_LT(glm::distance(Vec2(hand->Position()), Vec2(ui::Canvas::FromScreen(pointer))), 1e-3);
    EXPECT_EQ(hand->Find<ui::Image>()->sprite, "finger");
    Input::Press(pointer);
    // Looks while the press is still held; the longer wait after the release gives the hand time
    // to return to full size.
    Wait(0.07);
    EXPECT_EQ(hand->Find<ui::Image>()->sprite, "finger_tap");
    EXPECT_LT(hand->LocalScale().x, 1) << "a press squeezes it";
    Input::Release(pointer);
    Wait(0.5);
    EXPECT_EQ(hand->Find<ui::Image>()->sprite, "finger");
    EXPECT_NEAR(hand->LocalScale().x, 1, 1e-3);

    // Has to be taken before the switch is tapped, as these are the looks expected back at the
    // end. An empty list would let both loops below pass without checking anything.
    const auto before = PaintedLooks();
    ASSERT_FALSE(before.empty());
    TapName("GreenScreenSwitch");
    Wait(0.2);
    TapButton("CaptureCloseButton");
    Shot(folder / "green.png");
    for (const auto& [renderer, looks] : before) EXPECT_TRUE(IsGreen(*renderer)) << renderer->SceneObject()->Name();

    // A second coat keeps the looks remembered the first time, and switching off gives those back.
    Service<CustomizationManager>()->UpdateGreenScreen(false);
    Wait(0.2);
    OpenPanel();
    TapName("GreenScreenSwitch");
    Wait(0.2);
    for (const auto& [renderer, looks] : before) {
        // Compares pointers, so the renderer must get back the very same mesh and not an equal
        // copy.
        EXPECT_EQ(renderer->mesh, looks.first);
        EXPECT_EQ(renderer->color, looks.second);
    }
    TapName("HandSwitch");
    Wait(0.2);
    EXPECT_FALSE(hand->IsActive());
}

TEST_F(CaptureTest, WithTheGateClosedNoneOfTheToolsShowsAndTheSwitchesDoNothing) {
    // Both passes store the same switches and play the same level, so any difference in the
    // results comes from the gate alone.
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "closed");
        for (const std::string_view key :
             {"HIDE_UI", "HAND_ENABLED", "GREEN_SCREEN", "BYPASS_WAITING_SLOT", "PASSENGER_QUEUE_MARCH"}) {
            options.preferences[std::string(key)] = 1;
        }
        Config(fmt::format(R"({{"ENABLE_DEV_TOOLS": {}}})", open));
        // The blue passenger boards no bus; the red one has a free cell in front of it.
        Play({{"BG", "..", ".R"}, "R G"});
        Wait(1.5);

        EXPECT_EQ(bool(ui::FindVisible("CaptureButton")), open);
        EXPECT_EQ(CanTap("GameplaySettingsButton"), !open);
        EXPECT_EQ(Named("HandImage")->IsActive(), open);
        const auto looks = PaintedLooks();
        // In the closed pass the false result also shows that there are meshes to paint, since
        // all_of would be true for an empty list.
        EXPECT_EQ(std::ranges::all_of(looks, [](const auto& look) { return IsGreen(*look.first); }), open);
        EXPECT_EQ(Grid(), open ? "BG .r .." : "BG .. .r") << "the queue march";

        Send({{0, 0}});
        EXPECT_EQ(Bench(), open ? "....." : "B....") << "the way around the waiting places";
        // With the gate closed the red has not marched, and the blue's empty cell opens its way
        // out. The expected text shows that as a capital R; a small letter stands for a passenger
        // who is shut in.
        EXPECT_EQ(Grid(), open ? "BG .r .." : ".G .. .R");
        ShutDown();
    }

    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "closed");
        Config(fmt::format(R"({{"ENABLE_DEV_TOOLS": {}, "DISABLE_ADS": true}})", open));
        // The loop above left this preference at 1; it is reset so that the hidden interface plays
        // no part in looking for the message.
        options.preferences["HIDE_UI"] = 0;
        Boot();
        Wait(2);
        EXPECT_EQ(Sees("Thank you!"), open) << "no ads for the run";
        ShutDown();
    }
}

TEST_F(CaptureTest, TheQueueMarchClosesEachColumnUpTowardsTheExits) {
    OpenGate();
    options.preferences["PASSENGER_QUEUE_MARCH"] = 1;
    struct Case {
        std::vector<std::string> rows;
        std::string_view marched;
    };
    // Each column closes up by itself and keeps its order. In the last case the left column R, G,
    // gap, B becomes R, G, B, gap, and the right one gap, B, gap, G becomes B, G, gap, gap. A wall
    // "#" stops the march, so the G behind it stays, and the wall itself prints as a dot.
    for (const auto& [rows, marched] :
         {Case{{"R", ".", "G", "B"}, "R g b ."}, Case{{".", "R"}, "R ."}, Case{{"R", "#", "G"}, "R . g"},
          Case{{"R.", "GB", "..", "BG"}, "RB gg b. .."}}) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(rows, " ")));
        Play({rows, "R G B"});
        Wait(0.5);
        EXPECT_EQ(Grid(), marched);
        ShutDown();
    }

    // Every move marches the lanes again.
    Play({{"R", "G", ".", "B"}, "R G B"});
    EXPECT_EQ(Grid(), "R g b .");
    Send({{0, 0}});
    Wait(0.5);
    // The red has left from the front, so the other two each move up one cell and the green now
    // has its way out.
    EXPECT_EQ(Grid(), "G b . .");
}

// The red has marched onto the cell that the green left; the undo brings the green back to the end of its line instead
// of onto the red.
TEST_F(CaptureTest, AnUndoAfterTheQueueMarchPutsNobodyOnATakenCell) {
    OpenGate();
    options.preferences["PASSENGER_QUEUE_MARCH"] = 1;
    levelNumber = 16;
    Play({{"G", "R", "B"}, "R G B"});
    Wait(0.5);
    Send({{0, 0}});
    Wait(0.5);
    // The undo is worth testing only if the red already stands on the green's old cell, so the
    // test stops here when it does not.
    ASSERT_EQ(Grid(), "R b .");
    TapButton("UndoBoosterButton");
    Settle();
    Wait(0.5);
    EXPECT_EQ(Grid(), "R b g");
    // The green is back on the board and must not also remain on a waiting place.
    EXPECT_EQ(Bench(), ".....");
}

TEST_F(CaptureTest, CloningFillsTheFreeCellsAroundATappedPassenger) {
    OpenGate();
    struct Case {
        std::vector<std::string> rows;
        std::string_view cloned;
    };
    // Only the four direct neighbours are filled, never the corners. In the second case the wall
    // above and the green below leave just the two sides.
    for (const auto& [rows, cloned] :
         {Case{{"...", ".R.", "..."}, ".R. RrR .r."}, Case{{".#.", ".R.", ".G."}, "... RrR .g."}}) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(rows, " ")));
        // Stored again for every case, ahead of Play, so that each board starts with cloning on.
        options.preferences["PASSENGER_CLONING"] = 1;
        Play({rows, "R G"});
        const int passengers = int(Gameplay()->level->Characters().size());
        Send({{1, 1}});
        EXPECT_EQ(Grid(), cloned);
        EXPECT_EQ(Bench(), ".....") << "the tap sent nobody";
        const int clones = int(Gameplay()->level->Characters().size()) - passengers;
        // Counts the reds in the expected text less the tapped one: ".R. RrR .r." has five, so
        // four clones, and "... RrR .g." has three, so two. This catches passengers that exist in
        // the level but do not show in the grid.
        EXPECT_EQ(clones, int(std::ranges::count(cloned, 'R') + std::ranges::count(cloned, 'r')) - 1);
        for (const Ref<Passenger>& passenger : Gameplay()->level->Characters()) {
            EXPECT_EQ(passenger->SceneObject()->LocalScale(), Vec3(1));
        }
        ShutDown();
    }

    // With the gate closed the tap sends the passenger as ever.
    Config(R"({"ENABLE_DEV_TOOLS": false})");
    // The preference is still on, so the closed gate alone makes this an ordinary tap that puts
    // the red on its bus.
    options.preferences["PASSENGER_CLONING"] = 1;
    Play({{"...", ".R.", "..."}, "R G"});
    Send({{1, 1}});
    EXPECT_EQ(Grid(), "... ... ...");
    EXPECT_EQ(Buses(), "R1/3 G0/3");
}

}  // namespace
}  // namespace game
