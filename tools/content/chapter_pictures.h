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
// The album's pictures of a heroine with that hair colour ("rrggbb"), one per row of the table
// t_Album, named by its key: the first day in the room, breakfast, the rose she was given. The bundle
// is the heroine's ("mirelphoto", "varraphoto": streaming/<bundle>/<key>.png).
[[nodiscard]] std::vector<NamedPicture> album_pictures(const char* hair);
// The painted backdrops chapter scenes lay behind the heroine (the bundle "background",
// streaming/background/<name>.png): "festival_night", the festival street with its fireworks.
[[nodiscard]] std::vector<NamedPicture> chapter_backdrops();
// Pictures of the heroine a chapter shows in its backdrop (the atlas "chapter"): "girl_festival", her
// in the yukata, standing.
[[nodiscard]] std::vector<NamedPicture> chapter_girl_pictures();

}  // namespace content
