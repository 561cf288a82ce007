#pragma once
// Texts of the language tables carry numbered places, "{0}", "{1}", ..., that the game fills with a
// name or a number. Filling is plain replacement: a text from data that has other braces, places out of
// order or none at all is never an error, only shown as it stands.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Every "{i}" of the text replaced by the i-th value.
[[nodiscard]] std::string fill_places(std::string text, std::initializer_list<std::string> values);

// The parts of a stored list ("a/b", "file,label"), empty ones included: "" gives one empty part.
[[nodiscard]] std::vector<std::string> split_text(std::string_view text, char separator);
