#pragma once
// The mannequin: the engine's own small figure for its tests, benchmarks and demo scene, written as a
// glTF 2.0 file. A toon-shaded doll about 1.6 units tall facing +z: a skeleton of 13 bones ("hips",
// "spine", "chest", "neck", "head", "upper_arm.L/R", "forearm.L/R", "thigh.L/R", "shin.L/R"), one
// skinned mesh of ellipsoids and capsules in three materials ("skin", "cloth", "eyes", with outline
// widths in their extras), limbs blended across their joints, a blend shape "blink" that closes the
// eyes, and clips "idle" (breathing, looping), "wave" (the right arm, once) and "walk" (looping).
// data/resources/models/mannequin.glb is this file; a test checks that writing it again gives the
// same bytes.

#include <cstdint>
#include <vector>

namespace engine::testing {

[[nodiscard]] std::vector<std::uint8_t> mannequin_glb();

}  // namespace engine::testing
