/*
 * Wraps zlib to pack and unpack whole byte strings in memory. Compress needs a single call because
 * the largest possible output is known beforehand; Inflate cannot know its output size and so
 * collects it chunk by chunk. Once a stream has been started, every way out of either method ends
 * it first, which frees zlib's working memory.
 */
#include "localdata/RawDeflate.h"

#include <zlib.h>

#include <array>

namespace Zorvik::LocalData {
namespace {

constexpr int kRawWindowBits = -15;  // negative: raw stream without header or trailer
constexpr int kMemoryLevel = 8;      // zlib's default
// The records are a few hundred bytes; a damaged file that inflates past this is refused rather
// than allowed to exhaust memory.
constexpr std::size_t kMaxInflatedBytes = 16u << 20;

// zlib does not set a message for every failure, so the bare code stands in when there is none.
std::string ZlibMessage(const z_stream& stream, int code) {
    if (stream.msg) return stream.msg;
    return "zlib error " + std::to_string(code);
}

}  // namespace

static_assert(RawDeflate::kDefaultLevel == Z_DEFAULT_COMPRESSION && RawDeflate::kBestLevel == Z_BEST_COMPRESSION);

Engine::Result<std::string> RawDeflate::Compress(std::string_view bytes, int level) {
    // The zeroed allocator fields make zlib use its own default allocation.
    z_stream stream{};
    int rc = deflateInit2(&stream, level, Z_DEFLATED, kRawWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
    if (rc != Z_OK) return Engine::Error{"cannot start compressor: " + ZlibMessage(stream, rc)};
    std::string out;
    // The bound depends on the level and window just set, so it can only be asked for after
    // deflateInit2. With that much room one Z_FINISH call completes the stream, which is why any
    // code but Z_STREAM_END counts as a failure below.
    out.resize(deflateBound(&stream, static_cast<uLong>(bytes.size())));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    rc = deflate(&stream, Z_FINISH);
    const std::size_t produced = stream.total_out;
    deflateEnd(&stream);
    if (rc != Z_STREAM_END) return Engine::Error{"cannot compress: " + ZlibMessage(stream, rc)};
    // The bound is usually larger than the real output; without this cut the result would end in
    // unused zero bytes.
    out.resize(produced);
    return out;
}

Engine::Result<std::string> RawDeflate::Inflate(std::string_view compressed) {
    if (compressed.empty()) return Engine::Error{"empty compressed data"};
    z_stream stream{};
    int rc = inflateInit2(&stream, kRawWindowBits);
    if (rc != Z_OK) return Engine::Error{"cannot start decompressor: " + ZlibMessage(stream, rc)};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::string out;
    std::array<char, 4096> chunk{};
    do {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        rc = inflate(&stream, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            // Z_BUF_ERROR here means the input ran out before the final block.
            std::string why = rc == Z_BUF_ERROR ? std::string("compressed data is truncated") : ZlibMessage(stream, rc);
            inflateEnd(&stream);
            return Engine::Error{why};
        }
        // avail_out is the room left over: with 96 of the 4096 bytes unused, 4000 are appended.
        out.append(chunk.data(), chunk.size() - stream.avail_out);
        // Checked after each chunk, so the text never grows more than one chunk past the limit.
        if (out.size() > kMaxInflatedBytes) {
            inflateEnd(&stream);
            return Engine::Error{"compressed data inflates beyond the size of any record"};
        }
        // Input used up with room left in the chunk means zlib holds nothing back and the final
        // block never came. A full chunk is different: more output may be waiting, so the loop
        // runs again.
        if (rc != Z_STREAM_END && stream.avail_in == 0 && stream.avail_out != 0) {
            inflateEnd(&stream);
            return Engine::Error{"compressed data is truncated"};
        }
    } while (rc != Z_STREAM_END);
    inflateEnd(&stream);
    return out;
}

}  // namespace Zorvik::LocalData
