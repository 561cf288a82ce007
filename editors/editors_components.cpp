#include "editors/editors_components.h"

#include "editors/FileManager.h"
#include "engine/scene/component_type.h"

void register_editors_components() { engine::ComponentRegistry::add<FileManager>(); }
