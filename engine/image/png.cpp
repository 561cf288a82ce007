// PNG decode and encode on libpng. Decoding uses the classic API so every colour type and bit depth is
// expanded exactly as stored (no gamma conversion); libpng reports errors by longjmp, so the function
// that calls setjmp holds nothing with a destructor and everything it owns lives in the caller.

#include <csetjmp>
#include <cstring>
#include <exception>
#include <string>

#include <png.h>

#include "engine/image/image.h"
#include "engine/log.h"

namespace engine {

namespace {

// Deflate cannot shrink data by more than about 1032:1, so a header that promises more pixels than the
// rest of the file could hold is corrupt; refusing it early keeps tiny files from allocating gigabytes.
constexpr std::uint64_t max_deflate_ratio = 1032;

struct DecodeJob {
    std::span<const std::uint8_t> input;
    std::size_t pos = 0;
    std::string error;
    Image image;
    std::vector<png_bytep> rows;
};

[[noreturn]] void on_error(png_structp png, png_const_charp message) {
    auto* job = static_cast<DecodeJob*>(png_get_error_ptr(png));
    job->error = message ? message : "unknown error";
    png_longjmp(png, 1);
}

// Warnings are about ancillary chunks (profiles, text) that we do not use.
void on_warning(png_structp, png_const_charp) {}

void read_input(png_structp png, png_bytep out, std::size_t count) {
    auto* job = static_cast<DecodeJob*>(png_get_io_ptr(png));
    if (job->input.size() - job->pos < count) png_error(png, "unexpected end of data");
    std::memcpy(out, job->input.data() + job->pos, count);
    job->pos += count;
}

// Returns false after a libpng error (the message is in job->error).
bool read_png(png_structp png, png_infop info, DecodeJob* job) {
    if (setjmp(png_jmpbuf(png))) return false;

    png_set_read_fn(png, job, read_input);
    png_set_user_limits(png, max_png_side, max_png_side);
    png_read_info(png, info);

    png_uint_32 width = 0, height = 0;
    int bit_depth = 0, color_type = 0;
    png_get_IHDR(png, info, &width, &height, &bit_depth, &color_type, nullptr, nullptr, nullptr);
    if (std::uint64_t(width) * height > std::uint64_t(max_png_pixels)) png_error(png, "image too large");
    const std::uint64_t raw_bytes = std::uint64_t(height) * (1 + png_get_rowbytes(png, info));
    const std::uint64_t rest = job->input.size() - job->pos;
    if (raw_bytes > (rest + 64) * max_deflate_ratio) png_error(png, "image data shorter than its size");

    if (color_type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (color_type == PNG_COLOR_TYPE_GRAY && bit_depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (bit_depth == 16) png_set_scale_16(png);
    if (color_type == PNG_COLOR_TYPE_GRAY || color_type == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);  // opaque alpha where the file has none
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t(width) * 4) png_error(png, "unexpected pixel layout");

    job->image = Image(int(width), int(height));
    std::uint8_t* first = job->image.pixels().data();
    job->rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) job->rows[y] = first + std::size_t(y) * width * 4;
    png_read_image(png, job->rows.data());
    png_read_end(png, nullptr);
    return true;
}

// Owns the libpng structures for one decode.
class ReadStruct {
  public:
    explicit ReadStruct(DecodeJob* job)
        : m_png(png_create_read_struct(PNG_LIBPNG_VER_STRING, job, on_error, on_warning)),
          m_info(m_png ? png_create_info_struct(m_png) : nullptr) {}
    ~ReadStruct() {
        if (m_png) png_destroy_read_struct(&m_png, m_info ? &m_info : nullptr, nullptr);
    }
    ReadStruct(const ReadStruct&) = delete;
    ReadStruct& operator=(const ReadStruct&) = delete;

    [[nodiscard]] png_structp png() const { return m_png; }
    [[nodiscard]] png_infop info() const { return m_info; }

  private:
    png_structp m_png;
    png_infop m_info;
};

}  // namespace

std::optional<std::pair<int, int>> png_size(std::span<const std::uint8_t> bytes) {
    // The signature, then the IHDR chunk first of all: its length, its name, width and height.
    static constexpr std::uint8_t kStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                              0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    if (bytes.size() < sizeof kStart + 8 || std::memcmp(bytes.data(), kStart, sizeof kStart) != 0)
        return std::nullopt;
    const auto big_endian = [&](std::size_t at) {
        return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 |
               std::uint32_t(bytes[at + 2]) << 8 | std::uint32_t(bytes[at + 3]);
    };
    const std::uint32_t width = big_endian(16), height = big_endian(20);
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) return std::nullopt;
    return std::pair{int(width), int(height)};
}

std::optional<Image> decode_png(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        log_error("decode_png: not a PNG file");
        return std::nullopt;
    }
    DecodeJob job;
    job.input = bytes;
    try {
        ReadStruct reader(&job);
        if (!reader.info()) {
            log_error("decode_png: out of memory");
            return std::nullopt;
        }
        if (!read_png(reader.png(), reader.info(), &job)) {
            log_errorf("decode_png: {}", job.error);
            return std::nullopt;
        }
    } catch (const std::exception& e) {
        log_errorf("decode_png: {}", e.what());
        return std::nullopt;
    }
    return std::move(job.image);
}

std::vector<std::uint8_t> encode_png(const Image& image, PngChannels channels) {
    if (image.empty()) {
        log_error("encode_png: empty image");
        return {};
    }
    png_image desc;
    std::memset(&desc, 0, sizeof desc);
    desc.version = PNG_IMAGE_VERSION;
    desc.width = png_uint_32(image.width());
    desc.height = png_uint_32(image.height());
    desc.format = channels == PngChannels::rgb ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;

    // The simplified API writes the layout it is given, so RGB takes the alpha out first.
    std::vector<std::uint8_t> rgb;
    if (channels == PngChannels::rgb) {
        const auto& rgba = image.pixels();
        rgb.resize(rgba.size() / 4 * 3);
        for (std::size_t p = 0, q = 0; p < rgba.size(); p += 4, q += 3) {
            rgb[q] = rgba[p];
            rgb[q + 1] = rgba[p + 1];
            rgb[q + 2] = rgba[p + 2];
        }
    }

    // First pass measures, second writes; the simplified API frees its own state either way.
    png_alloc_size_t size = 0;
    const void* pixels =
        channels == PngChannels::rgb ? static_cast<const void*>(rgb.data()) : image.pixels().data();
    if (!png_image_write_to_memory(&desc, nullptr, &size, 0, pixels, 0, nullptr)) {
        log_errorf("encode_png: {}", desc.message);
        return {};
    }
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&desc, out.data(), &size, 0, pixels, 0, nullptr)) {
        log_errorf("encode_png: {}", desc.message);
        return {};
    }
    out.resize(size);
    return out;
}

}  // namespace engine
