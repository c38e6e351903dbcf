/*
 * Reads a content file and parses it, reporting failures as faults under the file's relative name.
 * The file is read with a size limit, its text is measured for nesting and number of values, and
 * only then is it parsed, so no JSON tree is built for a text over a limit.
 */
#include "engine/content/JsonFile.h"

#include "engine/JsonDepth.h"
#include "engine/RegularFile.h"
#include "engine/content/ContentLimits.h"

namespace engine {

namespace {

// nlohmann reports the byte it stopped at (1-based); editors show lines and columns.
std::string lineAndColumn(const std::string& text, std::size_t byte) {
    const std::size_t end = std::min(byte == 0 ? 0 : byte - 1, text.size());
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The reason without the library's own prefix and position.
std::string reason(const nlohmann::json::parse_error& e) {
    const std::string text = e.what();
    // The library's text has its position before the first colon and space; later colons belong to
    // the reason and stay.
    const auto colon = text.find(": ");
    return colon == std::string::npos ? text : text.substr(colon + 2);
}

} // namespace

std::optional<nlohmann::json> readJsonFile(ContentSession& session,
                                           const std::filesystem::path& file) {
    const std::string name = session.relative(file);
    const RegularFileRead read = readRegularFile(file, ContentLimits::MaxFileBytes);
    if (read.status != RegularFileRead::Status::Read) {
        session.fault(name, read.reason);
        return std::nullopt;
    }
    const std::string& text = read.text;
    if (jsonNestsDeeperThan(text, ContentLimits::MaxJsonNesting)) {
        session.fault(name, "nests arrays and objects deeper than " +
                                std::to_string(ContentLimits::MaxJsonNesting) + " levels");
        return std::nullopt;
    }
    if (jsonHoldsMoreValuesThan(text, ContentLimits::MaxJsonValues)) {
        session.fault(name, "holds more than " + std::to_string(ContentLimits::MaxJsonValues) +
                                " values");
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // This handler must stand first, since parse_error derives from exception; the general one
        // below has no byte position to show.
        session.fault(name, lineAndColumn(text, e.byte) + ": bad JSON: " + reason(e));
    } catch (const nlohmann::json::exception& e) {
        session.fault(name, std::string("bad JSON: ") + e.what());
    }
    return std::nullopt;
}

} // namespace engine
