/*
 * Encodes one channel of samples as Ogg Vorbis in memory, then writes the bytes to a file. The
 * encoder's constructor sets up libvorbis and libogg, encode() puts out the headers and feeds the
 * samples in blocks, and drain() carries finished packets into pages that are gathered in one
 * string. An encoder serves for one encode() call, which ends the stream and moves the gathered
 * bytes out.
 */
#include "OggWriter.h"

#include "Voice.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vorbis/vorbisenc.h>

namespace synth {
namespace {

// Any fixed number will do: a random one, as encoders usually pick, would change every file
// on every run.
constexpr int StreamSerial = 0x536b7972;
constexpr std::size_t BlockSamples = 1024;

// libvorbis's encoder state, released in reverse order of its set-up.
class VorbisEncoder {
  public:
    VorbisEncoder(const std::string& title, float quality) {
        vorbis_info_init(&info_);
        // A constructor that throws never has its destructor run, so the one structure set up so
        // far is cleared by hand.
        if (vorbis_encode_init_vbr(&info_, 1, SampleRate, quality) != 0) {
            vorbis_info_clear(&info_);
            throw std::runtime_error("libvorbis refuses quality " + std::to_string(quality));
        }
        vorbis_comment_init(&comment_);
        vorbis_comment_add_tag(&comment_, "TITLE", title.c_str());
        // The order matters: the analysis state is built on the info, and the block on the
        // analysis state.
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, StreamSerial);
    }
    ~VorbisEncoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // The library structures point to one another and own memory, so a copy would be cleared
    // twice.
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    std::string encode(const std::vector<double>& samples) {
        ogg_packet id, comments, codebooks;
        // A Vorbis stream has to open with these three packets in this order.
        vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &id);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // The headers end their own page, so audio starts on a fresh one.
        while (ogg_stream_flush(&stream_, &page_) != 0)
            appendPage();
        for (std::size_t at = 0; at < samples.size(); at += BlockSamples) {
            // The last block may be short: 2500 samples go in as 1024, 1024 and 452.
            const std::size_t count = std::min(BlockSamples, samples.size() - at);
            float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
            // Samples beyond full scale are clipped, so 1.3 becomes 1.0.
            for (std::size_t i = 0; i < count; ++i)
                buffer[0][i] = static_cast<float>(std::clamp(samples[at + i], -1.0, 1.0));
            vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
            drain();
        }
        // A count of zero tells libvorbis that the input has ended, so it finishes the last blocks
        // and marks the end of the stream.
        vorbis_analysis_wrote(&dsp_, 0);
        drain();
        while (ogg_stream_flush(&stream_, &page_) != 0)
            appendPage();
        return std::move(out_);
    }

  private:
    // Takes all that is ready at each stage: blocks give packets, and packets fill pages. It may
    // add nothing if libvorbis still needs more samples.
    void drain() {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            // No packet is asked for here, as packets come out through the bitrate calls below.
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                while (ogg_stream_pageout(&stream_, &page_) != 0)
                    appendPage();
            }
        }
    }
    void appendPage() {
        // The page only points into the stream's own buffers, which later calls may reuse, so its
        // bytes are copied at once.
        out_.append(reinterpret_cast<const char*>(page_.header),
                    static_cast<std::size_t>(page_.header_len));
        out_.append(reinterpret_cast<const char*>(page_.body),
                    static_cast<std::size_t>(page_.body_len));
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
    ogg_page page_;
    std::string out_;
};

} // namespace

void writeOgg(const std::string& path, const std::string& title, const std::vector<double>& samples,
              float quality) {
    VorbisEncoder encoder(title, quality);
    // Encoding comes before the file is opened, so a refused quality leaves an existing file as it
    // was.
    const std::string bytes = encoder.encode(samples);
    // A failed opening leaves the stream in a failed state, which the test after the write also
    // catches.
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file)
        throw std::runtime_error(path + ": cannot write");
}

} // namespace synth
