/*
 * Reads text as a sequence of colour tokens, style tokens and characters, and builds the plain
 * text, styled runs, lengths and prefixes from that sequence. The scanner tries a token at each
 * "[" and otherwise decodes one character, so brackets that form no valid token remain visible
 * text. Its state is a position, a stack of colours and a count of open tags per style; callers
 * query colour and styles right after next() returns a character.
 */
#include "engine/text/markup.h"

#include <bit>

#include "engine/text/utf8.h"

namespace engine {
namespace {

// The index of a letter is also its bit number and its slot in m_open, so reordering these changes
// what the tags mean.
constexpr char style_letters[] = {'b', 'i', 'u', 's'};  // in TextStyle bit order

int style_slot(char letter) {
    for (int i = 0; i < 4; ++i)
        if (style_letters[i] == letter) return i;
    return -1;
}

}  // namespace

// The base colour sits at the bottom of the stack, and read_token refuses to pop it.
MarkupScanner::MarkupScanner(std::string_view text, Color base) : m_text(text), m_colours{base} {}

std::uint8_t MarkupScanner::styles() const noexcept {
    std::uint8_t s = 0;
    // Tags are counted, not toggled: after "[b][b]" a single "[/b]" leaves the style on.
    for (int i = 0; i < 4; ++i)
        if (m_open[i] > 0) s |= static_cast<std::uint8_t>(1 << i);
    return s;
}

int MarkupScanner::open_count(TextStyle style) const noexcept {
    // Expects exactly one style bit; the value 4 has two trailing zeros and selects slot 2.
    return m_open[std::countr_zero(static_cast<unsigned>(style))];
}

bool MarkupScanner::next(MarkupPiece& piece) {
    if (m_at >= m_text.size()) return false;
    if (m_text[m_at] == '[' && read_token(piece)) return true;
    const Utf8Char c = decode_utf8(m_text, m_at);
    piece = {MarkupPiece::Kind::character, m_at, m_at + c.length, c.code_point};
    m_at += c.length;
    return true;
}

// Returns false before changing the position, colours or counts, which lets next() reread the "["
// as a plain character.
bool MarkupScanner::read_token(MarkupPiece& piece) {
    // Takes the nearest "]", so in "[x[b]" the first bracket fails as a token and is shown with
    // the x, after which "[b]" is read normally.
    const std::size_t close = m_text.find(']', m_at);
    if (close == std::string_view::npos) return false;
    const std::string_view inner = m_text.substr(m_at + 1, close - m_at - 1);
    MarkupPiece::Kind kind;
    if (inner == "-") {
        if (m_colours.size() < 2) return false;
        m_colours.pop_back();
        kind = MarkupPiece::Kind::pop_colour;
    } else if (inner.size() == 1 && style_slot(inner[0]) >= 0) {
        ++m_open[style_slot(inner[0])];
        kind = MarkupPiece::Kind::style_on;
    } else if (inner.size() == 2 && inner[0] == '/' && style_slot(inner[1]) >= 0) {
        int& depth = m_open[style_slot(inner[1])];
        // A closing tag with nothing open is not a token and stays visible.
        if (depth == 0) return false;
        --depth;
        kind = MarkupPiece::Kind::style_off;
    } else if (auto c = color_from_hex(inner)) {
        // Six digits carry no alpha, so the colour in force lends its own; this must happen before
        // the push.
        if (inner.size() == 6) c->a = colour().a;
        m_colours.push_back(*c);
        kind = MarkupPiece::Kind::push_colour;
    } else {
        return false;
    }
    piece = {kind, m_at, close + 1, 0};
    m_at = close + 1;
    return true;
}

MarkupText parse_markup(std::string_view text, Color base) {
    MarkupText out;
    MarkupScanner scanner(text, base);
    MarkupPiece piece;
    while (scanner.next(piece)) {
        if (piece.kind != MarkupPiece::Kind::character) continue;
        const std::string_view bytes = text.substr(piece.begin, piece.end - piece.begin);
        // A byte that is not UTF-8 becomes U+FFFD, which the renderer can draw.
        std::string shown;
        if (piece.code_point == replacement_character)
            append_utf8(shown, replacement_character);
        else
            shown = bytes;
        out.plain += shown;
        // Runs are compared by resulting look, not by tokens, so "a[b][/b]c" gives a single run.
        if (out.runs.empty() || out.runs.back().colour != scanner.colour() ||
            out.runs.back().styles != scanner.styles())
            out.runs.push_back({{}, scanner.colour(), scanner.styles()});
        out.runs.back().text += shown;
    }
    return out;
}

std::string strip_markup(std::string_view text) {
    return parse_markup(text).plain;
}

std::size_t visible_length(std::string_view text) {
    std::size_t count = 0;
    MarkupScanner scanner(text);
    MarkupPiece piece;
    while (scanner.next(piece))
        if (piece.kind == MarkupPiece::Kind::character) ++count;
    return count;
}

// Cuts after the wanted characters and closes what is still open. For "a[b]bc[/b]" and 2 it stops
// on c with cut at 5, giving "a[b]b" plus "[/b]".
std::string visible_prefix(std::string_view text, std::size_t visible) {
    MarkupScanner scanner(text);
    MarkupPiece piece;
    std::size_t shown = 0;
    std::size_t cut = 0;
    // Stops at the first character past the wanted ones, so the tokens before it are kept; reading a
    // character leaves the scanner's colours and styles as they were.
    while (scanner.next(piece)) {
        // The count rises only for characters. If the text ends first, all of it is kept, and
        // unclosed tags are still closed below.
        if (piece.kind == MarkupPiece::Kind::character && shown++ == visible) break;
        cut = piece.end;
    }
    std::string out(text.substr(0, cut));
    // Colours and styles are tracked separately, so the closing tokens need not mirror the order
    // of opening.
    for (std::size_t i = 0; i < scanner.pushed_colours(); ++i) out += "[-]";
    for (int i = 0; i < 4; ++i)
        for (int n = scanner.open_count(static_cast<TextStyle>(1 << i)); n > 0; --n) {
            out += "[/";
            out += style_letters[i];
            out += ']';
        }
    return out;
}

}  // namespace engine
