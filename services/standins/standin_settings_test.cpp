// The stand-ins' settings: the AR session says the device can place her only when a settings file
// says so with true; anything else keeps the answer it had.

#include <gtest/gtest.h>

#include "services/standins/standin_settings.h"

namespace {

TEST(HostStandIns, TheARSessionSaysYesOnlyWhenASettingsFileSaysTrue) {
    struct file {
        const char* json;
        bool before, after;
    };
    for (const file& f :
         {file{R"({"ads": {"outcome": "failed"}})", false, false},
          file{R"({"ar": {"supported": true}})", false, true},
          file{R"({"ar": {"supported": false}})", true, false},
          file{R"({"ar": {"supported": "yes"}})", true, true}, file{R"({"ar": true})", false, false}}) {
        SCOPED_TRACE(f.json);
        standins::settings s;
        s.ar_supported = f.before;
        s.apply_json(f.json, "test");
        EXPECT_EQ(s.ar_supported, f.after);
    }
}

}  // namespace
