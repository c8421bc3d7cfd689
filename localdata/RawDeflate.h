// Raw DEFLATE (RFC 1951) streams of the compressed local files: no zlib or gzip header, no trailer.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace Zorvik::LocalData {

class RawDeflate {
public:
    static constexpr int kDefaultLevel = -1;  // zlib's default, 6
    static constexpr int kBestLevel = 9;      // smallest output

    // Compresses bytes into one complete raw DEFLATE stream at a zlib level (0..9, or the default).
    static Engine::Result<std::string> Compress(std::string_view bytes, int level = kDefaultLevel);
    // Inflates one complete stream. Empty input, a stream cut off before its final block or
    // damaged data are failures, never an empty or partial result.
    static Engine::Result<std::string> Inflate(std::string_view compressed);
};

}  // namespace Zorvik::LocalData
