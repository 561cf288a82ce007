// FreeType fonts and the choice of the game's font.

#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "engine/log.h"

namespace engine {
namespace {

// Owns one FT_Library and one FT_Face for its whole life and memoises glyph data per clamped size
// and character. The const methods change the face's current size, its glyph slot and the mutable
// cache, so const does not make this class shareable between threads.
class FreeTypeFont final : public Font {
  public:
    FreeTypeFont(std::string path, FT_Library library, FT_Face face)
        : m_path(std::move(path)), m_library(library), m_face(face) {}
    ~FreeTypeFont() override {
        // The face goes first: FT_Done_FreeType also destroys the faces of its library, so the
        // reverse order would release the face twice.
        FT_Done_Face(m_face);
        FT_Done_FreeType(m_library);
    }
    // A copy would hold the same two handles and its destructor would release them again.
    FreeTypeFont(const FreeTypeFont&) = delete;
    FreeTypeFont& operator=(const FreeTypeFont&) = delete;

    const std::string& name() const override { return m_path; }

    FontMetrics metrics(int size) const override {
        if (!use_size(size)) return fallback_font()->metrics(size);
        // FreeType gives these in 26.6 fixed point, 64 units to the pixel: 1280 means 20 px.
        const FT_Size_Metrics& m = m_face->size->metrics;
        return {static_cast<float>(m.ascender) / 64.0f, static_cast<float>(m.descender) / 64.0f,
                static_cast<float>(m.height) / 64.0f};
    }

    float advance(char32_t c, int size) const override { return entry(c, size).advance; }

    float kerning(char32_t left, char32_t right, int size) const override {
        // FT_KERNING_DEFAULT scales to the face's current size, so use_size must succeed before
        // the lookup.
        if (!FT_HAS_KERNING(m_face) || !use_size(size)) return 0;
        FT_Vector delta{};
        if (FT_Get_Kerning(m_face, FT_Get_Char_Index(m_face, left), FT_Get_Char_Index(m_face, right),
                           FT_KERNING_DEFAULT, &delta) != 0)
            return 0;
        return static_cast<float>(delta.x) / 64.0f;
    }

    const GlyphBitmap& glyph(char32_t c, int size) const override {
        // The reference survives later insertions because unordered_map never moves its nodes;
        // callers of glyph() rely on that too.
        Entry& e = entry(c, size);
        if (!e.rendered) {
            // Set before the attempt, so a glyph that fails to render keeps its empty bitmap and
            // is not tried again on every draw.
            e.rendered = true;
            if (use_size(size) && FT_Load_Char(m_face, c, FT_LOAD_RENDER) == 0 &&
                m_face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
                e.bitmap = copy_bitmap(m_face->glyph);
        }
        return e.bitmap;
    }

  private:
    struct Entry {
        float advance = 0;
        bool rendered = false;  // bitmaps are made only for glyphs that get drawn
        GlyphBitmap bitmap;
    };

    // The character fills the low 32 bits and the size the high ones, so pairs cannot collide:
    // size 20 with U+0041 gives 0x1400000041.
    static std::uint64_t key(char32_t c, int size) { return static_cast<std::uint64_t>(size) << 32 | c; }

    // FreeType keeps one current size per face; switching costs little.
    bool use_size(int size) const {
        size = clamp_font_size(size);
        if (size == m_size) return true;
        if (FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(size)) != 0) return false;
        // Recorded after FreeType accepts the size; a failed switch leaves the old value and is
        // retried on the next call.
        m_size = size;
        return true;
    }

    Entry& entry(char32_t c, int size) const {
        // Clamping comes before the key is built, so sizes 256 and 100000 share one entry.
        size = clamp_font_size(size);
        auto [it, added] = m_glyphs.try_emplace(key(c, size));
        if (added) {
            // Control characters take no room, whatever glyph the face may hold for them.
            if (c < 0x20)
                it->second.advance = 0;
            else if (use_size(size) && FT_Load_Char(m_face, c, FT_LOAD_DEFAULT) == 0)
                it->second.advance = static_cast<float>(m_face->glyph->advance.x) / 64.0f;
            else
                it->second.advance = fallback_font()->advance(c, size);
        }
        return it->second;
    }

    static GlyphBitmap copy_bitmap(FT_GlyphSlot slot) {
        const FT_Bitmap& src = slot->bitmap;
        GlyphBitmap b;
        b.width = static_cast<int>(src.width);
        b.height = static_cast<int>(src.rows);
        b.left = slot->bitmap_left;
        b.top = slot->bitmap_top;
        b.coverage.resize(static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height));
        for (int y = 0; y < b.height; ++y) {
            // Rows are copied one by one because pitch, the byte step between source rows, may
            // exceed the width; coverage is packed without padding.
            const unsigned char* row = src.buffer + static_cast<std::ptrdiff_t>(y) * src.pitch;
            std::copy(row, row + b.width, b.coverage.begin() + static_cast<std::ptrdiff_t>(y) * b.width);
        }
        return b;
    }

    std::string m_path;
    FT_Library m_library;
    FT_Face m_face;
    mutable int m_size = 0;  // the pixel size the face is set to
    mutable std::unordered_map<std::uint64_t, Entry> m_glyphs;
};

}  // namespace

FontPtr load_font(const std::string& path) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        log_errorf("font {}: FreeType did not start", path);
        return nullptr;
    }
    FT_Face face = nullptr;
    // Index 0 picks the first face when the file is a collection.
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        FT_Done_FreeType(library);
        log_errorf("font {}: missing or not a font file", path);
        return nullptr;
    }
    // FT_Load_Char and FT_Get_Char_Index are given Unicode code points, which need this map
    // selected.
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
        FT_Done_Face(face);
        FT_Done_FreeType(library);
        log_errorf("font {}: has no Unicode character map", path);
        return nullptr;
    }
    // From here the font object owns both handles; each earlier exit releases what it had
    // acquired.
    return std::make_shared<FreeTypeFont>(path, library, face);
}

FontPtr load_font_or_fallback(const std::string& path) {
    if (FontPtr font = load_font(path)) return font;
    log_error("using the fallback font: text keeps its layout but shows boxes");
    return fallback_font();
}

std::string font_path_setting() {
    const char* env = std::getenv(font_path_variable);
    return env && *env ? env : default_font_path;
}

FontPtr default_font() {
    // Initialised once, so later changes to the environment variable have no effect, and a
    // fallback chosen here stays for the rest of the run.
    static const FontPtr font = load_font_or_fallback(font_path_setting());
    return font;
}

}  // namespace engine
