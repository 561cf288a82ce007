// Whatever the player types into the real-name form, the checks answer without fault, a number that
// passes has its birth date where the record reads it, and the stored form of it keeps that date and
// nothing else. The first byte chooses the field; the rest is the text.

#include <cstdint>
#include <string>

#include "core/Certification.h"
#include "core/game_player.h"
#include "engine/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::set_log_to_stderr(false), true);
    (void)quiet;
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            (void)Certification::CheckRealName(text);
            break;
        case 1:
            (void)Certification::CheckPassWord(text);
            break;
        default: {
            const std::string birth = game_player::GetIDCard(text);
            (void)game_player::CheckIDCardAge(text);
            if (Certification::CheckIDCard(text)) {
                if (birth.size() != 8) __builtin_trap();
                for (const char c : birth) {
                    if (c < '0' || c > '9') __builtin_trap();
                }
            }
            break;
        }
    }
    return 0;
}
