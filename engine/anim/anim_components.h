#pragma once
// Registers the animation components by name (Animation, Animator, LookAtIK) so scene and template
// files can create them.

namespace engine {
void register_anim_components();
}  // namespace engine
