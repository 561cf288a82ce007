#pragma once
// UITable: like a grid, but each cell is as large as what its child shows (the bounds of the
// widgets below it), so rows and columns take the size of their largest entry. Children are
// placed row by row, `columns` to a row (0: one row), their top-left corners at the cell's with
// `padding` around each.

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace engine {

class UITable final : public Behaviour {
  public:
    static constexpr const char* component_type_name = "UITable";
    static void describe(Fields& f);

    [[nodiscard]] int columns() const { return m_columns; }
    void set_columns(int columns) { m_columns = columns; }
    [[nodiscard]] Vec2 padding() const { return m_padding; }
    void set_padding(Vec2 padding) { m_padding = padding; }
    void set_hide_inactive(bool hide) { m_hide_inactive = hide; }
    void set_reposition_now(bool now) { m_reposition_now = now; }

    void reposition();

    void start() override;
    void update() override;

  private:
    int m_columns = 0;
    Vec2 m_padding{0.0f};
    bool m_hide_inactive = true;
    bool m_reposition_now = false;
};

}  // namespace engine
