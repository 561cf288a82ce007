#pragma once
// RandomReward: one reward bubble on the reward layer. It shows a diamond or an affection amount (at
// most 60 diamonds or 600 affection, the cap lit by its aura) with a gauge that fills by the amount and
// ripples through six pictures, or, set up for the ad, the video's diamond. A bubble goes when the game
// is paused in play, so a resumed room starts without stale bubbles.
//
// Main thread only.

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class UISprite;
}

enum class RewardTag : int { good = 2, dia = 4 };

class RandomReward : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "RandomReward";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    static constexpr int kFeelMaxNum = 600;
    static constexpr float kFrameSeconds = 0.2f;

    engine::Ref<engine::SceneObject> m_BG;
    engine::Ref<engine::SceneObject> m_Addgood;  // the affection face, with its amount label
    engine::Ref<engine::SceneObject> m_Adddia;   // the diamond face, with its amount label
    engine::Ref<engine::SceneObject> m_Adsdia;   // the ad's face
    engine::Ref<engine::SceneObject> m_good;
    engine::Ref<engine::SceneObject> m_dia;
    float num = 0;
    int m_diaMaxNum = 60;
    engine::Ref<engine::UISprite> m_warte;    // the gauge
    engine::Ref<engine::SceneObject> m_aura;  // lit at the cap
    std::array<std::string, 6> SpList;
    int index = 0;

    // The index is not used; tag is a RewardTag.
    void Init(int index, int tag, int amount);
    void InitAdsReward();
    // One step of the gauge's ripple.
    void UpdateAnimation();
    void InstantiateReward(int count, engine::SceneObject& prefab);
    void ThisOnDestroy();

    void on_application_pause(bool paused) override;
};
