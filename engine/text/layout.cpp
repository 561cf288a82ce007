/*
 * Turns marked-up text into positioned glyphs in three passes that must run in order. The first
 * flattens the text into items that carry their colour, styles and advance, and notes where each
 * paragraph ends. The second cuts every paragraph into lines, stored as item ranges, and the third
 * drops lines that do not fit, settles the box and assigns coordinates. The passes communicate
 * through vectors that are appended to and not cleared, so one Layouter serves one run.
 */
#include "engine/text/layout.h"

#include <algorithm>
#include <string_view>

#include "engine/text/markup.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// Slack for float sums that should land exactly on the box edge.
constexpr float fit_tolerance = 0.01f;

// One character that takes part in layout. Its index counts all visible characters, line feeds
// included, so it can run ahead of the position in m_items: in "a\nb" the b is item 1 with index
// 2.
struct Item {
    char32_t code_point;
    Color colour;
    std::uint8_t styles;
    std::size_t index;
    float advance;
};

// Closing punctuation never starts a line; opening punctuation never ends one.
bool no_break_before(char32_t c) {
    static constexpr std::u32string_view closing = U"，。、；：？！）》」』】〕〉”’…·～%,.;:?!)]}";
    return closing.find(c) != std::u32string_view::npos;
}
bool no_break_after(char32_t c) {
    static constexpr std::u32string_view opening = U"（《「『【〔〈“‘([{";
    return opening.find(c) != std::u32string_view::npos;
}

// Whether a line may break between two neighbours (the break goes before b).
bool can_break_between(char32_t a, char32_t b) {
    if (is_space(b)) return false;  // spaces stay at the end of the line they follow
    if (is_space(a)) return true;
    // One CJK neighbour is enough to allow a break, so mixed text can break where the scripts
    // meet, while two Latin letters stay together.
    if (!is_cjk(a) && !is_cjk(b)) return false;
    return !no_break_before(b) && !no_break_after(a);
}

// Keeps references to the font and settings, which must outlive it; the resulting TextLayout
// refers to neither.
class Layouter {
  public:
    Layouter(const Font& font, const LayoutSettings& settings)
        : m_font(font), m_settings(settings), m_size(clamp_font_size(settings.font_size)) {}

    TextLayout run(std::string_view text) {
        read_items(text);
        const bool wrap =
            m_settings.overflow == Overflow::clamp_content || m_settings.overflow == Overflow::resize_height;
        for (std::size_t p = 0; p < m_paragraphs.size(); ++p) {
            // Paragraphs store only their ends, so each begins where the one before ended.
            // "a\n\nb" stores 1, 1, 2, which gives the ranges [0,1), [1,1) and [1,2); the empty
            // one becomes a blank line.
            const std::size_t begin = p == 0 ? 0 : m_paragraphs[p - 1];
            break_paragraph(begin, m_paragraphs[p], wrap);
        }
        return place();
    }

  private:
    void read_items(std::string_view text) {
        MarkupScanner scanner(text, m_settings.colour);
        MarkupPiece piece;
        std::size_t index = 0;
        while (scanner.next(piece)) {
            if (piece.kind != MarkupPiece::Kind::character) continue;
            // A tab gets the advance of one space and allows a break after it, as a space does.
            const char32_t c = piece.code_point == U'\t' ? U' ' : piece.code_point;
            if (c == U'\n') {
                m_paragraphs.push_back(m_items.size());
            } else if (c != U'\r') {
                m_items.push_back({c, scanner.colour(), scanner.styles(), index,
                                   m_font.advance(c, m_size) + m_settings.spacing_x});
            }
            // Also reached for line feeds and dropped carriage returns, so indexes match the
            // character count of visible_length.
            ++index;
        }
        // Closes the last paragraph. A text of tokens alone yields no paragraph and no lines,
        // whereas one ending in a line feed yields an empty last line.
        if (!m_items.empty() || !m_paragraphs.empty()) m_paragraphs.push_back(m_items.size());
    }

    float kerning(std::size_t i, std::size_t line_start) const {
        // The first item of a line has no neighbour to its left, so moving a line's start changes
        // its width.
        return i > line_start ? m_font.kerning(m_items[i - 1].code_point, m_items[i].code_point, m_size)
                              : 0.0f;
    }

    // Width of items [begin, end) as set on one line.
    float measure(std::size_t begin, std::size_t end) const {
        float x = 0;
        for (std::size_t i = begin; i < end; ++i) x += kerning(i, begin) + m_items[i].advance;
        return x;
    }

    bool overflows(float x) const { return x > m_settings.width + fit_tolerance; }

