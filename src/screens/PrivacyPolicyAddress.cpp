/*
 * Vets a web address and hands it to the browser only if it passes. WhyNotOpenable works from the
 * left, through scheme, host, port and path, and returns the first reason against the address or
 * an empty string. Open acts on that answer, logs a refusal or a failure, and emits a "url" event
 * either way. InLines only lays an address out for display and checks nothing.
 */
#include "screens/PrivacyPolicyAddress.h"

#include "engine/Engine.h"
#include "engine/EscapedText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iostream>

#ifndef SKYROTOR_PRIVACY_POLICY_URL
// Used only if the build does not define the macro; a replacement must still pass WhyNotOpenable,
// required path included.
#define SKYROTOR_PRIVACY_POLICY_URL "https://skyrotor.example.com/privacy-policy/"
#endif

namespace game {

namespace {

bool isHostChar(char c) {
    // The cast is needed because char may be signed, and isalnum is undefined for negative values
    // other than EOF.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.';
}

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool schemeIsHttps(std::string_view scheme) {
    // This form of std::equal reads as many characters of the literal as scheme has, so the size
    // test must come first.
    return scheme.size() == 5 &&
           std::equal(scheme.begin(), scheme.end(), "https", [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// Empty when host is dot-separated labels of letters, digits and hyphens.
std::string whyNotHost(std::string_view host) {
    if (host.empty()) {
        return "it has no host";
    }
    if (!std::all_of(host.begin(), host.end(), isHostChar)) {
        return "its host \"" + std::string(host) + "\" is not a plain host name";
    }
    // A leading, trailing or doubled dot leaves a label empty, so "host." is refused as well as
    // "a..b".
    if (host.front() == '.' || host.back() == '.' || host.find("..") != std::string_view::npos) {
        return "its host \"" + std::string(host) + "\" has an empty label";
    }
    return {};
}

std::string whyNotPort(std::string_view port) {
    int number = 0;
    const auto* end = port.data() + port.size();
    const auto [stop, error] = std::from_chars(port.data(), end, number);
    const bool digitsOnly = std::all_of(port.begin(), port.end(), isDigit);
    // An empty port, as in "host:", passes digitsOnly, since all_of is true of no characters, and
    // is refused by the from_chars error. 65536 parses and fails the range test, while a number
    // too big for int comes back as an error.
    if (!digitsOnly || error != std::errc() || stop != end || number < 1 || number > 65535) {
        return "its port \"" + std::string(port) + "\" is not a port number";
    }
    return {};
}

} // namespace

std::string_view PrivacyPolicyAddress::Configured() {
    return SKYROTOR_PRIVACY_POLICY_URL;
}

std::string PrivacyPolicyAddress::WhyNotOpenable(std::string_view address) {
    if (address.empty()) {
        return "the address is empty";
    }
    // Browsers forgive spaces, control characters and backslashes in ways that can move
    // the host; an address that needs forgiving is not opened.
    const bool printable = std::all_of(address.begin(), address.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // 0x20 is the space and 0x7f is DEL, so 0x21 to 0x7e pass; the bytes of non-ASCII UTF-8
        // text are 0x80 or more and fail.
        return u > 0x20 && u < 0x7f && c != '\\';
    });
    if (!printable) {
        return "the address has spaces, backslashes or characters outside printable ASCII";
    }
    const auto colon = address.find(':');
    if (colon == std::string_view::npos || !schemeIsHttps(address.substr(0, colon))) {
        return "it is not an https address";
    }
    std::string_view rest = address.substr(colon + 1);
    if (!rest.starts_with("//")) {
        return "it has no host";
    }
    rest.remove_prefix(2);
    // With none of the three present this is npos, and substr then takes all of rest as the
    // authority.
    const auto authorityEnd = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, authorityEnd);
    if (authority.find('@') != std::string_view::npos) {
        return "it names a user before its host";
    }
    // Without a colon the whole authority is the host. A bracketed IPv6 host is cut at its first
    // colon and fails in whyNotHost on the bracket.
    const auto portColon = authority.find(':');
    if (std::string why = whyNotHost(authority.substr(0, portColon)); !why.empty()) {
        return why;
    }
    if (portColon != std::string_view::npos) {
        if (std::string why = whyNotPort(authority.substr(portColon + 1)); !why.empty()) {
            return why;
        }
    }
    const std::string_view tail =
        authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
    const std::string_view path = tail.substr(0, tail.find_first_of("?#"));
    // The match is exact, so a difference in case or in a final slash is enough to refuse.
    if (path != RequiredPath) {
        return "its path is \"" + std::string(path) + "\", not \"" + std::string(RequiredPath) +
               "\"";
    }
    // path was cut from tail at the first ? or #, so a shorter path means one was there, even a
    // bare "?" with nothing after it.
    if (path.size() != tail.size()) {
        return "it has a query or a fragment after its path";
    }
    return {};
}

bool PrivacyPolicyAddress::Open(engine::Engine& engine, std::string_view address) {
    bool opened = false;
    if (const std::string why = WhyNotOpenable(address); !why.empty()) {
        std::cerr << "privacy-policy button: not opening \"" << engine::escapedText(address, 200)
                  << "\": " << engine::escapedLine(why) << '\n';
    } else {
        opened = engine.browser().openUrl(std::string(address));
        if (!opened) {
            std::cerr << "privacy-policy button: the system could not open \""
                      << engine::escapedText(address, 200) << "\"\n";
        }
    }
    // Emitted for refusals too, with opened false, so the event tells of each call and not just of
    // the successes.
    engine.events().emit("url", {{"address", address}, {"opened", opened}});
    return opened;
}

std::string PrivacyPolicyAddress::InLines(std::string_view address) {
    std::string lines(address);
    const std::size_t scheme = lines.find("://");
    // Adding 3 steps over "://", so that the search below does not take its slashes for the start
    // of the path.
    const std::size_t host = scheme == std::string::npos ? 0 : scheme + 3;
    if (const std::size_t path = lines.find('/', host); path != std::string::npos) {
        lines.insert(path, "\n");
    }
    // The later break went in first, which leaves host a valid index. For https and a five-letter
    // host, host is 8 and path 13; breaking at 8 first would have moved the path to 14.
    if (host > 0) {
        lines.insert(host, "\n");
    }
    return lines;
}

} // namespace game
