#include "engine/image/picture_cache.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/files/file_io.h"
#include "engine/files/folders.h"
#include "engine/log.h"

namespace engine {

namespace {

constexpr std::uint32_t kMagic = 0x58504c52;  // "RLPX"
constexpr std::uint32_t kVersion = 1;
constexpr std::uintmax_t kMostBytes = 256u << 20;     // past this the oldest files go...
constexpr std::uintmax_t kTrimmedBytes = 128u << 20;  // ...until this much is left

struct Header {
    std::uint32_t magic = kMagic;
    std::uint32_t version = kVersion;
    std::uint32_t width = 0, height = 0;
    std::uint64_t png_size = 0;
    std::uint64_t png_hash = 0;     // a second hash of the PNG: the file name's could collide
    std::uint64_t pixels_hash = 0;  // of the pixels: a file torn by a crash does not match
};

// 64-bit FNV-1a over bytes, and a word at a time over pixels (whose size is a multiple of 4).
std::uint64_t hash_bytes(std::span<const std::uint8_t> bytes, std::uint64_t h = 14695981039346656037ull) {
    for (const std::uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}
std::uint64_t hash_words(std::span<const std::uint8_t> bytes) {
    std::uint64_t h = 14695981039346656037ull;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t w = 0;
        std::memcpy(&w, bytes.data() + i, 8);
        h = (h ^ w) * 1099511628211ull;
    }
    return hash_bytes(bytes.subspan(i), h);
}

std::mutex g_trim;       // one trim at a time
bool g_trimmed = false;  // the folder was looked at in this process

std::filesystem::path cache_folder() {
    const std::filesystem::path& writable = folders().writable;
    return writable.empty() ? std::filesystem::path() : writable / "cache" / "pictures";
}

// Reads exactly `size` bytes, or says it could not.
bool read_exactly(int fd, void* into, std::size_t size) {
    auto* at = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t n = ::read(fd, at, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        size -= std::size_t(n);
    }
    return true;
}

std::optional<Image> read_cached(const std::filesystem::path& file, std::span<const std::uint8_t> png,
                                 std::uint64_t png_hash) {
    // Through the regular-file open: a FIFO left at the name must not block the start.
    const int fd = open_regular_file(file, O_RDONLY);
    if (fd < 0) return std::nullopt;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    Header h;
    if (!read_exactly(fd, &h, sizeof h)) return std::nullopt;
    if (h.magic != kMagic || h.version != kVersion || h.png_size != png.size() || h.png_hash != png_hash ||
        h.width == 0 || h.height == 0 || h.width > std::uint32_t(max_png_side) ||
        h.height > std::uint32_t(max_png_side) || std::int64_t(h.width) * h.height > max_png_pixels)
        return std::nullopt;
    Image image(int(h.width), int(h.height));
    const std::span<std::uint8_t> pixels = image.pixels();
    char past_end = 0;
    if (!read_exactly(fd, pixels.data(), pixels.size()) || ::read(fd, &past_end, 1) != 0) return std::nullopt;
    if (hash_words(pixels) != h.pixels_hash) return std::nullopt;
    return image;
}

// Oldest first until the folder is small again; once a process.
void trim(const std::filesystem::path& folder) {
    std::lock_guard lock(g_trim);
    if (g_trimmed) return;
    g_trimmed = true;
    std::error_code ec;
    struct Entry {
        std::filesystem::path path;
        std::filesystem::file_time_type written;
        std::uintmax_t size;
    };
    std::vector<Entry> entries;
    std::uintmax_t total = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        const auto size = e.file_size(ec);
        if (ec) continue;
        entries.push_back({e.path(), e.last_write_time(ec), size});
        total += size;
    }
    if (total <= kMostBytes) return;
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.written < b.written; });
    for (const Entry& e : entries) {
        if (total <= kTrimmedBytes) break;
        if (std::filesystem::remove(e.path, ec)) total -= e.size;
    }
}

void write_cached(const std::filesystem::path& folder, const std::filesystem::path& file, const Image& image,
                  std::span<const std::uint8_t> png, std::uint64_t png_hash) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    trim(folder);
    Header h;
    h.width = std::uint32_t(image.width());
    h.height = std::uint32_t(image.height());
    h.png_size = png.size();
    h.png_hash = png_hash;
    h.pixels_hash = hash_words(image.pixels());
    // A cache needs no sync: a file a crash leaves torn fails its hash and is made again.
    const std::filesystem::path part =
        file.string() + fmt::format(".{}.part", std::hash<std::thread::id>{}(std::this_thread::get_id()));
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(image.pixels().data()),
                  std::streamsize(image.pixels().size()));
        if (!out) {
            out.close();
            std::filesystem::remove(part, ec);
            return;
        }
    }
    std::filesystem::rename(part, file, ec);
    if (ec) std::filesystem::remove(part, ec);
}

}  // namespace

std::optional<Image> decode_png_cached(std::span<const std::uint8_t> png) {
    const std::filesystem::path folder = cache_folder();
    if (folder.empty()) return decode_png(png);
    const std::uint64_t name_hash = std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    const std::uint64_t png_hash = hash_bytes(png);
    const std::filesystem::path file = folder / fmt::format("{:016x}-{}.rgba", name_hash, png.size());
    if (auto cached = read_cached(file, png, png_hash)) return cached;
    auto image = decode_png(png);
    if (image) write_cached(folder, file, *image, png, png_hash);
    return image;
}

}  // namespace engine
