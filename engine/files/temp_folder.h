#pragma once
// A fresh, empty folder under the system's temporary folder, removed with everything in it when the
// object goes. Tests use it as a writable folder; tools use it for scratch work.

#include <filesystem>

namespace engine {

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return m_path; }
    [[nodiscard]] std::filesystem::path operator/(const std::filesystem::path& name) const {
        return m_path / name;
    }

  private:
    std::filesystem::path m_path;
};

}  // namespace engine
