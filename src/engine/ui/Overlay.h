#pragma once
// What may be drawn over the game: a developer's panel. It has the first say on the window's input.

#include "engine/base/Math.h"

union SDL_Event;

namespace engine {

class Overlay {
public:
    struct Label {
        std::string text;
        Rect rect;
    };

    virtual ~Overlay() = default;

    /// The one overlay of this game, or null.
    static Overlay* Current();
    static void Set(Overlay* overlay);

    /// Whether a press at that screen point is the overlay's. Until its release the game sees nothing of it.
    virtual bool ClaimsPointer(Vec2 position) const = 0;
    /// A window event other than the pointer's; true when the overlay keeps it from the game.
    virtual bool HandleEvent(const SDL_Event& event) = 0;
    /// Draws over the finished frame, which is bound for drawing and is that many pixels large.
    virtual void Draw(Vec2Int size) = 0;
    /// A field of the overlay is being edited: what is typed is its.
    virtual bool WantsText() const = 0;
    /// What it shows, for scripts and tests, in screen pixels.
    virtual std::vector<Label> Labels() const = 0;
};

}  // namespace engine
