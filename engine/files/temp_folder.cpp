/*
 * Makes a uniquely named folder with mkdtemp and deletes it on destruction.
 */
#include "engine/files/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "roomlife-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in pattern.
    if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    m_path = pattern;
}

TempFolder::~TempFolder() {
    // Taking ec keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

}  // namespace engine
