// The story director as the heroine's model reaches it, and her saved look where no director is there.

#include <map>
#include <string>

#include "app/adapters/adapters.h"
#include "director/director.h"
#include "heroine/heroine_neighbours.h"

namespace app::adapters {
namespace {

class saved_look_dresser final : public unit_director {
  public:
    void unit_started(unit&) override {}
    void unit_destroyed(unit&) override {}
    void dressOnAllCloth(unit& model) override {
        std::map<std::string, std::string> no_preview;
        director::put_on_saved_look(model, no_preview);
    }
};

}  // namespace

unit_director* director_of_the_heroine() {
    static saved_look_dresser dresser;
    if (director* stage = director::_instance.get()) return stage;
    return &dresser;
}

}  // namespace app::adapters
