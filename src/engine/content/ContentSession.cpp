/*
 * Shortens content paths to the root-relative form that faults show.
 */
#include "engine/content/ContentSession.h"

namespace engine {

std::string ContentSession::relative(const std::filesystem::path& file) const {
    return file.lexically_relative(root).generic_string();
}

} // namespace engine
