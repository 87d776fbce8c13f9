/*
 * Refreshes the cached block from text and style at each request, so edits to either need no
 * notice.
 */
#include "engine/render/WorldLabel.h"

#include "engine/render/WorldBatch.h"

namespace engine {

const TextBlock& WorldLabel::Block() const {
    block_.Set(text_, style, {style.maxWidth, 0});
    return block_;
}

void WorldLabel::Draw(WorldBatch& batch, const Mat4& world) const {
    if (!text_.empty()) batch.Add(*this, world);
}

}  // namespace engine
