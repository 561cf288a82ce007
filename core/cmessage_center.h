#pragma once
// cmessage_center: the message bus of the room scene, a scene component and singleton (_instance).
// Senders post s_message records; once per frame, in the component's update, the bus moves what was
// posted since its last step to the end of its queue and, unless the scene is loading, delivers every
// message whose delay has run out to every handler in registration order, in posting order, then drops
// it. Delays are tested before they are counted down, by the engine's scaled frame time, so they follow
// the game speed. A message posted during a delivery waits for the next frame.
//
// Handlers (IMessage.h) are held weakly: one destroyed without leaving reads empty and is dropped. A
// handler that throws is logged, and the other handlers and later messages carry on.
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/IMessage.h"
#include "core/s_message.h"
#include "core/s_net_message.h"
#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

// The live bus is _instance: empty before the room scene makes one and after it goes.
class cmessage_center : public engine::Behaviour,
                        public scene_singleton<cmessage_center, singleton_rule::second_destroys_itself> {
  public:
    // Shorthands for the whole game: post to, join or leave the live bus. With no live bus a posted
    // message is lost and a join is forgotten (both logged).
    static void post(std::shared_ptr<s_message> message);
    static void post(std::string type, float delay = 0.0f);
    static void join(IMessage* handler);
    static void leave(IMessage* handler);

    // While the system hub loads a scene (sys::is_loading) every delivery holds.

    // Posted messages wait for the next bus step. Empty references are ignored.
    void add_message(std::shared_ptr<s_message> message);
    void add_net_message(std::shared_ptr<s_net_message> message);
    // A handler stands at most once, in the position of its first registration. Handlers that are not
    // engine objects cannot be held weakly and are refused (logged).
    void add_handle(IMessage* handler);
    void remove_handle(IMessage* handler);

    // The latest messages delivered, oldest first, each with the device's time of day (seconds) when it
    // went out; the runner's "dump bus" prints them.
    struct delivery {
        int time_of_day = 0;
        std::shared_ptr<const s_message> message;
    };
    static constexpr std::size_t kTranscriptLength = 1000;
    [[nodiscard]] const std::deque<delivery>& transcript() const { return m_transcript; }
    // Messages delivered since the bus was made; the transcript holds the last of them.
    [[nodiscard]] std::uint64_t delivered_count() const { return m_delivered_count; }

    // Queued messages of that key (exact match); ones posted since the last step are not counted.
    [[nodiscard]] int get_message_num(std::string_view type) const;

    // The bus step; update() runs it once per frame.
    void handle_message();

    void awake() override;
    void update() override { handle_message(); }
    void on_destroy() override;

  private:
    void deliver_timed(float frame_time);
    void deliver_net();
    void deliver(const std::shared_ptr<s_message>& message);
    // The step's handlers, their liveness checked once: dead entries leave m_handles, and m_live
    // holds the targets of the others in the same places.
    void take_live_handlers();
    // Drops from m_live what went since it was taken (an object destroyed during the step).
    void recheck_live();
    void report_failure(IMessage& handler, std::string_view what, std::string_view error) const;

    std::vector<std::shared_ptr<s_message>> m_messages;  // queued, in posting order
    std::deque<std::shared_ptr<s_net_message>> m_net_messages;
    std::vector<engine::Ref<IMessage>> m_handles;  // registration order
    std::vector<IMessage*> m_live;                 // during a step, m_handles' targets (null: left or gone)
    std::uint64_t m_live_at = 0;                   // engine objects destroyed when m_live was last checked
    std::vector<std::shared_ptr<s_message>> m_temp_messages;  // posted since the last step
    std::deque<delivery> m_transcript;
    std::uint64_t m_delivered_count = 0;
    // During a step, remove_handle blanks entries instead of erasing them, so a walk neither skips
    // nor repeats a handler; the next step drops the blanks. A handler calling handle_message would
    // re-enter the walk.
    bool m_in_step = false;
};
