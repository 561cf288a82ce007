#pragma once
// Finding a clip by the name data gives it: "anim/walk" is a clip file (".anim.json"), and
// "models/mannequin#wave" the clip of that name in a model's clip player (clips made in a modelling tool
// live in their model files). Both look in the asset bundle first when one is given, as every asset a
// bundle's data names does. A model without that clip is logged.

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

class AnimationClip;

[[nodiscard]] std::shared_ptr<AnimationClip> load_clip(const std::filesystem::path* bundle_folder,
                                                       std::string_view path);

}  // namespace engine
