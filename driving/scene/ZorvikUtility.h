// Digests (MD5 as 32 lowercase hexadecimal digits) and the developer switch: a file in the
// persistent data folder whose name hashes to the expected code.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace Zorvik {

class ZorvikUtility {
public:
    ZorvikUtility() = delete;

    // Expected digest of the developer switch's file name: MD5 of "ZORVIK_DEVELOPER".
    static constexpr std::string_view devModeCode = "54ebd10615c5e46e79239f97b68e95c3";
    // Digests of the server hosts; nothing reads them.
    static constexpr std::string_view stageServer = "8b6a4f1b0c4e5a2f9d3e7c1a6b5d4e3f";
    static constexpr std::string_view kubernetesStageServer = "2f4e6d8c0b1a3e5d7c9b1a3f5e7d9c1b";
    static constexpr std::string_view sslStageServer = "9e8d7c6b5a4f3e2d1c0b9a8f7e6d5c4b";

    // MD5 of the UTF-8 bytes of value.
    static std::string CalculateMD5(std::string_view value);
    // MD5 of the file's bytes; fails when the file cannot be read.
    static Engine::Result<std::string> CalculateFileMD5(const std::filesystem::path& path);
    static std::string CalculateRawBytesMD5(std::span<const std::byte> rawData);

    // True when an entry directly in the persistent data folder is named (with extension) so that
    // its MD5 equals devModeCode.
    static bool IsDeveloperMode();
    // The same test over any folder and code.
    static bool IsDeveloperMode(const std::filesystem::path& folder, std::string_view code);
};

}  // namespace Zorvik
