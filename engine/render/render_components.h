#pragma once
// Registers the rendering records by name (Camera, MeshFilter, MeshRenderer, SkinnedMeshRenderer,
// Light, ParticleSystem, TrailRenderer, LineRenderer, SpriteRenderer, ReflectionProbe) so scene and template
// files can create them.

namespace engine {
void register_render_components();
}  // namespace engine
