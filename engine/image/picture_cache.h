#pragma once
// Decoded pictures kept for the next start. A PNG decoded once is written as its raw pixels to the
// writable folder's "cache/pictures", named for a hash of the PNG's bytes, so the next start of the
// game (or the next run of this process) reads it back with a copy where decoding inflates and
// filters every row. Keyed by content, it serves pictures from files, from inside models and from
// downloads alike, and a changed picture simply has another name. A cache file that is damaged, of
// another version or of other bytes is ignored and written anew; without a writable folder the
// pictures are just decoded. The folder is kept under a quarter of a gigabyte, oldest files going
// first. Safe to call from any thread.

#include <cstdint>
#include <optional>
#include <span>

#include "engine/image/image.h"

namespace engine {

// decode_png, through the cache.
[[nodiscard]] std::optional<Image> decode_png_cached(std::span<const std::uint8_t> png);

}  // namespace engine
