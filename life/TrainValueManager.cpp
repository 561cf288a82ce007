#include "life/TrainValueManager.h"

#include "core/game_player.h"

void TrainValueManager::on_application_pause(bool paused) {
    if (paused) (void)game_player::_instance().SetLastGameTime();
}
