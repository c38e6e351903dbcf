// What the libraries under SDL write to standard error while the game holds it back.
#include "engine/sdl/StderrHold.h"

#include "engine/sdl/MixerAudio.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

// Standard error points at a file for each test, so that what reaches it can be read back.
class StderrHoldTest : public testing::Test {
  protected:
    void SetUp() override {
        std::fflush(stderr);
        file_ = std::tmpfile();
        ASSERT_NE(file_, nullptr);
        saved_ = ::dup(STDERR_FILENO);
        ASSERT_GE(::dup2(::fileno(file_), STDERR_FILENO), 0);
    }
    void TearDown() override {
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        std::fclose(file_);
    }

    std::string written() {
        std::fflush(stderr);
        std::string text;
        std::rewind(file_);
        for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) {
            text += static_cast<char>(c);
        }
        return text;
    }

    static void library(const char* line) {
        // As a C library prints: straight to the descriptor, and through stdio.
        ASSERT_GT(::write(STDERR_FILENO, line, std::char_traits<char>::length(line)), 0);
        std::fputs(line, stderr);
    }

  private:
    std::FILE* file_ = nullptr;
    int saved_ = -1;
};

TEST_F(StderrHoldTest, WhatIsHeldIsDroppedOrShownAtRelease) {
    {
        engine::StderrHold hold;
        library("ALSA lib pcm.c: Unknown PCM\n");
        EXPECT_EQ(written(), "");
        hold.release(false);
        hold.release(true);
    }
    library("after\n");
    {
        engine::StderrHold hold;
        library("kept\n");
    }
    EXPECT_EQ(written(), "after\nafter\nkept\nkept\n");
}

TEST_F(StderrHoldTest, NoSoundDeviceIsTheGamesOneLine) {
    // A device that cannot exist, so that the sound library fails as on a machine without one.
    ::setenv("SDL_AUDIODRIVER", "alsa", 1);
    ::setenv("AUDIODEV", "skyrotor-no-such-device", 1);
    {
        engine::MixerAudio audio;
        EXPECT_EQ(written(), "") << "the device is not opened before it is wanted";
        audio.open();
        audio.open();
    }
    const std::string text = written();
    EXPECT_EQ(text.rfind("no sound: ", 0), 0u) << text;
    EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
}

} // namespace
