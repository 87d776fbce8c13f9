#include "art/Kit.h"
#include "art/Models.h"
#include "play/PlayTest.h"

namespace game {
namespace {

constexpr Color kGrass = Color::Hex(0x8FD867);
constexpr Color kBall = Color::Hex(0xFF2020);
constexpr Color kPit = Color::Hex(0x2040C0);

class RenderTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        display.emplace(Display::Options{.offscreen = true});
        camera = Object::Create("Camera")->Add<Camera>();
        camera->SetPosition({0, 16, -10});
        camera->SceneObject()->SetRotation(LookRotation({0, -16, 10}));
        art::Piece({}, "Ground", art::MeshBuilder().Plate(Vec3(0), Vec2(60)).Build(), {kGrass, Surface::Ground});
    }

    FrameStats Render() {
        const FrameStats stats = display->Draw();
        pixels = display->ReadPixels();
        return stats;
    }
    Color At(Vec2 pixel) const { return pixels.at(size_t(pixel.y) * size_t(Screen::Size().x) + size_t(pixel.x)); }
    Color AtPoint(Vec3 point) const { return At(camera->WorldToScreen(point)); }
    static float Difference(Color a, Color b) { return glm::distance(Vec3(a.r, a.g, a.b), Vec3(b.r, b.g, b.b)); }

    int CountIn(const Rect& rect, const std::function<bool(Color)>& matches) const {
        int count = 0;
        for (float y = rect.min.y; y < rect.max.y; ++y) {
            for (float x = rect.min.x; x < rect.max.x; ++x) count += matches(At({x, y}));
        }
        return count;
    }

    std::optional<Display> display;
    Ref<Camera> camera;
    std::vector<Color> pixels;
};

TEST_F(RenderTest, MeshesAreLitInstancedAndSmoothAndHolesShowWhatIsBeneath) {
    const MeshPtr ball = art::MeshBuilder().Sphere(Vec3(0), 1, 24).Build();
    art::Piece({}, "Ball", ball, {kBall}, {-2, 1, 0});
    art::Piece({}, "Ball", ball, {kit::kGold}, {2, 1, 0});
    art::Piece({}, "FarAway", ball, {}, {500, 1, 0});
    art::Piece({}, "Hole", art::MeshBuilder().Plate({0, 0.01f, -4}, Vec2(2)).Build(), {.surface = Surface::Hole});
    art::Piece({}, "Pit", art::MeshBuilder().Plate({0, -0.5f, -4}, Vec2(5)).Build(), {kPit});
    art::BlobShadow({}, Vec2(2), {0, 0.03f, 4});
    // A phone's screen has pixels too small to show stairs; a window's are smoothed in one more pass.
    for (const auto& [size, smoothed] : {std::pair{Vec2Int(540, 960), true}, {Vec2Int(1080, 1920), false}}) {
        SCOPED_TRACE(fmt::format("{} × {}", size.x, size.y));
        Screen::SetSize(size);
        EXPECT_EQ(Render().drawCalls, smoothed ? 6 : 5);

        EXPECT_LT(Difference(AtPoint({0, 0, 0}), kGrass), 0.02f);
        EXPECT_LT(Difference(AtPoint({0, 0, -4}), kPit), 0.02f);
        EXPECT_LT(Difference(AtPoint({2, 0, -4}), kGrass), 0.02f);
        EXPECT_LT(AtPoint({0, 0, 4}).g, kGrass.g - 0.1f);
        EXPECT_LT(Difference(AtPoint({-2, 2, 0}), kBall), 0.1f);
        EXPECT_LT(AtPoint({-1.1f, 0.9f, -0.1f}).r, 0.8f) << "the side away from the sun";
        if (!smoothed) continue;
        const Vec2 middle = camera->WorldToScreen({-2, 1, 0});
        const auto isBlend = [](Color color) { return color.g > 0.4f && color.g < 0.7f && color.b < 0.35f; };
        EXPECT_GT(CountIn(Rect{middle, middle}.Grown(90), isBlend), 50) << "the ball's edge";
    }
}

