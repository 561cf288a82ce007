/*
 * Builds the content folder's files in memory: two XML manifests, two advert pictures, a patterned
 * square and three notices. Each advert is painted back to front on one opaque image, with discs,
 * the heart and glyphs all going through the same blend, so a later layer covers or tints what
 * lies under it. The finished image is encoded as PNG and held in a string like the text files. No
 * clock or random source is used, but the advert bytes depend on the default font and the PNG
 * encoder, so a change to either changes the output.
 */
#include "tools/content_folder/content_folder.h"

#include <algorithm>
#include <cmath>

#include "engine/image/image.h"
#include "engine/text/font.h"
#include "engine/text/layout.h"

namespace content_folder {

namespace {

using engine::Image;
using engine::Rgba8;

Rgba8 mix(Rgba8 a, Rgba8 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const auto channel = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// Paints over what is there; the picture stays as opaque as it was.
void blend(Image& image, int x, int y, Rgba8 colour, float coverage) {
    const Rgba8 under = image.get_pixel(x, y);
    // Shape coverage and the colour's own alpha multiply: alpha 90 at full coverage moves the
    // pixel about 35% towards the colour.
    Rgba8 out = mix(under, colour, coverage * (colour.a / 255.0f));
    out.a = under.a;
    image.set_pixel(x, y, out);
}

// A soft disc: full inside `radius`, fading out over `soft` pixels.
void disc(Image& image, float cx, float cy, float radius, float soft, Rgba8 colour) {
    const int x0 = static_cast<int>(cx - radius - soft), x1 = static_cast<int>(cx + radius + soft) + 1;
    const int y0 = static_cast<int>(cy - radius - soft), y1 = static_cast<int>(cy + radius + soft) + 1;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // With radius 26 and soft 6, a pixel centre 29 away gets (32 - 29) / 6 = 0.5. A soft
            // of zero takes the hard-edged branch, which avoids dividing by zero.
            const float coverage =
                soft > 0 ? std::clamp((radius + soft - d) / soft, 0.0f, 1.0f) : (d <= radius ? 1.0f : 0.0f);
            if (coverage > 0) blend(image, x, y, colour, coverage);
        }
    }
}

// The classic heart curve, (x^2 + y^2 - 1)^3 - x^2 y^3 <= 0, scaled to `size` and edge-smoothed.
void heart(Image& image, float cx, float cy, float size, Rgba8 colour) {
    // The shifted curve reaches about 1.2 sizes from the centre at most, so 1.4 leaves a margin; a
    // smaller factor could cut off the tip.
    const int reach = static_cast<int>(size * 1.4f);
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            float inside = 0;
            for (int s = 0; s < 4; ++s) {  // 2 x 2 samples for a smooth edge
                const float px = (x + 0.25f + 0.5f * (s % 2)) / size;
                // Image rows grow downwards, so the sign is flipped to keep the lobes on top.
                // Adding 0.2 puts the curve's origin 0.2 sizes below the centre, 15.6 pixels at
                // size 78, which roughly centres the heart's height.
                const float py = -(y + 0.25f + 0.5f * (s / 2)) / size + 0.2f;
                const float a = px * px + py * py - 1;
                if (a * a * a - px * px * py * py * py <= 0) inside += 0.25f;
            }
            if (inside > 0) blend(image, static_cast<int>(cx) + x, static_cast<int>(cy) + y, colour, inside);
        }
    }
}

// One line of text centred on `centre_x`, its baseline at `baseline`.
void text(Image& image, std::string_view line, int size, float centre_x, float baseline, Rgba8 colour) {
    const engine::FontPtr font = engine::default_font();
    engine::LayoutSettings settings;
    settings.font_size = size;
    settings.width = static_cast<float>(image.width());
    settings.height = static_cast<float>(size) * 2;
    settings.alignment = engine::TextAlignment::center;
    const engine::TextLayout layout = engine::layout_text(*font, line, settings);
    if (layout.lines.empty()) return;
    // The layout centres the line in the image's full width, so only the difference is added: a
    // centre of 250 on an 800 pixel image shifts the glyphs by -150. The empty check above must
    // come first, because the next line reads the first laid-out line.
    const float dx = centre_x - image.width() / 2.0f;
    const float dy = baseline - layout.lines.front().baseline;
    for (const engine::PlacedGlyph& g : layout.glyphs) {
        const engine::GlyphBitmap& bitmap = font->glyph(g.code_point, size);
        const int left = static_cast<int>(std::lround(g.x + dx)) + bitmap.left;
        const int top = static_cast<int>(std::lround(g.baseline + dy)) - bitmap.top;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const std::uint8_t c = bitmap.coverage[static_cast<std::size_t>(y * bitmap.width + x)];
                if (c > 0) blend(image, left + x, top + y, colour, c / 255.0f);
            }
        }
    }
}

// Holds bare pointers, so the strings must outlive the call that paints them; string literals do.
struct AdvertTexts {
    const char* title;
    const char* line;
    const char* tag;
};

