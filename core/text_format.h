#pragma once
// Texts of the language tables carry numbered places, "{0}", "{1}", ..., that the game fills with a
// name or a number. Filling is plain replacement: a text from data that has other braces, places out of
// order or none at all is never an error, only shown as it stands.

#include <initializer_list>
#include <string>

// Every "{i}" of the text replaced by the i-th value.
[[nodiscard]] std::string fill_places(std::string text, std::initializer_list<std::string> values);
