#pragma once

#include <string>
#include <string_view>

namespace engine {
class Engine;
} // namespace engine

namespace game {

// The privacy-policy page's address, a build setting, and the check it must pass before the
// browser is asked to open it.
struct PrivacyPolicyAddress {
    static constexpr std::string_view RequiredPath = "/privacy-policy/";

    // The address this build was configured with.
    static std::string_view Configured();

    // Empty when address is an https address with a plain host name (no user name or
    // password before it), an optional port, the path "/privacy-policy/" and nothing after
    // it; otherwise why not, in a few words.
    static std::string WhyNotOpenable(std::string_view address);

    // Opens address in the system's browser if it passes the check, with one line on
    // standard error when it is not opened, and the event "url" {address, opened}.
    static bool Open(engine::Engine& engine, std::string_view address);

    // The address in lines for the narrow screen: the scheme, the host, the path.
    static std::string InLines(std::string_view address);
};

} // namespace game
