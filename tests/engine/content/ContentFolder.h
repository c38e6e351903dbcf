#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// An Ogg Vorbis file's pages as far as the loader reads them: the identification header on the
// first page, a page of audio, and a last page whose granule position is the length; without
// `ended` the last page does not end the stream, as in a file cut short.
std::string oggPages(int sampleRate, std::uint64_t samples, bool ended = true);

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
