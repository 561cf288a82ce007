#pragma once
// The fixture of the payment, ad and analytics tests: the hub's test run (bus, listener, sample
// tables) with the host stand-ins of this machine registered, and readers of what they wrote.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/test_hub.h"
#include "engine/files/file_io.h"
#include "services/standins/analytics_standin.h"
#include "services/standins/standins.h"

namespace services_test {

class ServicesTest : public test_hub::HubTest {
  protected:
    ServicesTest() { standins::register_host_standins(); }

    // The analytics journal's lines, oldest first.
    [[nodiscard]] std::vector<nlohmann::json> journal() const {
        std::vector<nlohmann::json> lines;
        const auto bytes = engine::read_file_bytes(writable() / standins::kAnalyticsJournal);
        if (!bytes) return lines;
        std::string text(bytes->begin(), bytes->end());
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
            lines.push_back(nlohmann::json::parse(text.substr(start, end - start)));
        }
        return lines;
    }
    // The journal's lines of one call.
    [[nodiscard]] std::vector<nlohmann::json> journal(const std::string& call) const {
        std::vector<nlohmann::json> found;
        for (auto& line : journal()) {
            if (line.value("call", "") == call) found.push_back(std::move(line));
        }
        return found;
    }
};

}  // namespace services_test
