#pragma once
// json_text: compact JSON written straight into a string, byte for byte as the JSON library writes
// it (no spaces, its number formats, broken UTF-8 replaced). The save document is written this way:
// building the library's document first cost more than writing it.
//
//   json_text w;
//   w.begin_object();
//   w.key("m_dia"); w.value(500);
//   w.key("m_memory_append_index"); w.begin_array(); w.element(); w.value(4); w.end_array();
//   w.end_object();

#include <cstdint>
#include <string>
#include <string_view>

class json_text {
  public:
    void begin_object();
    void end_object();
    void begin_array();
    void end_array();
    // Before each member of an object, and before each element of an array.
    void key(std::string_view name);
    void element();

    void value(std::int64_t number);
    void value(int number) { value(static_cast<std::int64_t>(number)); }
    void value(double number);
    void value(std::string_view text);
    void null();

    [[nodiscard]] std::string take() { return std::move(m_out); }

  private:
    void separate();

    std::string m_out;
    bool m_comma = false;  // something stands before the next member or element
};
