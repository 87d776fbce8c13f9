/*
 * Draws the options page over the game with Dear ImGui. LateUpdate feeds in the script's
 * keystrokes and builds the frame, which leaves behind draw data for Draw, labels for Labels and
 * window rectangles for ClaimsPointer. SDL events come in through HandleEvent and only change
 * ImGui's input state, which the next build reads. The static calls reach the one panel of the
 * running game through a per-game slot. ImGui's current context is global, so LateUpdate,
 * HandleEvent and Draw each select the panel's own before they use it.
 */
#include "devtools/panel/DebugPanel.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "devtools/panel/OptionsRegistry.h"
#include "devtools/panel/PanelRenderer.h"

namespace game {
namespace {

// Optional: without this file OnCreate falls back to ImGui's built-in font.
constexpr const char* kFontFile = "/usr/share/fonts/opentype/mplus/Mplus1-Medium.otf";
/// Letters of about a thirtieth of the screen's width: 18 pixels on a 540 wide phone.
constexpr float kFontPerWidth = 1.0f / 30;
// The floor in pixels: a screen 360 wide would get letters of 12 and gets 13 instead.
constexpr float kSmallestFont = 13;
/// The page takes the top of the screen down to here, so that the board's lower half stays in view.
constexpr float kPageHeight = 0.5f;

// An empty `panel` means not started; Start fills it, and Show and IsShown test it first.
struct PanelSlot {
    Ref<DebugPanelOverlay> panel;
};

/// A number as its row shows it.
std::string ValueText(const Option& option) {
    // Only for Int and Float options: `std::get` throws on a value of any other type. A float of
    // 1.5 reads "1.50".
    const Option::Value value = option.Get();
    return option.kind == OptionKind::Int ? std::to_string(std::get<int>(value))
                                          : fmt::format("{:.2f}", std::get<float>(value));
}

Rect RectOf(ImVec2 min, ImVec2 max) {
    return {Vec2(min.x, min.y), Vec2(max.x, max.y)};
}

// ImGui's keys paired with the SDL scancodes that index `KeysDown`. The letters serve the text
// fields' shortcuts: select all, copy, paste, cut and undo. The array's size must be kept equal to
// the number of pairs, since missing ones would be zero-filled without an error.
const std::array<std::pair<ImGuiKey, SDL_Scancode>, 21> kKeys{{
    {ImGuiKey_Tab, SDL_SCANCODE_TAB},
    {ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT},
    {ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT},
    {ImGuiKey_UpArrow, SDL_SCANCODE_UP},
    {ImGuiKey_DownArrow, SDL_SCANCODE_DOWN},
    {ImGuiKey_PageUp, SDL_SCANCODE_PAGEUP},
    {ImGuiKey_PageDown, SDL_SCANCODE_PAGEDOWN},
    {ImGuiKey_Home, SDL_SCANCODE_HOME},
    {ImGuiKey_End, SDL_SCANCODE_END},
    {ImGuiKey_Insert, SDL_SCANCODE_INSERT},
    {ImGuiKey_Delete, SDL_SCANCODE_DELETE},
    {ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE},
    {ImGuiKey_Space, SDL_SCANCODE_SPACE},
    {ImGuiKey_Enter, SDL_SCANCODE_RETURN},
    {ImGuiKey_Escape, SDL_SCANCODE_ESCAPE},
    {ImGuiKey_KeyPadEnter, SDL_SCANCODE_KP_ENTER},
    {ImGuiKey_A, SDL_SCANCODE_A},
    {ImGuiKey_C, SDL_SCANCODE_C},
    {ImGuiKey_V, SDL_SCANCODE_V},
    {ImGuiKey_X, SDL_SCANCODE_X},
    {ImGuiKey_Z, SDL_SCANCODE_Z},
}};

}  // namespace

void DebugPanel::Start() {
    if (IsStarted()) return;
    PerGame<PanelSlot>().panel = Instantiate([] { return Object::Create("DebugPanel")->Add<DebugPanelOverlay>(); });
}

bool DebugPanel::IsStarted() {
    return bool(PerGame<PanelSlot>().panel);
}

void DebugPanel::Show(bool show) {
    if (const Ref<DebugPanelOverlay> panel = PerGame<PanelSlot>().panel) {
        panel->shown_ = show;
        // No frame is built while hidden, so the last one's labels and rectangles are dropped
        // here; Labels would otherwise go on reporting them.
        if (!show) {
            panel->labels_.clear();
            panel->windows_.clear();
        }
    }
}

// With no panel started this does nothing: IsShown is false and Show finds no panel.
void DebugPanel::Toggle() {
    Show(!IsShown());
}

bool DebugPanel::IsShown() {
    const Ref<DebugPanelOverlay> panel = PerGame<PanelSlot>().panel;
    return panel && panel->shown_;
}

DebugPanelOverlay::DebugPanelOverlay() = default;

// Defined here, where PanelRenderer is a complete type, because the header only declares it and
// `unique_ptr` needs the whole type to delete it. The context is null if OnCreate never ran.
DebugPanelOverlay::~DebugPanelOverlay() {
    if (context_) ImGui::DestroyContext(context_);
}

void DebugPanelOverlay::OnCreate() {
    context_ = ImGui::CreateContext();
    // CreateContext selects the new context only when there was none before, so it is selected
    // explicitly.
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the panel is written to disk.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.BackendPlatformName = "all-aboard";
    io.BackendRendererName = "all-aboard-gles3";
    // Tells ImGui to look for each key at its scancode, which lets HandleEvent and TakeKeystrokes
    // write `KeysDown` by scancode directly.
    for (const auto& [key, scancode] : kKeys) io.KeyMap[key] = scancode;

    // The size the letters are baked at, once; BuildFrame scales from it when the screen's width
    // changes later.
    fontPixels_ = std::max(kSmallestFont, std::round(Screen::Size().x * kFontPerWidth));
    ImFontConfig font;
    font.SizePixels = fontPixels_;
    // Checked first because ImGui asserts on a font file that it cannot load.
    if (std::filesystem::exists(kFontFile)) {
        io.Fonts->AddFontFromFileTTF(kFontFile, fontPixels_, &font);
    } else {
        io.Fonts->AddFontDefault(&font);
    }
    // NewFrame needs a finished atlas, and the renderer is made only at the first Draw, after the
    // first frame has been built.
    io.Fonts->Build();

    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 6;
    style.FrameRounding = 4;
    style.ScrollbarSize = fontPixels_;
    // Set after StyleColorsDark, which overwrites every colour.
    style.Colors[ImGuiCol_WindowBg].w = 0.92f;
    Overlay::Set(this);
}

void DebugPanelOverlay::OnDestroy() {
    // Another overlay may have been set since, and it must stay.
    if (Overlay::Current() == this) Overlay::Set(nullptr);
    renderer_.reset();
}

void DebugPanelOverlay::LateUpdate() {
    // Keeps Draw from showing an earlier frame's data until this frame's build is done.
    framed_ = false;
    if (!shown_) {
        FollowTextInput();
        return;
    }
    ImGui::SetCurrentContext(context_);
    changed_ = false;
    // Comes before the frame's own build, which takes in any text still queued after the last key.
    TakeKeystrokes();
    BuildFrame(Time::Delta());
    // The rows above one that changed something were built before it: built again, none shows a frame late.
    if (changed_ && shown_) BuildFrame(0);
    framed_ = true;
    FollowTextInput();
}

void DebugPanelOverlay::TakeKeystrokes() {
    ImGuiIO& io = ImGui::GetIO();
    // This flag comes from the last frame built: text is taken only if a field was already being
    // edited then.
    if (!io.WantTextInput) return;
    // Each key goes down in a frame of its own and up in the next, so that every press counts once and in order.
    bool typed = false;
    for (const Keystroke& stroke : Input::Keystrokes()) {
        if (stroke.kind == Keystroke::Kind::Text) {
            io.AddInputCharactersUTF8(stroke.text.c_str());
            typed = true;
            continue;
        }
        // Text still queued is built in before the key goes down. For "ab" and then Backspace, one
        // build enters "ab", the next deletes the "b" and a third lets the key up, leaving "a".
        if (std::exchange(typed, false)) BuildFrame(0);
        const int key = stroke.kind == Keystroke::Kind::Backspace ? SDL_SCANCODE_BACKSPACE : SDL_SCANCODE_RETURN;
        io.KeysDown[key] = true;
        BuildFrame(0);
        io.KeysDown[key] = false;
        BuildFrame(0);
    }
}

/// The window takes typed text while one of the page's fields is edited, and leaves it to the game's fields after.
void DebugPanelOverlay::FollowTextInput() {
    const bool wants = shown_ && context_ && ImGui::GetIO().WantTextInput;
    // Only a change is passed on, so the window's text input is left alone for as long as the
    // answer stays the same.
    if (std::exchange(wantsText_, wants) != wants) Input::SetTextInput(wants);
}

// Runs several times in one LateUpdate when there are keystrokes or a row changed something; those
// extra builds pass zero seconds.
void DebugPanelOverlay::BuildFrame(float seconds) {
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 screen = Screen::Size();
    io.DisplaySize = ImVec2(screen.x, screen.y);
    // ImGui asserts that time moves forward, so a build of zero seconds counts as one millisecond.
    io.DeltaTime = std::max(seconds, 1e-3f);
    // With letters baked at 18 pixels on a 540 wide screen, a turn to 960 wide asks for 32 and
    // gives a scale of about 1.78.
    io.FontGlobalScale = std::max(kSmallestFont, std::round(screen.x * kFontPerWidth)) / fontPixels_;
    const Pointer& pointer = Input::GetRawPointer();
    io.MousePos = ImVec2(pointer.position.x, pointer.position.y);
    // A rebuild sees the same button state as the build before it, so one press does not count as
    // two clicks.
    io.MouseDown[0] = pointer.isDown;
    // The wheel turns once, in the frame's own build.
    io.MouseWheel = seconds > 0 ? pointer.wheel : 0;

    ImGui::NewFrame();
    // Each build notes its labels afresh; without this a rebuild would list every row twice.
    labels_.clear();
    const Rect safe = Screen::SafeArea();
    // Place and size are set only as the window appears, so that dragging or resizing it holds on
    // the frames after.
    ImGui::SetNextWindowPos(ImVec2(0, safe.min.y), ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(ImVec2(screen.x, (safe.max.y - safe.min.y) * kPageHeight), ImGuiCond_Appearing);
    bool open = true;
    if (ImGui::Begin("Options", &open, ImGuiWindowFlags_NoCollapse)) BuildPage();
    // ImGui wants End after every Begin, even one that returned false.
    ImGui::End();
    // The close button in the title bar clears `open`.
    if (!open) shown_ = false;
    ImGui::Render();

    windows_.clear();
    // An open combo list is a window of its own, so its rectangle is collected beside the page's.
    for (ImGuiWindow* window : context_->Windows) {
        if (window->Active && !window->Hidden) windows_.push_back(RectOf(window->Rect().Min, window->Rect().Max));
    }
}

// Records the item drawn last, so it must be called directly after that item. Only the part inside
// the window's clip is kept: a row from 480 to 504 in a page that ends at 490 is noted as 480 to
// 490.
void DebugPanelOverlay::Note(std::string text) {
    if (!ImGui::IsItemVisible()) return;
    const Rect clip = RectOf(ImGui::GetCurrentWindow()->ClipRect.Min, ImGui::GetCurrentWindow()->ClipRect.Max);
    const Rect rect = RectOf(ImGui::GetItemRectMin(), ImGui::GetItemRectMax()).Intersection(clip);
    if (!rect.IsEmpty()) labels_.push_back({std::move(text), rect});
}

void DebugPanelOverlay::BuildPage() {
    // The rows come sorted by category, so a header is begun wherever the category differs from
    // the row before.
    const std::vector<Option*> rows = OptionsRegistry::Current().Rows();
    const float step = ImGui::GetFrameHeight();
    std::string category;
    bool categoryOpen = false;
    for (Option* option : rows) {
        // The second test gives the first row a header even if its category is empty, like the
        // initial `category`.
        if (option->category != category || rows.front() == option) {
            category = option->category;
            // Categories that start with an underscore begin unfolded, the others folded;
            // afterwards the user's own folding holds.
            ImGui::SetNextItemOpen(category.starts_with('_'), ImGuiCond_Appearing);
            categoryOpen = ImGui::CollapsingHeader(category.c_str());
            Note(category);
        }
        if (!categoryOpen) continue;
        // Many rows share the labels "##value", "-" and "+", so the name tells their widgets
        // apart. The header adds nothing to the id, so names must differ across the whole page.
        ImGui::PushID(option->name.c_str());
        const Option::Value value = option->Get();
        // Sets `changed_` so that LateUpdate builds the page again; `value` still holds what was
        // read before the change.
        const auto change = [&](const Option::Value& to) {
            option->Change(to);
            changed_ = true;
        };
        const auto run = [&] {
            option->Run();
            changed_ = true;
        };
        switch (option->kind) {
            case OptionKind::Action:
                if (ImGui::Button(option->name.c_str())) run();
                Note(option->name);
                break;
            case OptionKind::Bool: {
                bool on = std::get<bool>(value);
                // The box flips only this local copy; the next build reads the option again and
                // shows what its setter made of it.
                if (ImGui::Checkbox(option->name.c_str(), &on)) change(on);
                Note(option->name);
                break;
            }
            case OptionKind::Text: {
                std::string text = std::get<std::string>(value);
                ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x * 0.5f);
                // Returns true on each edit, so the option changes with every letter and not only
                // on Enter.
                if (ImGui::InputText("##value", &text)) change(text);
                Note(text);
                ImGui::SameLine();
                ImGui::TextUnformatted(option->name.c_str());
                Note(option->name);
                break;
            }
            case OptionKind::Enum: {
                const int chosen = std::get<int>(value);
                // An index outside the choices shows an empty field: with three choices, both -1
                // and 3 do.
                const std::string shown =
                    chosen >= 0 && chosen < int(option->choices.size()) ? option->choices[size_t(chosen)] : "";
                ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x * 0.5f);
                if (ImGui::BeginCombo("##value", shown.c_str())) {
                    for (size_t i = 0; i < option->choices.size(); ++i) {
                        if (ImGui::Selectable(option->choices[i].c_str(), int(i) == chosen)) change(int(i));
                        Note(option->choices[i]);
                    }
                    ImGui::EndCombo();
                }
                Note(shown);
                ImGui::SameLine();
                ImGui::TextUnformatted(option->name.c_str());
                Note(option->name);
                break;
            }
            case OptionKind::Int:
            case OptionKind::Float: {
                const bool isInt = option->kind == OptionKind::Int;
                const float width = ImGui::GetContentRegionAvail().x * 0.5f;
                if (option->range) {
                    const auto [low, high] = *option->range;
                    ImGui::SetNextItemWidth(width);
                    // The range is kept as floats, and its ends are cut toward zero for an int.
                    if (isInt) {
                        int number = std::get<int>(value);
                        if (ImGui::SliderInt("##value", &number, int(low), int(high))) change(number);
                    } else {
                        float number = std::get<float>(value);
                        if (ImGui::SliderFloat("##value", &number, low, high, "%.2f")) change(number);
                    }
                    // ValueText reads the option anew, so the label has the number as it is after
                    // a change on this row.
                    Note(ValueText(*option));
                } else {
                    // Steps of one either way, and the field between them for typing.
                    const auto stepBy = [&](int by) {
                        if (isInt) {
                            // Added in 64 bits because the int could overflow: one more than
                            // 2147483647 is clamped back to 2147483647.
                            const int64_t next = int64_t(std::get<int>(value)) + by;
                            change(int(std::clamp<int64_t>(next, std::numeric_limits<int>::min(),
                                                           std::numeric_limits<int>::max())));
                        } else {
                            change(std::get<float>(value) + float(by));
                        }
                    };
                    if (ImGui::Button("-", ImVec2(step, step))) stepBy(-1);
                    Note("-");
                    ImGui::SameLine(0, 2);
                    // Leaves room for both buttons and the two gaps of 2, so the row is as wide as
                    // a slider: at a width of 270 with buttons of 24, the field gets 218.
                    ImGui::SetNextItemWidth(width - 2 * (step + 2));
                    if (isInt) {
                        int number = std::get<int>(value);
                        // A step of 0 leaves out ImGui's own step buttons, as the row draws its
                        // own.
                        if (ImGui::InputInt("##value", &number, 0)) change(number);
                    } else {
                        float number = std::get<float>(value);
                        if (ImGui::InputFloat("##value", &number, 0, 0, "%.2f")) change(number);
                    }
                    Note(ValueText(*option));
                    ImGui::SameLine(0, 2);
                    if (ImGui::Button("+", ImVec2(step, step))) stepBy(1);
                    Note("+");
                }
                ImGui::SameLine();
                ImGui::TextUnformatted(option->name.c_str());
                Note(option->name);
                break;
            }
        }
        // Matches the PushID above, so no case of the switch may return or continue past it.
        ImGui::PopID();
    }
}

