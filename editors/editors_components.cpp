/*
 * Adds the editors' component types to the engine's registry, one call per type, in a single
 * function that keeps no state of its own. The type is the template argument, so its header has to
 * be included above. A new component that scene files should name needs both the include and its
 * own add line.
 */
#include "editors/editors_components.h"

#include "editors/AlbumShaer.h"
#include "editors/Album_gui.h"
#include "editors/FileFolder.h"
#include "editors/FileManager.h"
#include "editors/MakeupPage.h"
#include "editors/PhotoManager.h"
#include "editors/PoseManager.h"
#include "editors/PosePage.h"
#include "editors/ShareManager.h"
#include "editors/delete_dialog_box.h"
#include "editors/editRoles_gui.h"
#include "editors/edit_face.h"
#include "editors/folder_popList.h"
#include "editors/heroine_face.h"
#include "editors/lr_tool.h"
#include "editors/motion_link.h"
#include "editors/save_file.h"
#include "engine/scene/component_type.h"

void register_editors_components() {
    using engine::ComponentRegistry;
    ComponentRegistry::add<FileManager>();
    ComponentRegistry::add<save_file>();
    ComponentRegistry::add<FileFolder>();
    ComponentRegistry::add<ShareManager>();
    ComponentRegistry::add<folder_popList>();
    ComponentRegistry::add<delete_dialog_box>();
    ComponentRegistry::add<lr_tool>();
    // This type and editExpression both come from edit_face.h. A header may bring more than one
    // component, and each is still registered by itself.
    ComponentRegistry::add<edit_face>();
    ComponentRegistry::add<editExpression>();
    ComponentRegistry::add<face_editor_mount>();
    ComponentRegistry::add<editRoles_gui>();
    ComponentRegistry::add<MakeupPage>();
    ComponentRegistry::add<PhotoManager>();
    ComponentRegistry::add<PhotoView>();
    ComponentRegistry::add<photo_page>();
    ComponentRegistry::add<PoseManager>();
    ComponentRegistry::add<PosePage>();
    ComponentRegistry::add<GirlAnchor>();
    ComponentRegistry::add<Neuron_link>();
    ComponentRegistry::add<AlbumShaer>();
    ComponentRegistry::add<Album_gui>();
    ComponentRegistry::add<AlbumShow>();
}
