#pragma once
// neighbour_link: how a module reaches a piece of the room that a module above it (or one not built
// yet) owns. The game's wiring (app/registration.cpp) plugs in, once, a getter that gives the live piece
// or null while that piece is not in the room; the caller then skips what is missing. Tests plug in
// stand-ins.

template <class Piece>
class neighbour_link {
  public:
    using getter = Piece* (*)();
    void plug(getter get) { m_get = get; }
    [[nodiscard]] Piece* get() const { return m_get ? m_get() : nullptr; }

  private:
    getter m_get = nullptr;
};
