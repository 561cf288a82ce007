/*
 * Adds the component types of the toys, the shooting range and the match-3 game to the engine's
 * registry in one call. Most types are added here directly; the effects and the demo controllers
 * are added by helpers of their own, and two further helpers register script commands for the
 * range and the match-3 game. Nothing is kept in this code itself, as all of it goes into the
 * registry. A new type that scene files should name needs its header above and an add line in its
 * group below.
 */
#include "extras/extras_components.h"

#include "engine/scene/component_type.h"
#include "extras/SkyboxManager.h"
#include "extras/TestSoundTouch.h"
#include "extras/camera_shake.h"
#include "extras/demos/demo_controllers.h"
#include "extras/effects/effects_components.h"
#include "extras/match3/AlertPopup.h"
#include "extras/match3/BoardView.h"
#include "extras/match3/BoosterButton.h"
#include "extras/match3/BuyBoostersPopup.h"
#include "extras/match3/BuyCoinsPopup.h"
#include "extras/match3/BuyLivesPopup.h"
#include "extras/match3/CoinsSystem.h"
#include "extras/match3/GameScene.h"
#include "extras/match3/GameUi.h"
#include "extras/match3/GemlaneRoot.h"
#include "extras/match3/GoalList.h"
#include "extras/match3/LevelGoalsPopup.h"
#include "extras/match3/LevelScene.h"
#include "extras/match3/LivesSystem.h"
#include "extras/match3/LocalizedLabel.h"
#include "extras/match3/LosePopup.h"
#include "extras/match3/NextButton.h"
#include "extras/match3/NoMovesOrTimePopup.h"
#include "extras/match3/PuzzleMatchManager.h"
#include "extras/match3/RewardedVideoStandIn.h"
#include "extras/match3/SoundManager.h"
#include "extras/match3/SparkBurst.h"
#include "extras/match3/StartGamePopup.h"
#include "extras/match3/WinPopup.h"
#include "extras/match3/match3_commands.h"
#include "extras/toys/Transition.h"
#include "extras/toys/TransitionDoor.h"
#include "extras/toys/avatar/chip_py.h"
#include "extras/toys/avatar/knockdown.h"
#include "extras/toys/avatar/shooting_range.h"
#include "extras/toys/avatar/unit_ex.h"
#include "extras/toys/avatar/zombie.h"
#include "extras/toys/microphone_toys.h"
#include "extras/toys/weapons/MuzzleFlashAnimateEx.h"
#include "extras/toys/weapons/bullet.h"
#include "extras/toys/weapons/gun.h"
#include "extras/toys/weapons/hand_gun.h"
#include "extras/toys/weapons/mini_gun.h"
#include "extras/toys/weapons/submachine_gun.h"

// Has to run before a scene or template that names one of these types is loaded, as the registry
// is what ties such a name to its C++ type.
void register_extras_components() {
    engine::ComponentRegistry::add<effect_test>();
    engine::ComponentRegistry::add<SkyboxManager>();
    engine::ComponentRegistry::add<TestSoundTouch>();
    engine::ComponentRegistry::add<Transition>();
    engine::ComponentRegistry::add<TransitionDoor>();
    engine::ComponentRegistry::add<SetupMicrophone>();
    engine::ComponentRegistry::add<sound_test>();
    engine::ComponentRegistry::add<sound>();
    // These two add whole groups through their own functions, so a type missing from the list
    // below may belong in one of them.
    register_effects_components();
    register_demo_controllers();
    // The shooting range: the toy weapons, the avatar, its targets and the chips.
    engine::ComponentRegistry::add<gun>();
    engine::ComponentRegistry::add<hand_gun>();
    engine::ComponentRegistry::add<mini_gun>();
    engine::ComponentRegistry::add<submachine_gun>();
    engine::ComponentRegistry::add<bullet>();
    engine::ComponentRegistry::add<MuzzleFlashAnimateEx>();
    engine::ComponentRegistry::add<weapon_kit::switch_off_after>();
    engine::ComponentRegistry::add<unit_ex>();
    engine::ComponentRegistry::add<zombie>();
    engine::ComponentRegistry::add<knockdown>();
    engine::ComponentRegistry::add<chip_py>();
    engine::ComponentRegistry::add<chip_py_item>();
    engine::ComponentRegistry::add<shooting_range>();
    // Script commands are not component types, so they have their own call, placed after the types
    // of the range.
    register_range_script_commands();
    // The match-3 mini-game: the game's root and progression, and the kit it drives.
    engine::ComponentRegistry::add<GemlaneRoot>();
    engine::ComponentRegistry::add<PuzzleMatchManager>();
    engine::ComponentRegistry::add<NextButton>();
    engine::ComponentRegistry::add<LivesSystem>();
    engine::ComponentRegistry::add<CoinsSystem>();
    engine::ComponentRegistry::add<SoundManager>();
    // The two scenes are added by their concrete types. Their common base BaseScene is not in this
    // list, and neither is BoardCell, which BoardView::show() attaches in code and no scene file
    // has to name.
    engine::ComponentRegistry::add<LevelScene>();
    engine::ComponentRegistry::add<GameScene>();
    engine::ComponentRegistry::add<BoardView>();
    engine::ComponentRegistry::add<GameUi>();
    engine::ComponentRegistry::add<GoalList>();
    engine::ComponentRegistry::add<BoosterButton>();
    engine::ComponentRegistry::add<SparkBurst>();
    engine::ComponentRegistry::add<LocalizedLabel>();
    // The popup kinds have to be here because BaseScene::open_popup() builds them from templates.
    // It looks for the component as a Popup, and OpenPopup() then casts it to the kind the caller
    // asked for, so the type named in the template decides whether that cast succeeds.
    engine::ComponentRegistry::add<Popup>();
    engine::ComponentRegistry::add<AlertPopup>();
    engine::ComponentRegistry::add<StartGamePopup>();
    engine::ComponentRegistry::add<LevelGoalsPopup>();
    engine::ComponentRegistry::add<WinPopup>();
    engine::ComponentRegistry::add<LosePopup>();
    engine::ComponentRegistry::add<NoMovesOrTimePopup>();
    engine::ComponentRegistry::add<BuyCoinsPopup>();
    engine::ComponentRegistry::add<BuyBoostersPopup>();
    engine::ComponentRegistry::add<BuyLivesPopup>();
    engine::ComponentRegistry::add<RewardedVideoStandIn>();
    // As with the range, the commands follow the types of their group.
    register_match3_script_commands();
}
