#pragma once
// Random lower-case letters and digits for the names and passwords of automatically registered
// accounts. Every character comes from the operating system's secure random source, since the
// digits are a password.

#include <string>

namespace random_strings {

[[nodiscard]] std::string CreateRandomLetter(int letter);
[[nodiscard]] std::string CreateRandomNum(int num);
// CreateRandomLetter(Letter) followed by CreateRandomNum(num).
[[nodiscard]] std::string CreateRandom(int Letter, int num);

}  // namespace random_strings
