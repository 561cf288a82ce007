// The stand-in font used when no font file loads: fixed advances and hollow box glyphs.

#include <algorithm>
#include <map>
#include <utility>

#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// Each size passes through clamp_font_size(), so metrics, advances and boxes agree on out-of-range
// requests.
class FallbackFont final : public Font {
  public:
    const std::string& name() const override { return m_name; }
    bool is_fallback() const override { return true; }

    FontMetrics metrics(int size) const override {
        const float s = static_cast<float>(clamp_font_size(size));
        return {0.8f * s, -0.2f * s, 1.2f * s};
    }

    float advance(char32_t c, int size) const override {
        // Control characters take no room, and glyph() draws nothing for them.
        if (c < 0x20) return 0;
        const float s = static_cast<float>(clamp_font_size(size));
        return is_cjk(c) ? s : 0.5f * s;
    }

    float kerning(char32_t, char32_t, int) const override { return 0; }

    const GlyphBitmap& glyph(char32_t c, int size) const override {
        static const GlyphBitmap blank;
        // Spaces have no box, but advance() still gives them width.
        if (c < 0x20 || is_space(c)) return blank;
        size = clamp_font_size(size);
        const bool wide = is_cjk(c);
        // Keyed by the clamped size, so a box is drawn once per width class and size. Map entries
        // do not move, so references handed out earlier stay valid as the cache grows.
        auto [it, added] = m_boxes.try_emplace({wide, size});
        if (added) it->second = box(wide, size);
        return it->second;
    }

  private:
    // Sizes are cut to whole pixels: a narrow box at size 24 is 9 by 16 (from 9.6 and 16.8),
    // starting 1 from the left. The minimum of 1 keeps tiny sizes from giving an empty bitmap.
    static GlyphBitmap box(bool wide, int size) {
        GlyphBitmap b;
        b.width = std::max(1, static_cast<int>((wide ? 0.9f : 0.4f) * size));
        b.height = std::max(1, static_cast<int>(0.7f * size));
        b.left = std::max(0, size / 20);
        b.top = b.height;
        b.coverage.assign(static_cast<std::size_t>(b.width * b.height), 0);
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x)
                if (x == 0 || y == 0 || x == b.width - 1 || y == b.height - 1)
                    b.coverage[static_cast<std::size_t>(y * b.width + x)] = 255;
        return b;
    }

    std::string m_name = "fallback";
    // Every narrow glyph looks alike, and every wide one.
    mutable std::map<std::pair<bool, int>, GlyphBitmap> m_boxes;
};

}  // namespace

FontPtr fallback_font() {
    // Made on the first call and shared by all callers, along with its cached boxes.
    static const FontPtr font = std::make_shared<FallbackFont>();
    return font;
}

}  // namespace engine
