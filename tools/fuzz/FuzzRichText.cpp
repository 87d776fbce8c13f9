// Labels show remote and player texts, so the markup reader takes anything. Of plain printable text without markup it
// keeps every letter.

#include <algorithm>
#include <cstdlib>

#include "engine/ui/TextBlock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::ParseRichText(text);
    const std::string plain = engine::WithoutMarkup(text);
    const bool printable = std::ranges::all_of(text, [](char letter) { return letter >= ' ' && letter <= '~'; });
    if (printable && text.find('<') == std::string_view::npos && plain != text) std::abort();
    engine::ParseRichText(plain);
    return 0;
}
