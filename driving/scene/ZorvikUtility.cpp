/*
 * Computes MD5 digests of text, raw bytes and files as lowercase hex, and looks in a folder for an
 * entry whose name hashes to a given code. The digests share one path: NewMd5 opens a context, the
 * caller feeds it data, and Finish closes it and formats the result. The owning pointer frees the
 * context on every way out, exceptions included.
 */
#include "driving/scene/ZorvikUtility.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <memory>
#include <system_error>

#include "engine/core/Paths.h"

namespace Zorvik {

namespace {

struct DigestContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextFree>;

std::string Hex(const unsigned char* digest, unsigned length) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned i = 0; i < length; ++i) {
        // High half first, so the byte 0x0a becomes "0a" and each byte takes exactly two
        // characters.
        out.push_back(kDigits[digest[i] >> 4]);
        out.push_back(kDigits[digest[i] & 0x0f]);
    }
    return out;
}

DigestContext NewMd5() {
    DigestContext context(EVP_MD_CTX_new());
    // Initialisation can fail even with a context, for instance where the library's setup
    // disallows MD5.
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available from the crypto library");
    }
    return context;
}

std::string Finish(EVP_MD_CTX* context) {
    // Sized for the library's largest digest; length reports what was written, 16 bytes for MD5,
    // hence 32 characters.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned length = 0;
    EVP_DigestFinal_ex(context, digest.data(), &length);
    return Hex(digest.data(), length);
}

}  // namespace

std::string ZorvikUtility::CalculateMD5(std::string_view value) {
    DigestContext context = NewMd5();
    EVP_DigestUpdate(context.get(), value.data(), value.size());
    return Finish(context.get());
}

std::string ZorvikUtility::CalculateRawBytesMD5(std::span<const std::byte> rawData) {
    DigestContext context = NewMd5();
    EVP_DigestUpdate(context.get(), rawData.data(), rawData.size());
    return Finish(context.get());
}

Engine::Result<std::string> ZorvikUtility::CalculateFileMD5(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);  // closed by its destructor on every path
    if (!file) return Engine::Error{"cannot open " + path.string()};
    DigestContext context = NewMd5();
    std::array<char, 64 * 1024> buffer{};
    while (file) {
        file.read(buffer.data(), buffer.size());
        const std::streamsize got = file.gcount();
        // The last read usually falls short and ends the loop, but the bytes it did get still
        // belong to the digest.
        if (got > 0) EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(got));
    }
    // Reaching the end sets the eof and fail bits, not bad, so a normal finish passes this test.
    if (file.bad()) return Engine::Error{"cannot read " + path.string()};
    return Finish(context.get());
}

bool ZorvikUtility::IsDeveloperMode() { return IsDeveloperMode(Engine::Paths::PersistentDataPath(), devModeCode); }

bool ZorvikUtility::IsDeveloperMode(const std::filesystem::path& folder, std::string_view code) {
    std::error_code error;
    // With an error code given, a folder that cannot be opened yields an empty range and the
    // answer false, not an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // Hashes the entry's name with its extension but without the folder. The comparison is
        // exact, so code must be lowercase hex.
        if (CalculateMD5(entry.path().filename().string()) == code) return true;
    }
    return false;
}

}  // namespace Zorvik
