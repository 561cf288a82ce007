#pragma once
// The story chapters' pictures, the asset bundle "memory_pic" of the read-only data (the build writes
// them to streaming/memory_pic/<icon>.png of its content folder): one scene for each chapter row's icon,
// the heroine in the moment the chapter tells (moving in at night, the rainy day, the summer festival,
// the stars in a power cut, the new year's countdown, her first cooking, the night before the exam, the
// old box in the wardrobe). Flat pastel shapes as the interface's other pictures; the same code always
// gives the same pixels.

#include <vector>

#include "tools/content/paint.h"

namespace content {

[[nodiscard]] std::vector<NamedPicture> chapter_pictures();

}  // namespace content
