/*
 * Shows how many boosters of one type are owned and passes presses to the game scene. No count is
 * kept in memory: count() reads the preferences each time, and add() writes the new sum before
 * redrawing the label.
 */
#include "extras/match3/BoosterButton.h"

#include <algorithm>

#include "engine/prefs/pref_store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "extras/match3/GameScene.h"

namespace {
std::string key_of(int type) {
    return "num_boosters_" + std::to_string(type);
}
}  // namespace

void BoosterButton::describe(engine::Fields& f) {
    f.add("boosterType", &BoosterButton::boosterType);
    f.add("countText", &BoosterButton::countText);
    f.add("armed", &BoosterButton::armed);
}

void BoosterButton::describe_methods(engine::Methods& m) {
    m.add("OnClick", &BoosterButton::OnClick);
}

void BoosterButton::awake() {
    // Must come before show_count(), because the type is part of the preference key; with four
    // boosters a type of 7 becomes 3.
    boosterType = std::clamp(boosterType, 0, match3::kBoosterCount - 1);
    show_count();
    show_armed(false);
}

int BoosterButton::count() const {
    // A missing key counts as 0, and so does a negative number.
    return std::max(0, engine::prefs().get_int(key_of(boosterType), 0));
}

void BoosterButton::add(int amount) {
    engine::prefs().set_int(key_of(boosterType), count() + amount);
    show_count();
}

void BoosterButton::show_count() {
    if (countText) countText->set_text(count() > 0 ? std::to_string(count()) : "+");
}

void BoosterButton::show_armed(bool on) {
    if (armed) armed->set_active(on);
}

void BoosterButton::OnClick() {
    if (auto* scene = GameScene::find()) scene->OnBoosterButtonPressed(*this);
}
