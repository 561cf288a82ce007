/*
 * Checks the command table by adding keys and comparing the function pointers its lookup returns.
 * Each test builds its own table, so nothing carries over from one to the other. The commands are
 * compared by address and never called, so no director or script line has to be set up.
 */
#include "director/director_commands.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "director/s_command.h"

namespace {

// Each key answers with its own command, so a test can tell which entry a lookup found.
template <int N>
bool numbered(director&, s_command&) {
    return N % 2 == 0;
}

TEST(DirectorCommandTable, EveryKeyFindsItsOwnCommandAndNearMissesFindNone) {
    // Keys of every length a word read covers differently, and long ones that share their size
    // and their first and last eight bytes and differ only in the middle.
    const std::vector<std::string> keys = {"a",
                                           "ab",
                                           "abc",
                                           "axc",
                                           "abcd",
                                           "abcdefg",
                                           "abcxefg",
                                           "guide",
                                           "hide_phone",
                                           "show_head_point",
                                           "hide_head_point",
                                           "abcdefgh",
                                           "abcdefghijklmnop",
                                           "abcdefghXjklmnop",
                                           "begin_middle_part_end",
                                           "begin_MIDDLE_part_end",
                                           "begin_middle_PART_end"};
    const director_command commands[] = {
        &numbered<0>,  &numbered<1>,  &numbered<2>,  &numbered<3>,  &numbered<4>,  &numbered<5>,
        &numbered<6>,  &numbered<7>,  &numbered<8>,  &numbered<9>,  &numbered<10>, &numbered<11>,
        &numbered<12>, &numbered<13>, &numbered<14>, &numbered<15>, &numbered<16>};
    // Both loops use one index for the two lists, so a key added without its command has to stop
    // the test here, before commands[i] reads past the end.
    ASSERT_EQ(std::size(commands), keys.size());
    director_command_table table;
    for (std::size_t i = 0; i < keys.size(); ++i) table.add(keys[i], commands[i]);
    // Lookups begin once all 17 keys are in, so an entry lost or hidden by a later add shows up
    // too.
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(table.find(keys[i]), commands[i]) << keys[i];

    // "begin_middlE_part_end" has the size (21), first eight bytes "begin_mi" and last eight
    // "part_end" of a stored key, so only the comparison of the full strings can reject it.
    for (const char* missing : {"", "b", "abd", "abcde", "guid", "guidee", "hide_phonf", "abcdefghijklmnoq",
                                "begin_middle_part_enD", "begin_middlE_part_end", "begin_middle_part_end_"})
        EXPECT_EQ(table.find(missing), nullptr) << missing;
}

TEST(DirectorCommandTable, ASecondCommandForAKeyIsRefusedAndTheFirstKept) {
    director_command_table table;
    table.add("wait", &numbered<0>);
    table.add("wait", &numbered<1>);
    // Size 0 marks a free slot, so an empty key can't be an entry.
    table.add("", &numbered<1>);
    EXPECT_EQ(table.find("wait"), &numbered<0>);
    EXPECT_EQ(table.find(""), nullptr);
}

}  // namespace