bool DebugPanelOverlay::ClaimsPointer(Vec2 position) const {
    if (!shown_) return false;
    // An open popup claims the whole screen, because a tap outside it closes it and must not reach
    // the game as well.
    if (context_ && ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId)) return true;
    return std::ranges::any_of(windows_, [&](const Rect& window) { return window.Contains(position); });
}

bool DebugPanelOverlay::HandleEvent(const SDL_Event& event) {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = event.type == SDL_KEYDOWN;
            // Tested before `shown_`, since this key must also work while the page is hidden.
            if (down && event.key.keysym.sym == SDL_GetKeyFromName(std::string(DebugPanel::kToggleKey).c_str())) {
                DebugPanel::Toggle();
                return true;
            }
            if (!shown_) return false;
            const SDL_Scancode key = event.key.keysym.scancode;
            // `KeysDown` has a fixed size, so scancodes beyond it are dropped.
            if (key >= 0 && key < int(std::size(io.KeysDown))) io.KeysDown[key] = down;
            const SDL_Keymod mods = SDL_GetModState();
            io.KeyShift = (mods & KMOD_SHIFT) != 0;
            io.KeyCtrl = (mods & KMOD_CTRL) != 0;
            io.KeyAlt = (mods & KMOD_ALT) != 0;
            // The key's state is recorded either way; false lets the game handle the same event
            // too.
            return io.WantCaptureKeyboard;
        }
        case SDL_TEXTINPUT:
            // Without a field being edited the text is left to the game.
            if (!shown_ || !io.WantTextInput) return false;
            io.AddInputCharactersUTF8(event.text.text);
            return true;
        default: return false;
    }
}

void DebugPanelOverlay::Draw(Vec2Int size) {
    // `framed_` alone is not enough: the close button can hide the page during the very build that
    // sets it.
    if (!shown_ || !framed_) return;
    ImGui::SetCurrentContext(context_);
    // Made at the first draw, so a panel that is never shown creates no renderer.
    if (!renderer_) renderer_ = std::make_unique<PanelRenderer>();
    if (const ImDrawData* lists = ImGui::GetDrawData()) renderer_->Draw(*lists, size);
}

}  // namespace game
