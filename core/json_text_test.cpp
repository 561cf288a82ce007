/*
 * Builds one document twice, side by side, through json_text and through the library's
 * ordered_json, then compares the two strings byte for byte. Both sides must add members in the
 * same order, since ordered_json keeps insertion order and the comparison is of text.
 */
#include "core/json_text.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using ordered_json = nlohmann::ordered_json;

// The replace handler matters: the default one throws on the broken UTF-8 used below.
std::string library(const ordered_json& doc) {
    return doc.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

TEST(JsonText, WritesWhatTheLibraryWrites) {
    // The explicit length 5 keeps the zero byte and the x after it, which a plain literal would
    // lose. The "\x7f" text is ASCII, yet plain() rejects it, so it takes the library path.
    const std::string texts[] = {"",
                                 "Mirel",
                                 "雪 ☃ snow",
                                 "a\"b\\c",
                                 "tab\there\nline",
                                 std::string("nul\0x", 5),
                                 "\x7f",
                                 "bad \xC3 utf8 \xFF\xFE end",
                                 "\xE2\x82",
                                 "ok \xF0\x9F\x98\x80"};
    const double doubles[] = {0.0,
                              -0.0,
                              1.0,
                              0.125,
                              2.5,
                              1e21,
                              1e-7,
                              123456789.125,
                              -3.75,
                              1e15,
                              1e16,
                              0.1,
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()};
    // The int64 minimum is the longest integer, 20 characters with its sign, and must fit the
    // writer's 24-character buffer.
    const std::int64_t ints[] = {
        0, -1, 7, 2147483647, -2147483648LL, std::numeric_limits<std::int64_t>::min()};

    json_text w;
    ordered_json doc = ordered_json::object();
    w.begin_object();
    w.key("texts");
    w.begin_array();
    for (const std::string& t : texts) {
        w.element();
        w.value(std::string_view(t));
        doc["texts"].push_back(t);
    }
    w.end_array();
    w.key("numbers");
    w.begin_object();
    // Shared by both loops: 14 doubles take d0 to d13, so the integers start at i14.
    int n = 0;
    for (const double d : doubles) {
        const std::string name = "d" + std::to_string(n++);
        w.key(name);
        w.value(d);
        doc["numbers"][name] = d;
    }
    for (const std::int64_t i : ints) {
        const std::string name = "i" + std::to_string(n++);
        w.key(name);
        w.value(i);
        doc["numbers"][name] = i;
    }
    w.end_object();
    // Keys go through value() as well, so a stray byte in a name must be replaced just as in a
    // text.
    w.key("键 \x80");
    w.null();
    doc["键 \x80"] = nullptr;
    // No comma may appear inside an empty array, though one must precede its key.
    w.key("empty");
    w.begin_array();
    w.end_array();
    doc["empty"] = ordered_json::array();
    w.end_object();
    EXPECT_EQ(w.take(), library(doc));
}

}  // namespace
