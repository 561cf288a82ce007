#pragma once
// Photo mode. PhotoManager runs the photo buttons bar, takes a photo from the photo camera (the
// interface is not in it), shows it in the preview and saves it as a PNG in the player's picture folder
// (photo_file.h), saying "saved" only once the file is written; it also has the settlement page.
// PhotoView is the preview; photo_page the view-mode page with the photo and pose-shop buttons.

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "core/IMessage.h"
#include "core/scene_singleton.h"
#include "editors/editors_ui.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"

namespace engine {
class Camera;
class SceneObject;
class Texture;
class UITexture;
}  // namespace engine

class PhotoView : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "PhotoView";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::UITexture> m_tex;

    // Shows the picture; without one the preview stays as it was.
    void ShowPhoto(std::shared_ptr<engine::Texture> picture);
    // Lets go of the picture shown.
    void clear();
    // "bt_seve" saves the picture, "close" leaves it; both go back to the photo buttons.
    void click(engine::SceneObject* button);

    void start() override;
};

class PhotoManager : public engine::Behaviour,
                     public IMessage,
                     public scene_singleton<PhotoManager, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "PhotoManager";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> m_photo_gui;  // the photo buttons bar
    engine::Ref<PhotoView> m_photoView;
    engine::Ref<engine::SceneObject> m_picPanel;  // the settlement page
    engine::Ref<engine::SceneObject> OpenGift;
    engine::Ref<engine::SceneObject> speakGui;
    std::shared_ptr<engine::Texture> m_texture;  // the last photo taken, until the preview lets it go
    remembered_page m_callTarget;
    std::string path_save;  // the last photo saved

    // Opens the photo buttons over the caller (hidden meanwhile); without one keeps the one remembered.
    void OpenPhotoCam(engine::SceneObject* caller);
    void ClosePhotoCam();
    void click(engine::SceneObject* button);
    void TackCapture();
    // Saves the picture; the prompt says it is saved once the file is written, or that it failed.
    void SaveAccountDataToPhoto(std::shared_ptr<engine::Texture> picture);
    void OpenClearingPage();
    void ClosePhoto();
    void OpenSpeakGui();
    // Whether a photo is being written.
    [[nodiscard]] bool saving() const { return m_saving; }

    void message(const std::shared_ptr<s_message>& message) override;
    void awake() override;
    void start() override;
    void on_destroy() override;

  private:
    [[nodiscard]] engine::Camera* photo_camera() const;
    engine::Task open_bar();
    engine::Task capture(engine::Ref<engine::Camera> camera, int width, int height);
    engine::Task write_photo(std::shared_ptr<engine::Texture> picture);
    void announce(const std::filesystem::path& path);

    bool m_saving = false;
};

class photo_page : public engine::Behaviour, public scene_singleton<photo_page, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "photo_page";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> m_gui;  // the view-mode page
    remembered_page m_callTarget;
    // The page view mode opened over, shown again when the player leaves it.
    remembered_page m_openedOver;

    // Enters view mode over the caller: her script "Start_ViewMode" plays while the page shows.
    void open(engine::SceneObject* caller);
    void click(engine::SceneObject* button);
    // Opens the pose-item shop over the caller.
    void openShopGUI(engine::SceneObject* caller);
    // The pose-item shop closed: the caller comes back, else the room screen.
    void closeShopGUI();

    void awake() override;
    void on_destroy() override;
};
