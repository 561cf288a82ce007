/*
 * Claims the shared instance, then keeps its object whatever the claim returned.
 */
#include "services/AndroidChannelCenter.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

void AndroidChannelCenter::awake() {
    (void)claim_instance();
    engine::dont_destroy_on_load(object());
}
