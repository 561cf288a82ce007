#pragma once
// Logcat: an on-screen log console. Logcat::Log hands a line to every subscriber of the log event;
// each console subscribes while it lives and appends the lines to its label. Joining and leaving the
// event are safe from any thread; the lines reach the label on the thread that logs them, so game code
// logs to the console from the main thread.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class UILabel;
}

class Logcat : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "Logcat";
    using logDele = std::function<void(const std::string&)>;
    using subscription = std::uint64_t;

    // The log event: join gives the handle that leaves it again.
    static subscription join_logEvent(logDele callback);
    static void leave_logEvent(subscription id);
    // Every subscriber gets the line; with none nothing happens.
    static void Log(const std::string& msg);

    static void describe(engine::Fields& f);

    engine::Ref<engine::UILabel> text;  // the label that shows the lines

    // Appends a line feed and the line to the label, when there is one.
    void ShowLog(const std::string& msg);

    void awake() override;
    void on_destroy() override;

  private:
    subscription m_subscription = 0;
};