// Dusk in her room: a warm sky through the window, soft lights, a heart, the game's name.
Image advert_picture(const AdvertTexts& texts) {
    constexpr int w = 800, h = 480;
    Image image(w, h, Rgba8{0, 0, 0, 255});
    const Rgba8 top{255, 168, 176, 255}, middle{222, 150, 214, 255}, bottom{120, 104, 190, 255};
    for (int y = 0; y < h; ++y) {
        const float t = static_cast<float>(y) / (h - 1);
        // Both halves meet at the middle colour, so there is no visible seam. Row 240 has t of
        // about 0.501 and lies about 91% of the way from top to middle.
        const Rgba8 row = t < 0.55f ? mix(top, middle, t / 0.55f) : mix(middle, bottom, (t - 0.55f) / 0.45f);
        for (int x = 0; x < w; ++x) image.set_pixel(x, y, row);
    }
    // Painted before the window so that the translucent pane and bars tint it.
    disc(image, 655, 130, 26, 6, {255, 250, 225, 230});  // the moon, seen through the window
    // The window: a lighter pane with its cross of bars.
    const Rgba8 pane{255, 236, 214, 90}, bar{255, 255, 255, 150};
    for (int y = 70; y < 330; ++y) {
        for (int x = 520; x < 720; ++x) {
            const bool frame =
                x < 528 || x >= 712 || y < 78 || y >= 322 || std::abs(x - 620) < 4 || std::abs(y - 200) < 4;
            blend(image, x, y, frame ? bar : pane, 1.0f);
        }
    }
    // Lights floating in the room.
    const struct {
        float x, y, r;
    } lights[] = {{90, 90, 18},   {170, 380, 26}, {300, 60, 12}, {440, 410, 16},
                  {760, 400, 22}, {60, 300, 10},  {480, 120, 9}, {380, 300, 7}};
    // The radius also serves as the softness, so a light of radius 18 fades out 36 pixels from its
    // centre.
    for (const auto& l : lights) disc(image, l.x, l.y, l.r, l.r, {255, 255, 255, 80});
    heart(image, 250, 190, 78, {255, 92, 128, 255});
    disc(image, 212, 150, 12, 10, {255, 255, 255, 120});  // its shine
    const Rgba8 white{255, 255, 255, 255};
    text(image, texts.title, 76, 250, 360, white);
    text(image, texts.line, 34, 250, 412, white);
    text(image, texts.tag, 22, 620, 372, {255, 255, 255, 210});
    return image;
}

// A QR-like picture: the three corner squares and a fixed speckle between them (it encodes nothing).
bool qr_cell_dark(int x, int y, int cells) {
    // The corner squares are tested first and return at once, so the speckle never reaches inside
    // them. With 21 cells the far ones start at cell 14.
    for (const auto& [fx, fy] : {std::pair{0, 0}, std::pair{cells - 7, 0}, std::pair{0, cells - 7}}) {
        const int dx = x - fx, dy = y - fy;
        if (dx < 0 || dy < 0 || dx > 6 || dy > 6) continue;
        const bool ring = dx == 0 || dy == 0 || dx == 6 || dy == 6;
        const bool centre = dx >= 2 && dx <= 4 && dy >= 2 && dy <= 4;
        return ring || centre;
    }
    return (x * 7 + y * 13 + x * y) % 5 < 2;
}

Image qr_picture() {
    constexpr int cells = 21, cell = 6;
    Image image(cells * cell, cells * cell, Rgba8{255, 255, 255, 255});
    for (int y = 0; y < cells * cell; ++y) {
        for (int x = 0; x < cells * cell; ++x) {
            // Integer division turns 6 by 6 pixels into one cell: pixel 13 falls in cell 2.
            if (qr_cell_dark(x / cell, y / cell, cells)) image.set_pixel(x, y, {20, 20, 30, 255});
        }
    }
    return image;
}

std::string png(const Image& image) {
    const auto bytes = engine::encode_png(image);
    return std::string(bytes.begin(), bytes.end());
}

// Out of review, Alipay off, prices as listed, no ad providers: what this build offers.
std::string manifest(const char* advert) {
    // The name goes in unescaped, so it must not hold quotes, ampersands or angle brackets.
    return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n") +
           "<ver review=\"0\" androidZhifu=\"0\" free=\"0\" sale=\"1\" advertImage_url=\"" + advert +
           "\"/>\n";
}

}  // namespace

// The advert names passed to the manifests must match the picture entries below; nothing checks
// this, so rename both together. Each call paints and encodes everything again.
std::vector<File> files() {
    return {
        {"version_cn5.xml", manifest("advert_cn.png")},
        {"version_eng5.xml", manifest("advert_en.png")},
        {"advert_cn.png", png(advert_picture({"RoomLife", "她在房间里等你", "今晚也一起吧"}))},
        {"advert_en.png",
         png(advert_picture({"RoomLife", "She is waiting in her room", "Spend tonight together"}))},
        {"qrcode.png", png(qr_picture())},
        {"gonggao.txt",
         "欢迎来到 RoomLife。\n她的房间已经准备好了：陪她度过每一天，为她挑选衣服和妆容，一起拍下照片。\n"},
        {"gonggao_cn.txt",
         "歡迎來到 RoomLife。\n她的房間已經準備好了：陪她度過每一天，為她挑選衣服和妝容，一起拍下照片。\n"},
        {"gonggao_en.txt",
         "Welcome to RoomLife.\nHer room is ready: spend the days with her, choose her clothes and makeup, "
         "and take "
         "photos together.\n"},
    };
}

}  // namespace content_folder