// A large world is handed over by two threads, each for a band of rows, once the second has built its programs: the
// picture is the same, pixel for pixel, as the one that a thread draws alone. Balls lie across the rows where the
// bands meet, and some shine; the frames before were of another view, which no row keeps.
TEST_F(RenderTest, ALargeWorldHandedOverByTwoThreadsLooksAsIfDrawnByOne) {
    Screen::SetSize({540, 960});
    const MeshPtr ball = art::MeshBuilder().Sphere(Vec3(0), 0.7f, 24).Build();
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 6; ++column) {
            const Material material{.color = (row + column) % 2 ? kBall : kit::kGold, .gloss = float(column % 3) / 2};
            art::Piece({}, "Ball", ball, material, {float(column) * 1.6f - 4, 0.7f, float(row) * 1.2f - 8});
        }
    }
    const Vec3 eye = camera->Position();
    camera->SetPosition(eye + Vec3(1, 2, 0));
    FrameStats shared = Render();
    ASSERT_GT(shared.triangles, 30000);
    EXPECT_EQ(shared.worldThreads, 1) << "the second thread is still building its programs";
    for (int frame = 0; frame < 600 && shared.worldThreads < 2; ++frame) {
        display->Present();
        shared = Render();
    }
    ASSERT_EQ(shared.worldThreads, 2);
    camera->SetPosition(eye);
    display->Present();
    shared = Render();
    ASSERT_EQ(shared.worldThreads, 2);
    const std::vector<Color> byTwo = pixels;

    display.emplace(Display::Options{.offscreen = true});
    const FrameStats alone = Render();
    EXPECT_EQ(alone.worldThreads, 1);
    EXPECT_EQ(alone.drawCalls, shared.drawCalls);
    EXPECT_EQ(alone.triangles, shared.triangles);
    EXPECT_TRUE(pixels == byTwo);
}

TEST_F(RenderTest, APopupDimsTheWorldAndShowsItsCardIconAndOutlinedText) {
    const kit::PopupParts popup = kit::Popup(kit::Canvas("Popups", kit::kPopupLayer), "Popup", "Out of space!");
    const ui::Node icon = kit::Icon(popup.body, "heart", 320);
    kit::Paragraph(popup.body, "Keep playing with <color=red>additional</color> tiles!");
    const ui::Node button = kit::Button(popup.footer, "Continue <sprite=coin> 600", kit::Green);
    popup.root->SetActive(true);
    Wait(1);
    // Big icons behind it fill the interface's atlas, which then grows and keeps what it held.
    const ui::Node behind = kit::Canvas("Behind", kit::kHomeLayer).Hidden();
    for (const char* name : {"trophy", "bus", "gift", "chest_1"}) kit::Icon(behind, name, 800);
    for (const bool grown : {false, true}) {
        SCOPED_TRACE(grown ? "after the atlas grew" : "at first");
        if (grown) {
            behind->SetActive(true);
            Render();
            behind->SetActive(false);
        }
        EXPECT_LE(Render().drawCalls, 3) << "the ground, its smoothing and the interface";

        const Rect card = ui::Canvas::ScreenRect(popup.body);
        const Color heart = At(ui::Canvas::ScreenRect(icon).Center());
        const Color face = At(ui::Canvas::ScreenRect(button).Center() + Vec2(0, 25));
        EXPECT_LT(Difference(At({10, 10}), Lerp(kGrass, kit::kScrim, kit::kScrim.a)), 0.02f);
        EXPECT_LT(Difference(At(card.min + 30.0f), kit::kCream), 0.02f);
        EXPECT_GT(heart.r, heart.g + 0.4f);
        EXPECT_GT(face.g, face.r + 0.2f);
        for (const Color ink : {kWhite, kit::kNavy}) {
            EXPECT_GT(CountIn(*FindText("Out of space!"), [&](Color color) { return Difference(color, ink) < 0.05f; }),
                      1000);
        }
    }
}

TEST_F(RenderTest, IconsAndLettersMadeAheadLookAsIfMadeWhenFirstDrawn) {
    const ui::Node canvas = kit::Canvas("Icons", kit::kPopupLayer);
    const auto heart = kit::Icon(canvas, "heart", 320).At(0, 300);
    const auto gift = kit::Icon(canvas, "gift", 320).At(0, -300);
    kit::Label(canvas, "Quiz <color=#FFD23C>Jam</color> 42", 90).At(0, 0);
    kit::Label(canvas, "Hidden", 90).Hidden();
    Wait(0.1f);
    Render();
    const std::vector<Color> plain = pixels;

    // A new display, whose atlas holds nothing yet. One icon is prepared at the size that it is drawn at, the other at
    // another; the letters of what is shown are shaped while the letters of the hidden label are not.
    display.emplace(Display::Options{.offscreen = true});
    gift.Size(40, 40);
    ui::PrepareShown(*canvas);
    gift.Size(320, 320);
    Wait(0.1f);
    Render();
    EXPECT_TRUE(pixels == plain);
    const Color red = At(ui::Canvas::ScreenRect(heart).Center());
    EXPECT_GT(red.r, red.g + 0.4f);
}

