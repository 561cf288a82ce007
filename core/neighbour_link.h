#pragma once
// neighbour_link: a port, the one way code calls up a floor. A module declares a port where it reaches
// a piece that a module above it (or one not built yet) owns, as an interface of exactly what it asks
// of that piece, and names the port "<folder>.<piece>". The game's wiring (app/registration.cpp) plugs
// in, once, a getter that gives the live piece or null while that piece is not there; the caller then
// skips what is missing. Calls that go down or sideways include their callee directly and need no port.
//
// Every port adds itself to one list (all_neighbour_links), which the wiring test reads: after
// registration each port is plugged or named as not built yet. Tests plug stand-ins with test_plug,
// which puts the game's plug back when it goes.
//
// Main thread only; ports are namespace-scope or static inline variables that live for the process.

#include <string_view>
#include <vector>

class neighbour_link_base {
  public:
    neighbour_link_base(const neighbour_link_base&) = delete;
    neighbour_link_base& operator=(const neighbour_link_base&) = delete;

    [[nodiscard]] std::string_view name() const { return m_name; }
    [[nodiscard]] virtual bool plugged() const = 0;
    // Plugged, and its piece is there now.
    [[nodiscard]] virtual bool piece_here() const = 0;

  protected:
    explicit neighbour_link_base(std::string_view name);
    ~neighbour_link_base() = default;

  private:
    std::string_view m_name;
};

// Every port of the program, in the order they were made.
[[nodiscard]] const std::vector<const neighbour_link_base*>& all_neighbour_links();

template <class Piece>
class neighbour_link final : public neighbour_link_base {
  public:
    using getter = Piece* (*)();
    explicit neighbour_link(std::string_view name) : neighbour_link_base(name) {}

    void plug(getter get) { m_get = get; }
    [[nodiscard]] bool plugged() const override { return m_get != nullptr; }
    [[nodiscard]] bool piece_here() const override { return get() != nullptr; }
    // The live piece, or null when the port is not plugged or the piece is not there now.
    [[nodiscard]] Piece* get() const { return m_get ? m_get() : nullptr; }

    // A test's stand-in while it lives; the plug before it comes back after.
    class test_plug {
      public:
        test_plug(neighbour_link& port, getter get) : m_port(port), m_before(port.m_get) { port.m_get = get; }
        ~test_plug() { m_port.m_get = m_before; }
        test_plug(const test_plug&) = delete;
        test_plug& operator=(const test_plug&) = delete;

      private:
        neighbour_link& m_port;
        getter m_before;
    };

  private:
    getter m_get = nullptr;
};
