#pragma once
// The in-app debug panel: the options page of every option container, drawn over the game.

#include "Prelude.h"
#include "engine/ui/Overlay.h"

struct ImGuiContext;

namespace game {

class PanelRenderer;

/// Started only with the developer gate open; hidden until a developer shows it with F1 or `Show`.
class DebugPanel {
public:
    static constexpr std::string_view kToggleKey = "F1";

    /// Makes the panel, hidden, unless it is there already.
    static void Start();
    static bool IsStarted();
    /// Does nothing while the panel is not started.
    static void Show(bool show);
    static void Toggle();
    static bool IsShown();
};

/// The panel's component: it runs the page each frame while shown, and draws it over the game.
class DebugPanelOverlay : public Component, public Overlay {
public:
    DebugPanelOverlay();
    ~DebugPanelOverlay() override;

    bool ClaimsPointer(Vec2 position) const override;
    bool HandleEvent(const SDL_Event& event) override;
    void Draw(Vec2Int size) override;
    bool WantsText() const override { return wantsText_; }
    std::vector<Label> Labels() const override { return labels_; }

protected:
    void OnCreate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void BuildFrame(float seconds);
    /// What a script typed, for the field being edited.
    void TakeKeystrokes();
    void FollowTextInput();
    void BuildPage();
    void Note(std::string text);

    ImGuiContext* context_ = nullptr;
    std::unique_ptr<PanelRenderer> renderer_;
    bool shown_ = false;
    bool framed_ = false;
    bool changed_ = false;
    /// One of the page's fields is being edited.
    bool wantsText_ = false;
    float fontPixels_ = 0;
    std::vector<Label> labels_;
    std::vector<Rect> windows_;

    friend class DebugPanel;
};

}  // namespace game
