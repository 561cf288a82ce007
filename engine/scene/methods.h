#pragma once
// Named methods: each component type lists the methods that may be called by name (button bindings,
// delayed calls, host callbacks, "OnHover"-style notifications), with no argument or one Value.
//
//   static void describe_methods(engine::Methods& m) {
//       m.add("OnClick", &LoginPage::on_click);          // void ()
//       m.add("SetLevel", &LoginPage::set_level);        // void (int); also bool, float, text, object
//       m.add("Callback", &LoginPage::callback);         // void (const engine::Value&)
//   }

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/value.h"

namespace engine {

class Component;

struct Method {
    std::string name;
    // Calls the method; false (and an error logged) when the value does not convert to its argument.
    std::function<bool(Component&, const Value&)> call;
    bool takes_argument = false;
};

namespace detail {
template <class A>
std::optional<std::decay_t<A>> value_as(const Value& v) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>)
        return v.to_bool();
    else if constexpr (std::is_same_v<D, int>)
        return v.to_int();
    else if constexpr (std::is_same_v<D, float>)
        return v.to_float();
    else if constexpr (std::is_same_v<D, std::string>)
        return v.to_string();
    else if constexpr (std::is_same_v<D, SceneObject*>)
        return v.to_object();
    else
        static_assert(sizeof(A) == 0, "method arguments are bool, int, float, text, SceneObject* or Value");
}
void log_bad_argument(std::string_view method, const Value& value);
}  // namespace detail

class Methods {
  public:
    template <class C>
    Methods& add(std::string name, void (C::*fn)()) {
        add_method({std::move(name),
                    [fn](Component& c, const Value&) {
                        (static_cast<C&>(c).*fn)();
                        return true;
                    },
                    false});
        return *this;
    }

    template <class C, class A>
    Methods& add(std::string name, void (C::*fn)(A)) {
        std::string label = name;
        add_method({std::move(name),
                    [fn, label](Component& c, const Value& v) {
                        if constexpr (std::is_same_v<std::decay_t<A>, Value>) {
                            (static_cast<C&>(c).*fn)(v);
                            return true;
                        } else {
                            auto arg = detail::value_as<A>(v);
                            if (!arg) {
                                detail::log_bad_argument(label, v);
                                return false;
                            }
                            (static_cast<C&>(c).*fn)(*arg);
                            return true;
                        }
                    },
                    true});
        return *this;
    }

    [[nodiscard]] const Method* find(std::string_view name) const;
    [[nodiscard]] const std::vector<Method>& all() const { return m_methods; }

  private:
    void add_method(Method method);
    std::vector<Method> m_methods;
};

}  // namespace engine
