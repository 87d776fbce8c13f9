/*
 * Composes one picture from the world that the main camera sees, the interface elements and the
 * overlay on top. The elements are collected first, since the topmost one that hides the whole
 * screen decides what else is drawn: with such a cover, the camera, the world and the elements
 * before it are skipped. The world renderer and the painter draw into the same picture_, and the
 * painter counts its calls in the stats_ that Draw returns.
 */
#include "engine/render/FrameRenderer.h"

#include <GLES3/gl3.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Elements.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Overlay.h"

namespace engine {
namespace {

/// Nothing behind such an element can be seen.
bool CoversScreen(const ui::Element& element) {
    const Rect screen{Vec2(0), Screen::Size()};
    // Growing by 0.1 forgives an edge that falls just short of the screen's. A clip that cuts into
    // the screen rules the element out.
    if (element.alpha < 1 || element.OnScreen(element.rect).Grown(0.1f).Intersection(element.clip) != screen)
        return false;
    const Ref<ui::Box> box = element.object->Find<ui::Box>();
    // Round corners would let the background through, and so would a turned box, whose x axis has
    // a y part.
    if (!box || !box->IsEnabled() || box->style.radius > 0 || element.world[0].y != 0) return false;
    return box->Alpha() * box->style.top.a * box->style.bottom.value_or(kWhite).a >= 1;
}

}  // namespace

void FrameRenderer::Prepare(Vec2Int size) {
    picture_.emplace(size, gl::Surface::Depth::Buffered);
    painter_.Prepare(*picture_);
}

FrameStats FrameRenderer::Draw(const std::function<void()>& finishLast) {
    stats_ = {};
    const Vec2Int size = Screen::Size();
    if (!picture_ || picture_->Size() != size) picture_.emplace(size, gl::Surface::Depth::Buffered);

    const std::vector<ui::Element> elements = ui::CollectElements();
    const auto cover = std::find_if(elements.rbegin(), elements.rend(), CoversScreen);
    const Ref<Camera> camera = cover == elements.rend() ? Camera::Main() : nullptr;
    // A world that is smoothed is laid under the interface, which is drawn onto a clear picture.
    const bool layered = camera && WorldRenderer::Smooths(size);

    std::optional<WorldBatch> batch;
    if (camera) {
        batch.emplace(camera->ViewProjection(), Rect{Vec2(0), size});
        batch->Collect(Scene::Current().Root());
    }
    const auto clear = [&](float alpha) {
        // Bind also turns off the scissor test that Painter::Flush leaves on, which would confine
        // the clear to the last clip.
        picture_->Bind();
        glClearColor(0, 0, 0, alpha);
        glClear(GL_COLOR_BUFFER_BIT);
    };
    const auto paint = [&] {
        painter_.Begin(*picture_);
        if (batch) painter_.DrawLabels(*batch);
        // base() lies one past the cover: with five elements and the cover at index 3 it points to
        // 4, so drawing starts at 3.
        for (const ui::Element& element :
             std::span(cover == elements.rend() ? elements.begin() : cover.base() - 1, elements.end())) {
            if (element.alpha <= 0 || element.clip.IsEmpty()) continue;
            for (const auto& component : element.object->OwnedComponents()) {
                const auto* graphic = dynamic_cast<const ui::Graphic*>(component.get());
                if (!graphic || !graphic->IsEnabled() || graphic->Alpha() <= 0) continue;
                painter_.SetClip(element.clip);
                painter_.SetTransform(element.world);
                painter_.SetAlpha(element.alpha);
                Guarded([&] { graphic->Draw(painter_, element.rect); });
            }
        }
        painter_.End();
    };

    if (layered) {
        world_.DrawUnder(*batch, camera->Position(), camera->background, *picture_, finishLast, [&] {
            clear(0);
            paint();
        });
    } else if (camera) {
        finishLast();
        world_.Draw(*batch, camera->Position(), camera->background, *picture_, size);
        paint();
    } else {
        // A cover paints over the whole screen itself, which saves the clear.
        if (cover == elements.rend()) clear(1);
        paint();
        finishLast();
    }
    if (Overlay* overlay = Overlay::Current()) {
        picture_->Bind();
        Guarded([&] { overlay->Draw(size); });
    }
    return stats_;
}

}  // namespace engine
