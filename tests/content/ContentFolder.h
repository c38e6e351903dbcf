#pragma once

#include <filesystem>
#include <string>

// A content folder in the temporary directory, removed with the object, for tests to fill.
class ContentFolder {
  public:
    ContentFolder();
    ~ContentFolder();
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string root() const { return path_.string(); }
    void write(const std::string& file, const std::string& bytes) const;
    // A PNG's signature and IHDR chunk: all the loader reads of an image.
    void writePngHeader(const std::string& file, int width, int height) const;
    // A 16-bit mono PCM WAV of silence.
    void writeWav(const std::string& file, int sampleRate, int samples) const;

  private:
    std::filesystem::path path_;
};
