/*
 * Checks Image's pixel access and the PNG decoder and encoder, using files assembled in memory. A
 * PngSpec handed to build becomes a whole file: put_u32, chunk, deflate and ihdr supply the
 * framing, while the scanlines are filtered by hand in the test. Decoded images go through
 * all_pixels to be compared with literal pixel lists. The Png fixture gathers log output, because
 * a refused file must log one error as well as give nullopt.
 */
#include "engine/image/image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <zlib.h>

#include "engine/log.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds PNG files chunk by chunk, so a test chooses every header field and can break any byte.
void put_u32(Bytes& out, std::uint32_t v) {
    // PNG stores integers most significant byte first, so 13 comes out as 0, 0, 0, 13.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

// The length counts the data alone, while the CRC covers type and data but not the length, hence
// the separate body. With no data, as for IEND, the chunk is 12 bytes: length, type and CRC at 4
// each.
Bytes chunk(const char* type, const Bytes& data) {
    Bytes out;
    put_u32(out, std::uint32_t(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    put_u32(out, std::uint32_t(crc32(0, body.data(), uInt(body.size()))));
    return out;
}

// compressBound gives the worst-case size, so compress has room. It writes the real length back
// through size, and the resize drops the unused tail, which would otherwise end up inside IDAT.
Bytes deflate(const Bytes& raw) {
    uLongf size = compressBound(uLong(raw.size()));
    Bytes out(size);
    EXPECT_EQ(compress(out.data(), &size, raw.data(), uLong(raw.size())), Z_OK);
    out.resize(size);
    return out;
}

// Filled in declaration order: {2, 1, 8, 2, 0, {...}} is 2x1, 8-bit, colour type 2, not
// interlaced. Nothing checks the scanlines against the header, so a spec may contradict itself on
// purpose.
struct PngSpec {
    std::uint32_t width, height;
    std::uint8_t depth, color_type, interlace = 0;
    Bytes scanlines;          // filter byte + row bytes, pass by pass when interlaced
    Bytes palette = {};       // PLTE chunk, when not empty
    Bytes transparency = {};  // tRNS chunk, when not empty
};

// 13 bytes of data: two sizes of 4, then five single bytes, of which the two fixed zeros are the
// compression and filter methods. With its framing the chunk takes 25 bytes, which the offsets in
// the corruption test rely on.
Bytes ihdr(std::uint32_t w, std::uint32_t h, std::uint8_t depth, std::uint8_t color_type,
           std::uint8_t interlace) {
    Bytes d;
    put_u32(d, w);
    put_u32(d, h);
    d.insert(d.end(), {depth, color_type, 0, 0, interlace});
    return chunk("IHDR", d);
}

// PNG wants PLTE before tRNS and both before IDAT, so the order of the calls to add matters.
Bytes build(const PngSpec& s) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    auto add = [&](const Bytes& c) { out.insert(out.end(), c.begin(), c.end()); };
    add(ihdr(s.width, s.height, s.depth, s.color_type, s.interlace));
    if (!s.palette.empty()) add(chunk("PLTE", s.palette));
    if (!s.transparency.empty()) add(chunk("tRNS", s.transparency));
    add(chunk("IDAT", deflate(s.scanlines)));
    add(chunk("IEND", {}));
    return out;
}

// Row by row from the top, the order in which the expected lists are written.
std::vector<Rgba8> all_pixels(const Image& img) {
    std::vector<Rgba8> out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) out.push_back(img.get_pixel(x, y));
    return out;
}

class Png : public testing::Test {
  protected:
    void SetUp() override { set_log_to_stderr(false); }
    void TearDown() override { set_log_to_stderr(true); }
    LogCapture log;
};

TEST(Image, PixelAccessFillAndFlip) {
    Image img(3, 2, {1, 2, 3, 4});
    EXPECT_EQ(img.pixels().size(), 24u);
    EXPECT_EQ(img.get_pixel(2, 1), (Rgba8{1, 2, 3, 4}));
    img.set_pixel(0, 0, {9, 9, 9, 9});
    img.set_pixel(3, 0, {7, 7, 7, 7});  // outside: ignored
    img.set_pixel(-1, 1, {7, 7, 7, 7});
    EXPECT_EQ(img.get_pixel(0, 0), (Rgba8{9, 9, 9, 9}));
    // y = 2 is one past the last row of a picture two rows high.
    EXPECT_EQ(img.get_pixel(0, 2), Rgba8{});
    EXPECT_EQ(img.get_pixel(-1, 0), Rgba8{});
    img.flip_vertical();
    EXPECT_EQ(img.get_pixel(0, 1), (Rgba8{9, 9, 9, 9}));
    EXPECT_EQ(img.get_pixel(0, 0), (Rgba8{1, 2, 3, 4}));
    img.fill({5, 6, 7, 8});
    for (const Rgba8& p : all_pixels(img)) EXPECT_EQ(p, (Rgba8{5, 6, 7, 8}));
    EXPECT_TRUE(Image(-3, 4).empty());
    EXPECT_EQ(Image(0, 4).width(), 0);
}

TEST_F(Png, EveryColourTypeExpandsToRgba8) {
    const Rgba8 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    struct Case {
        const char* name;
        PngSpec spec;
        std::vector<Rgba8> expected;
    };
    // Samples pack from the high bit down: 0b10100000 starts 1, 0, 1, giving white, black, white,
    // and the rest is padding. In the palette case 0b00100000 splits into entries 0 and 2; the
    // single tRNS byte covers entry 0 only, so blue stays opaque. The sub filter adds the pixel to
    // the left, so 5, 5, 5 after 10, 20, 30 decodes to 15, 25, 35.
    const Case cases[] = {
        {"gray 1-bit",
         {3, 1, 1, 0, 0, {0, 0b10100000}},
         {{255, 255, 255, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}}},
        {"gray 8-bit with transparent key",
         {2, 1, 8, 0, 0, {0, 0x40, 0x80}, {}, {0, 0x40}},
         {{64, 64, 64, 0}, {128, 128, 128, 255}}},
        {"palette 2-bit with alpha",
         {2, 1, 2, 3, 0, {0, 0b00100000}, {255, 0, 0, 0, 255, 0, 0, 0, 255}, {0x80}},
         {{255, 0, 0, 128}, blue}},
        {"rgb 16-bit", {1, 1, 16, 2, 0, {0, 0xff, 0xff, 0x80, 0x80, 0, 0}}, {{255, 128, 0, 255}}},
        {"gray+alpha 8-bit", {1, 1, 8, 4, 0, {0, 0x10, 0x20}}, {{16, 16, 16, 32}}},
        {"rgb 8-bit, sub filter",
         {2, 1, 8, 2, 0, {1, 10, 20, 30, 5, 5, 5}},
         {{10, 20, 30, 255}, {15, 25, 35, 255}}},
        {"rgba 16-bit", {1, 1, 16, 6, 0, {0, 0, 0, 0xff, 0xff, 0, 0, 0x80, 0x80}}, {{0, 255, 0, 128}}},
        // Adam7 of 2x2: pass 1 holds (0,0), pass 6 holds (1,0), pass 7 the whole second row.
        {"rgba interlaced",
         {2, 2, 8, 6, 1, {0, 255, 0, 0, 255, 0, 0, 0, 255, 255, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
         {red, blue, {1, 2, 3, 4}, {5, 6, 7, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto img = decode_png(build(c.spec));
        ASSERT_TRUE(img.has_value()) << (log.lines().empty() ? "" : log.lines().back().text);
        EXPECT_EQ(img->width(), int(c.spec.width));
        EXPECT_EQ(img->height(), int(c.spec.height));
        EXPECT_EQ(all_pixels(*img), c.expected);
    }
    EXPECT_EQ(log.count(LogKind::Error), 0u);
}

TEST_F(Png, EncodeDecodeRoundTrip) {
    // The factors keep each channel within a byte (6 * 36 = 216, 4 * 60 = 240, 255 - 180 = 75),
    // and alpha varies, so lost or premultiplied alpha would break the comparison.
    Image img(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            img.set_pixel(x, y,
                          {std::uint8_t(x * 36), std::uint8_t(y * 60), std::uint8_t(x * y),
                           std::uint8_t(255 - x * 30)});
    const Bytes png = encode_png(img);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::memcmp(png.data(), "\x89PNG", 4), 0);
    const auto back = decode_png(png);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, img);

    EXPECT_TRUE(encode_png(Image()).empty());
    EXPECT_TRUE(log.contains("encode_png: empty image"));
}

TEST_F(Png, CorruptInputGivesNothingAndLogs) {
    const PngSpec good{2, 1, 8, 2, 0, {0, 1, 2, 3, 4, 5, 6}};
    const Bytes valid = build(good);
    // The untouched file must decode, or the failures below would prove nothing about the damage.
    ASSERT_TRUE(decode_png(valid).has_value());
    const std::size_t idat_data = 8 + 25 + 8;  // signature, IHDR chunk, IDAT length and type

    auto with = [&](auto change) {
        Bytes b = valid;
        change(b);
        return b;
    };
    // The chunk CRCs are correct here, so a refusal comes from the header's values or from too
    // little data. 4000x4000 RGBA promises 64,004,000 raw bytes, far beyond what a few dozen
    // compressed bytes can hold at 1032:1.
    auto header_only = [](std::uint32_t w, std::uint32_t h, std::uint8_t depth, std::uint8_t type) {
        Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        const Bytes c = ihdr(w, h, depth, type, 0);
        out.insert(out.end(), c.begin(), c.end());
        const Bytes data = chunk("IDAT", deflate(Bytes(64, 0)));
        out.insert(out.end(), data.begin(), data.end());
        return out;
    };
    PngSpec short_rows = good;
    // Keeps the filter byte and the first of two pixels: 4 bytes where the row needs 7.
    short_rows.scanlines.resize(4);
    PngSpec bad_filter = good;
    // PNG defines row filters 0 to 4 only.
    bad_filter.scanlines[0] = 9;

    struct Case {
        const char* name;
        Bytes bytes;
    };
    // Byte 20 falls just after the width; the last 12 bytes are the IEND chunk; 8 + 21 is the
    // first CRC byte of IHDR, after length, type and 13 data bytes. 10000x10000 passes the side
    // limit but its 100,000,000 pixels exceed 67,108,864.
    const Case cases[] = {
        {"empty", {}},
        {"not a png", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'p', 'n', 'g', '!'}},
        {"signature only", Bytes(valid.begin(), valid.begin() + 8)},
        {"cut inside IHDR", Bytes(valid.begin(), valid.begin() + 20)},
        {"cut inside IDAT", Bytes(valid.begin(), valid.begin() + std::ptrdiff_t(idat_data) + 3)},
        {"no IEND", Bytes(valid.begin(), valid.end() - 12)},
        {"IDAT byte flipped", with([&](Bytes& b) { b[idat_data + 2] ^= 0x55; })},
        {"IHDR crc broken", with([](Bytes& b) { b[8 + 21] ^= 1; })},
        {"too few rows of data", build(short_rows)},
        {"unknown filter", build(bad_filter)},
        {"bit depth 3", header_only(2, 1, 3, 2)},
        {"zero width", header_only(0, 1, 8, 2)},
        {"palette without PLTE", header_only(2, 1, 8, 3)},
        {"side over the limit", header_only(max_png_side + 1, 1, 8, 6)},
        {"pixel count over the limit", header_only(10000, 10000, 8, 6)},
        {"huge image from a few bytes", header_only(4000, 4000, 8, 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the count below would include errors from earlier cases.
        log.clear();
        EXPECT_FALSE(decode_png(c.bytes).has_value());
        EXPECT_EQ(log.count(LogKind::Error, "decode_png: "), 1u);
    }
}

}  // namespace
}  // namespace engine
