#pragma once
// What assimp may open while it reads a model held in memory: files inside the model's folder only
// (names from the model go through resolve_inside, so "../" and absolute names are refused), read
// whole into memory. Without a folder nothing opens.

#include <filesystem>

#include <assimp/IOSystem.hpp>

namespace engine {

class FolderIOSystem final : public Assimp::IOSystem {
  public:
    explicit FolderIOSystem(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    bool Exists(const char* file) const override;
    char getOsSeparator() const override { return '/'; }
    Assimp::IOStream* Open(const char* file, const char* mode) override;
    void Close(Assimp::IOStream* stream) override;

  private:
    std::filesystem::path m_folder;
};

}  // namespace engine
