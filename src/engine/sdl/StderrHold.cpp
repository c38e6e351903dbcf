/*
 * Points the standard error descriptor at a temporary file and keeps a duplicate of the real one
 * to put back. A non-null held_ marks an active hold, so a repeated release does nothing.
 */
#include "engine/sdl/StderrHold.h"

#ifndef __EMSCRIPTEN__
#include <unistd.h>
#endif

namespace engine {

StderrHold::StderrHold() {
#ifndef __EMSCRIPTEN__
    // Text buffered earlier must reach the real standard error before the switch.
    std::fflush(stderr);
    held_ = std::tmpfile();
    if (held_ == nullptr) {
        return;
    }
    saved_ = ::dup(STDERR_FILENO);
    if (saved_ < 0 || ::dup2(::fileno(held_), STDERR_FILENO) < 0) {
        if (saved_ >= 0) {
            ::close(saved_);
            saved_ = -1;
        }
        std::fclose(held_);
        held_ = nullptr;
    }
#endif
}

StderrHold::~StderrHold() {
    release(true);
}

void StderrHold::release(bool show) {
#ifndef __EMSCRIPTEN__
    if (held_ == nullptr) {
        return;
    }
    // Flushed before the descriptor is restored, so buffered text joins the held output.
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
    if (show) {
        std::rewind(held_);
        char buffer[4096];
        std::size_t read = 0;
        while ((read = std::fread(buffer, 1, sizeof buffer, held_)) > 0) {
            std::fwrite(buffer, 1, read, stderr);
        }
        std::fflush(stderr);
    }
    std::fclose(held_);
    held_ = nullptr;
#else
    (void)show;
#endif
}

} // namespace engine