// What the driver compiled at one start is handed back to it at the next in place of the sources; a kept program that
// it no longer takes, such as one cut short, is compiled again and kept anew.
TEST_F(RenderTest, ProgramsKeptAtOneStartDrawTheSameAtTheNextAndABrokenOneIsMadeAgain) {
    const std::filesystem::path kept = folder / "programs";
    art::Piece({}, "Ball", art::MeshBuilder().Sphere(Vec3(0), 1, 24).Build(), {kBall}, {0, 1, 0});
    kit::Label(kit::Canvas("Words", kit::kPopupLayer), "Kept", 90);
    Wait(0.1f);
    Render();
    const std::vector<Color> compiled = pixels;

    const auto files = [&] {
        std::map<std::string, uintmax_t> sizes;
        for (const auto& entry : std::filesystem::directory_iterator(kept))
            sizes[entry.path().filename()] = entry.file_size();
        return sizes;
    };
    display.emplace(Display::Options{.offscreen = true, .keptPrograms = kept});
    Render();
    EXPECT_TRUE(pixels == compiled);
    const std::map<std::string, uintmax_t> first = files();
    // The interface's, the world's glossy and matte ones and the smoothing pass.
    ASSERT_EQ(first.size(), 4);

    display.emplace(Display::Options{.offscreen = true, .keptPrograms = kept});
    Render();
    EXPECT_TRUE(pixels == compiled);
    EXPECT_EQ(files(), first);

    for (const auto& [name, size] : first) std::filesystem::resize_file(kept / name, size / 2);
    display.emplace(Display::Options{.offscreen = true, .keptPrograms = kept});
    Render();
    EXPECT_TRUE(pixels == compiled);
    EXPECT_EQ(files(), first);

    // Where a program cannot be kept, the start draws all the same and leaves nothing of it behind.
    const std::filesystem::path taken = kept / first.begin()->first;
    std::filesystem::remove(taken);
    std::filesystem::create_directories(taken / "other");
    display.emplace(Display::Options{.offscreen = true, .keptPrograms = kept});
    Render();
    EXPECT_TRUE(pixels == compiled);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(kept), {}), std::ssize(first));
}

TEST_F(RenderTest, RaysFadeOutFromTheMiddleAndLeaveGapsBetweenThem) {
    constexpr Color kNight = Color::Hex(0x102040);
    const ui::Node canvas = kit::Canvas("Rays", kit::kPopupLayer);
    kit::Box(canvas, "Night", kit::Flat(kNight)).Stretch();
    const auto bright = canvas.Child("Bright").Size(800, 800).At(0, 300).Add<ui::Rays>();
    const auto faint = canvas.Child("Faint").Size(800, 800).At(0, -500).Add<ui::Rays>();
    faint->color = kWhite.WithAlpha(0.5f);
    Wait(0.1f);
    Render();

    // How much of the rays' white covers the night there: degrees clockwise from straight up, and a share of the
    // radius.
    const auto opacity = [&](const ui::Node& rays, float degrees, float share) {
        const Rect rect = ui::Canvas::ScreenRect(rays);
        const float angle = glm::radians(degrees);
        const Vec2 pixel = rect.Center() + Vec2(std::sin(angle), -std::cos(angle)) * (share * rect.Size().x / 2);
        return (At(pixel).g - kNight.g) / (1 - kNight.g);
    };
    const struct {
        float degrees, share;
        float faintness;
        float least, most;
    } cases[] = {
        {0, 0.2f, 1, 0.78f, 0.9f},     {210, 0.3f, 1, 0.7f, 0.83f},  {90, 0.7f, 1, 0.27f, 0.4f},
        {0, 0.2f, 0.5f, 0.39f, 0.45f}, {15, 0.5f, 1, -0.02f, 0.02f}, {345, 0.2f, 1, -0.02f, 0.02f},
        {60, 0.99f, 1, -0.02f, 0.02f},
    };
    for (const auto& [degrees, share, faintness, least, most] : cases) {
        SCOPED_TRACE(fmt::format("{}° at {} of the radius, {} of the white", degrees, share, faintness));
        const float seen = opacity(faintness < 1 ? faint : bright, degrees, share);
        EXPECT_GE(seen, least);
        EXPECT_LE(seen, most);
    }
}

}  // namespace
}  // namespace game
