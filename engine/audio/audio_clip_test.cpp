/*
 * Tests decoding, clip shape and resource loading. WAV inputs are assembled byte by byte by the
 * put_ helpers and make_wav, so a case can bend one header field and leave the rest consistent;
 * Ogg inputs come from files on disk. The fixture captures the log, which lets the failure tests
 * demand exactly one error for each broken input. Relative paths mean the tests must run from the
 * folder that holds engine/ and data/.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/files/folders.h"
#include "engine/files/resources.h"
#include "engine/files/temp_folder.h"
#include "engine/log.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, as RIFF stores its numbers, whatever the host's byte order; the cast drops the
// higher bits.
void put_u16(Bytes& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put_u32(Bytes& b, std::uint32_t v) {
    put_u16(b, v & 0xffff);
    put_u16(b, v >> 16);
}
void put_tag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

struct WavSpec {
    unsigned tag = 1;
    unsigned channels = 1;
    std::uint32_t rate = 8000;
    unsigned bits = 16;
    int block_align = -1;  // -1: the consistent value
    bool extensible = false;
};

void put_fmt(Bytes& b, const WavSpec& s) {
    put_tag(b, "fmt ");
    // The extensible form adds 24 bytes to the basic 16: 2 for the extension size, then the 22 it
    // announces (2 + 4 + 2 + 14).
    put_u32(b, s.extensible ? 40 : 16);
    put_u16(b, s.extensible ? 0xFFFE : s.tag);
    put_u16(b, s.channels);
    put_u32(b, s.rate);
    // Whole bytes per frame: stereo 16-bit gives 2 * 16 / 8 = 4. Sizes below a byte round down to
    // 0, so the 4-bit case has to pass its own value.
    const unsigned align =
        s.block_align >= 0 ? static_cast<unsigned>(s.block_align) : s.channels * s.bits / 8;
    put_u32(b, s.rate * align);
    put_u16(b, align);
    put_u16(b, s.bits);
    if (s.extensible) {
        put_u16(b, 22);
        put_u16(b, s.bits);
        put_u32(b, 0);
        put_u16(b, s.tag);  // first two bytes of the sub-format GUID
        b.insert(b.end(), 14, 0);
    }
}

// With a plain format chunk the layout is fixed: RIFF header at 0, "fmt " at 12, its size at 16,
// its body at 20, "data" at 36 and the payload at 44. BrokenWavGivesNullAndOneError cuts and
// patches by these offsets.
Bytes make_wav(const WavSpec& s, const Bytes& payload) {
    Bytes b;
    put_tag(b, "RIFF");
    put_u32(b, 0);
    put_tag(b, "WAVE");
    put_fmt(b, s);
    put_tag(b, "data");
    put_u32(b, static_cast<std::uint32_t>(payload.size()));
    b.insert(b.end(), payload.begin(), payload.end());
    // The RIFF size leaves out the tag and the size field itself, hence 8 less. It is patched in
    // last, once the total is known.
    const auto riff = static_cast<std::uint32_t>(b.size() - 8);
    std::memcpy(&b[4], &riff, 4);
    return b;
}

Bytes read_file(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

class AudioClipTest : public ::testing::Test {
  protected:
    void SetUp() override { set_log_to_stderr(false); }
    void TearDown() override { set_log_to_stderr(true); }
    LogCapture log;
};

TEST_F(AudioClipTest, WavSampleFormatsDecodeToUnitFloats) {
    float quarter = 0.25f;
    Bytes float_bytes(4);
    std::memcpy(float_bytes.data(), &quarter, 4);
    struct Case {
        const char* what;
        WavSpec spec;
        Bytes payload;
        std::vector<float> expected;
    };
    // Payloads are little-endian. For 8-bit, 0xC0 is (192 - 128) / 128 = 0.5; for 16-bit, the
    // bytes 00 40 are 0x4000, and 16384 / 32768 = 0.5. The last case has one byte beyond a 4-byte
    // stereo frame.
    const Case cases[] = {
        {"8-bit is unsigned", {1, 1, 8000, 8}, {0x00, 0x80, 0xC0}, {-1.0f, 0.0f, 0.5f}},
        {"16-bit", {1, 1, 8000, 16}, {0x00, 0x80, 0x00, 0x40}, {-1.0f, 0.5f}},
        {"24-bit", {1, 1, 8000, 24}, {0x00, 0x00, 0x80, 0x00, 0x00, 0x40}, {-1.0f, 0.5f}},
        {"32-bit integer", {1, 1, 8000, 32}, {0, 0, 0, 0x40, 0, 0, 0, 0xC0}, {0.5f, -0.5f}},
        {"32-bit float", {3, 1, 8000, 32}, float_bytes, {0.25f}},
        {"extensible 16-bit", {1, 1, 8000, 16, -1, true}, {0x00, 0x40}, {0.5f}},
        {"stereo is interleaved", {1, 2, 8000, 16}, {0x00, 0x40, 0x00, 0xC0}, {0.5f, -0.5f}},
        {"a partial last frame is dropped", {1, 2, 8000, 16}, {0x00, 0x40, 0x00, 0xC0, 0x01}, {0.5f, -0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto clip = decode_audio_clip(make_wav(c.spec, c.payload), "t");
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->channels(), static_cast<int>(c.spec.channels));
        EXPECT_EQ(clip->sample_rate(), 8000);
        ASSERT_EQ(clip->samples().size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_FLOAT_EQ(clip->samples()[i], c.expected[i]);
    }
    EXPECT_EQ(log.count(LogKind::Error), 0u);
}

TEST_F(AudioClipTest, WavSkipsOtherChunksWithTheirPadding) {
    Bytes b;
    put_tag(b, "RIFF");
    put_u32(b, 0xFFFFFFFF);  // a lying RIFF size is not relied on
    put_tag(b, "WAVE");
    put_tag(b, "LIST");
    put_u32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0});  // odd size, one pad byte
    // Found only if the reader steps over 3 + 1 bytes of the LIST chunk; without the pad byte it
    // would read one byte early and miss the tag.
    put_fmt(b, WavSpec{1, 1, 44100, 16});
    put_tag(b, "data");
    put_u32(b, 8000);
    b.insert(b.end(), 8000, 0);
    auto clip = decode_wav(b, "padded");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frames(), 4000u);
    EXPECT_DOUBLE_EQ(clip->length(), 4000.0 / 44100.0);
    EXPECT_EQ(clip->name(), "padded");
}

TEST_F(AudioClipTest, BrokenWavGivesNullAndOneError) {
    const Bytes good = make_wav({1, 1, 8000, 16}, Bytes(100, 0));
    Bytes truncated(good.begin(), good.end() - 10);
    // Ends right after the format chunk, before the "data" tag.
    Bytes no_data(good.begin(), good.begin() + 36);
    Bytes short_fmt = good;
    // Low byte of the format chunk's size, which was 16.
    short_fmt[16] = 12;  // fmt chunk claims 12 bytes
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // The payloads of the format cases hold whole frames where that has a meaning, such as 6 bytes
    // for three 16-bit channels, so the refusal comes from the header and not from a short
    // payload.
    const Case cases[] = {
        {"data runs past the end", truncated},
        {"no data chunk", no_data},
        {"format chunk too short", short_fmt},
        {"header cut short", Bytes(good.begin(), good.begin() + 10)},
        {"three channels", make_wav({1, 3, 8000, 16}, Bytes(6, 0))},
        {"12-bit samples", make_wav({1, 1, 8000, 12}, Bytes(6, 0))},
        {"64-bit float", make_wav({3, 1, 8000, 64}, Bytes(8, 0))},
        {"block size lies", make_wav({1, 2, 8000, 16, 2}, Bytes(8, 0))},
        {"zero sample rate", make_wav({1, 1, 0, 16}, Bytes(8, 0))},
        {"ADPCM", make_wav({2, 1, 8000, 4, 1}, Bytes(8, 0))},
        {"not audio at all", Bytes{'h', 'e', 'l', 'l', 'o'}},
        {"empty", Bytes{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, or errors of earlier cases would add to the count.
        log.clear();
        EXPECT_FALSE(decode_audio_clip(c.bytes, "broken"));
        EXPECT_EQ(log.count(LogKind::Error), 1u);
        EXPECT_TRUE(log.contains("\"broken\""));
    }
}

TEST_F(AudioClipTest, OggVorbisDecodesMonoAndStereo) {
    auto mono = decode_audio_clip(read_file("engine/audio/testdata/tone440.ogg"), "tone");
    ASSERT_TRUE(mono);
    EXPECT_EQ(mono->channels(), 1);
    EXPECT_EQ(mono->sample_rate(), 22050);
    // Half a second at 22050 Hz.
    EXPECT_EQ(mono->frames(), 11025u);
    EXPECT_NEAR(mono->length(), 0.5, 1e-9);
    float peak = 0;
    for (float s : mono->samples()) peak = std::max(peak, std::abs(s));
    // Vorbis is lossy, so the peak is only near the encoded amplitude.
    EXPECT_NEAR(peak, 0.5f, 0.05f);

    auto stereo = decode_audio_clip(read_file("engine/audio/testdata/stereo.ogg"), "stereo");
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->channels(), 2);
    EXPECT_EQ(stereo->frames(), 4410u);
    EXPECT_EQ(log.count(LogKind::Error), 0u);
}

TEST_F(AudioClipTest, BrokenOggGivesNullAndOneError) {
    const Bytes good = read_file("engine/audio/testdata/tone440.ogg");
    ASSERT_GT(good.size(), 200u);
    // Keeps just the "OggS" signature, so that the bytes get past decode_audio_clip's check and
    // fail inside the Ogg decoder. The 60-byte cut does the same with a genuine beginning.
    Bytes garbage(good.begin(), good.begin() + 4);
    garbage.insert(garbage.end(), 300, 0x5A);
    for (const Bytes& bytes : {Bytes(good.begin(), good.begin() + 60), garbage}) {
        log.clear();
        EXPECT_FALSE(decode_audio_clip(bytes, "bad.ogg"));
        EXPECT_EQ(log.count(LogKind::Error), 1u);
    }
}

TEST_F(AudioClipTest, CreatedClipsAreSilentAndClampTheirShape) {
    auto clip = AudioClip::create("beep", 480, 2, 48000);
    EXPECT_EQ(clip->frames(), 480u);
    EXPECT_DOUBLE_EQ(clip->length(), 0.01);
    // Index 1 is the second channel of frame 0, so the mono value is (0 + 1) / 2.
    clip->samples()[1] = 1.0f;
    EXPECT_FLOAT_EQ(clip->mono_sample(0), 0.5f);
    auto odd = AudioClip::create("odd", 10, 7, 0);
    EXPECT_EQ(odd->channels(), AudioClip::max_channels);
    EXPECT_EQ(odd->sample_rate(), 1);
}

TEST_F(AudioClipTest, LoadsAsAResourceByPathWithoutEnding) {
    TempFolder temp;
    const Folders saved = folders();
    set_folders({temp / "resources", temp / "streaming", temp / "writable"});
    Resources::reset();
    std::filesystem::create_directories(temp / "resources" / "Music");
    const Bytes wav = make_wav({1, 1, 8000, 16}, Bytes(1600, 0));
    // The stream is a temporary: it closes at the end of this statement, so the file is complete
    // before the load reads it.
    std::ofstream(temp / "resources" / "Music" / "Night.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));

    auto clip = Resources::load<AudioClip>("Music/Night");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Night");
    // 1600 bytes are 800 16-bit frames, 0.1 s at 8000 Hz.
    EXPECT_DOUBLE_EQ(clip->length(), 0.1);
    EXPECT_FALSE(Resources::load<AudioClip>("Music/Day"));
    Resources::reset();
    set_folders(saved);
}

TEST_F(AudioClipTest, EveryGameSoundDecodes) {
    std::size_t found = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("data/resources")) {
        const auto ending = entry.path().extension();
        if (ending != ".ogg" && ending != ".wav") continue;
        SCOPED_TRACE(entry.path().string());
        ++found;
        auto clip = decode_audio_clip(read_file(entry.path().c_str()), entry.path().stem().string());
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->length(), 0.0);
    }
    // Without this the test would pass on a folder with no sounds in it.
    EXPECT_GT(found, 0u);
}

}  // namespace
}  // namespace engine
