#pragma once
// IMessage: what a component implements to receive bus messages, beside its engine base:
//
//     class pack_res : public engine::Behaviour, public IMessage {
//         void start() override { cmessage_center::join(this); }
//         void on_destroy() override { cmessage_center::leave(this); }
//         void message(const std::shared_ptr<s_message>& m) override {
//             if (m->m_type == "item_part") ...
//         }
//     };
//
// Every handler is offered every message and acts only on the keys it knows. The bus holds handlers
// weakly through the engine object they are part of, so a handler must also be an engine component
// (or scene object); one that is destroyed without leaving reads empty and is dropped.

#include <memory>

#include "core/s_message.h"
#include "core/s_net_message.h"

class IMessage {
  public:
    virtual ~IMessage() = default;
    virtual void message(const std::shared_ptr<s_message>& message) = 0;
    // No one sends network messages yet, so handlers need not answer them.
    virtual void net_message(const std::shared_ptr<s_net_message>& /*message*/) {}
};
