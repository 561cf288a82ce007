#pragma once
// Reading a command's arguments (texts in m_string). A missing argument, a number that does not parse
// or a vector short of numbers is a fault of the script: it is logged with the command's key, and the
// caller gives up on the command.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "director/s_command.h"
#include "engine/math/math.h"

class director_args {
  public:
    explicit director_args(const s_command& command) : m_command(command) {}

    [[nodiscard]] std::size_t size() const { return m_command.m_string.size(); }
    [[nodiscard]] bool has(std::size_t i) const { return i < size(); }
    [[nodiscard]] std::optional<std::string_view> text(std::size_t i) const;
    [[nodiscard]] std::optional<float> number(std::size_t i) const;
    [[nodiscard]] std::optional<int> integer(std::size_t i) const;
    // Numbers joined by commas, at least `at_least` of them.
    [[nodiscard]] std::optional<std::vector<float>> numbers(std::size_t i, std::size_t at_least) const;
    // "x,y,z": the first three numbers.
    [[nodiscard]] std::optional<engine::Vec3> vector(std::size_t i) const;

  private:
    void fault(std::size_t i, std::string_view what) const;
    const s_command& m_command;
};

// Numbers joined by commas; nothing when any part is not a number.
[[nodiscard]] std::optional<std::vector<float>> parse_numbers(std::string_view text);
