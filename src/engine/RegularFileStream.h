#pragma once

#include "engine/RegularFile.h"

#include <array>
#include <istream>
#include <streambuf>

namespace engine {

// A regular file read as a stream, a buffer at a time, for input read line by line however
// large the file. What is not a regular file reads as empty; file() says why.
class RegularFileStream : public std::istream {
  public:
    explicit RegularFileStream(const std::filesystem::path& path)
        : std::istream(&buffer_), file_(path), buffer_(file_) {}

    const OpenRegularFile& file() const { return file_; }

  private:
    class Buffer : public std::streambuf {
      public:
        explicit Buffer(OpenRegularFile& file) : file_(&file) {}

      protected:
        int_type underflow() override {
            const std::size_t n = file_->readNext(bytes_.data(), bytes_.size());
            if (n == 0) {
                return traits_type::eof();
            }
            setg(bytes_.data(), bytes_.data(), bytes_.data() + n);
            return traits_type::to_int_type(bytes_[0]);
        }

      private:
        OpenRegularFile* file_;
        std::array<char, 65536> bytes_{};
    };

    OpenRegularFile file_;
    Buffer buffer_;
};

} // namespace engine
