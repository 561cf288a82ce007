#pragma once
// ui_base: the UI root's component. When it starts it joins the shared dialog box to the bus: the
// dialog does not join by itself, so without ui_base it hears no requests. It hears nothing itself.

#include <memory>

#include "core/IMessage.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

class ui_base : public engine::Behaviour, public IMessage {
  public:
    engine::Ref<engine::SceneObject> m_select_dialog_box;  // carries the select_dialog_box

    void message(const std::shared_ptr<s_message>&) override {}

    void start() override;

    static void describe(engine::Fields& f);
};