    // Greedy breaking in one pass. For "ab abcdefgh" with 10 px letters and width 40, the second b
    // overflows and the line ends at the break before item 3; the carried a is remeasured to 10.
    // Later e overflows with no break left, so "abcd" is cut there and "efgh" follows.
    void break_paragraph(std::size_t begin, std::size_t end, bool wrap) {
        std::size_t line_start = begin;
        std::size_t last_break = end;  // where the next line could start; `end` for none
        float x = 0;
        for (std::size_t i = begin; i < end; ++i) {
            const Item& item = m_items[i];
            if (i > line_start && can_break_between(m_items[i - 1].code_point, item.code_point))
                last_break = i;
            float kern = kerning(i, line_start);
            // Spaces never start a new line; they may hang past the edge, and place() leaves them
            // out of the width. The i > line_start test keeps at least one item on each line, even
            // in a box narrower than a character.
            if (wrap && i > line_start && !is_space(item.code_point) && overflows(x + kern + item.advance)) {
                // Back to the last break opportunity; a word with none is cut where it overflows.
                const std::size_t next = last_break > line_start && last_break < i ? last_break : i;
                m_lines.push_back({line_start, next});
                line_start = next;
                // No opportunity is lost: last_break was the latest one, so none lies between it
                // and i.
                last_break = end;
                x = measure(line_start, i);
                kern = kerning(i, line_start);
                // The carried items can still be too wide with this one. With " bbb，" at width 45,
                // the break after the space carries 30 px, and the 20 px comma makes 50, so a
                // second cut falls before the comma.
                if (i > line_start && overflows(x + kern + item.advance)) {
                    m_lines.push_back({line_start, i});
                    line_start = i;
                    x = kern = 0;
                }
            }
            x += kern + item.advance;
        }
        // Pushed even for an empty range, which is how a blank line gets its height.
        m_lines.push_back({line_start, end});
    }

    TextLayout place() const {
        TextLayout out;
        const FontMetrics metrics = m_font.metrics(m_size);
        const float pitch = metrics.line_height + m_settings.spacing_y;
        std::size_t kept = m_lines.size();
        if (m_settings.overflow == Overflow::clamp_content) {
            kept = 0;
            // A line is kept only if it fits whole. With pitch 24 and height 50, two lines need 48
            // and stay; a third would need 72.
            while (kept < m_lines.size() &&
                   kept * pitch + metrics.line_height <= m_settings.height + fit_tolerance)
                ++kept;
            out.clamped = kept < m_lines.size();
        }

        std::vector<float> widths(kept);
        for (std::size_t l = 0; l < kept; ++l) {
            // The pair is a copy, so trimming end affects the measured width and not the range in
            // m_lines, whose spaces still become glyphs.
            auto [begin, end] = m_lines[l];
            while (end > begin && is_space(m_items[end - 1].code_point)) --end;
            widths[l] = measure(begin, end);
            out.printed_width = std::max(out.printed_width, widths[l]);
        }
        // The last line has no spacing below it: three 24 px lines with spacing 6 take 3 * 30 - 6
        // = 84.
        out.printed_height = kept == 0 ? 0.0f : static_cast<float>(kept) * pitch - m_settings.spacing_y;
        out.width = m_settings.overflow == Overflow::resize_freely ? out.printed_width : m_settings.width;
        out.height =
            m_settings.overflow == Overflow::resize_freely || m_settings.overflow == Overflow::resize_height
                ? out.printed_height
                : m_settings.height;

        const float top = single_line_inset(out.height, metrics.line_height);
        for (std::size_t l = 0; l < kept; ++l) {
            const auto [begin, end] = m_lines[l];
            const float line_top = top + static_cast<float>(l) * pitch;
            // The glyph count at this moment is the line's first glyph, so this must precede the
            // loop that appends them.
            LayoutLine line{line_top, line_top + metrics.ascender, widths[l], out.glyphs.size(), end - begin};
            // In the modes that do not wrap, a line wider than its box gets a negative start when
            // centred or right-aligned: 130 px centred in 50 begins at -40.
            float x = m_settings.alignment == TextAlignment::left     ? 0.0f
                      : m_settings.alignment == TextAlignment::center ? (out.width - line.width) / 2
                                                                      : out.width - line.width;
            for (std::size_t i = begin; i < end; ++i) {
                x += kerning(i, begin);
                const Item& item = m_items[i];
                out.glyphs.push_back(
                    {item.code_point, x, line.baseline, item.advance, item.colour, item.styles, item.index});
                x += item.advance;
            }
            out.lines.push_back(line);
        }
        return out;
    }

    // A box that holds one line, as a button's caption has, shows it in its middle, not at its top
    // with the spare room below; a taller box (a paragraph's) starts at its top.
    float single_line_inset(float box_height, float line_height) const {
        const bool box_kept =
            m_settings.overflow == Overflow::overflow || m_settings.overflow == Overflow::clamp_content;
        // Tests all lines, not just the kept ones, so text clamped to its first line stays at the
        // top.
        if (m_lines.size() != 1 || !box_kept || box_height >= 2 * line_height) return 0;
        // A box lower than the line would give a negative inset; the maximum keeps the text at the
        // top instead.
        return std::max(0.0f, (box_height - line_height) / 2);
    }

    const Font& m_font;
    const LayoutSettings& m_settings;
    const int m_size;
    std::vector<Item> m_items;
    std::vector<std::size_t> m_paragraphs;                     // end of each paragraph in m_items
    std::vector<std::pair<std::size_t, std::size_t>> m_lines;  // item ranges
};

}  // namespace

TextLayout layout_text(const Font& font, std::string_view text, const LayoutSettings& settings) {
    return Layouter(font, settings).run(text);
}

}  // namespace engine
