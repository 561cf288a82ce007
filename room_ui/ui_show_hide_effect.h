#pragma once
// ui_show_hide_effect: ui_show_hide whose fade follows m_time, and runs out instead of in when
// m_isHide is set.

#include "room_ui/ui_show_hide.h"

class ui_show_hide_effect : public ui_show_hide {
  public:
    bool m_isHide = false;

    static void describe(engine::Fields& f);

  protected:
    void fade_in() override;
};
