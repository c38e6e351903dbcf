#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// True when the JSON text opens more than limit arrays and objects inside one another. A quick
// scan before parsing, so that nothing which walks a parsed value recursively meets a depth
// that would exhaust the stack; it does not check that the text is valid JSON.
bool jsonNestsDeeperThan(std::string_view text, std::size_t limit);

// True when the JSON text holds more than limit values (array elements and object members,
// told by their commas and brackets); the same kind of scan, so that a parse never builds
// more values than a limit allows.
bool jsonHoldsMoreValuesThan(std::string_view text, std::size_t limit);

} // namespace engine
