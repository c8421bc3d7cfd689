// Whole-file reads and the one atomic write every saved file goes through.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace Engine {

class Files {
public:
    // Writes a temporary file beside path, fsyncs it, renames it over path and fsyncs the folder:
    // a crash at any moment leaves either the old content or the new. On failure the old file
    // stays as it was. mode: permission bits of the new file (0600 for secrets).
    static Status WriteAtomic(const std::filesystem::path& path, std::string_view bytes, unsigned mode = 0644);
    static Result<std::string> Read(const std::filesystem::path& path);
    static bool Exists(const std::filesystem::path& path);
    // Removes the file; a missing file is not an error.
    static Status Remove(const std::filesystem::path& path);

    // Test hook: runs after the temporary file is complete, just before the rename.
    static void SetBeforeRenameHook(std::function<void(const std::filesystem::path& temporary)> hook);
};

}  // namespace Engine
