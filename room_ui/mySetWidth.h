#pragma once
// mySetWidth: sizes its sprite to a share of the interface width once, when it starts.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

class mySetWidth : public engine::Behaviour {
  public:
    float m_Screenscale = 1;  // share of the screen width

    void start() override;

    static void describe(engine::Fields& f);
};
