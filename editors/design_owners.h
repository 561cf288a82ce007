#pragma once
// The editors that own each kind of design, as the shared panels reach them: the save dialog and the
// share panel take a fresh code from them, the folder page and the import boxes hand codes to them.
// Makeup belongs to the makeup page, poses to the pose editor.

#include <optional>
#include <string>

namespace design_owners {

// A fresh code of the current design of that kind; nothing (logged) when the kind has no editor here.
[[nodiscard]] std::optional<std::string> current_code(int type);
// Hands a code to the reader of that kind; true when the reader applied it. A reader that refuses a
// code has shown its prompt.
bool load(int type, const std::string& code);

}  // namespace design_owners
