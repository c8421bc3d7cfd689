/*
 * Checks the MD5 helpers for text, raw bytes and files against published digests and against each
 * other, and then the developer mode switch that rests on them. Tests that touch files write them
 * into the data folder of their own runtime.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>

#include "driving/scene/ZorvikUtility.h"
#include "engine/core/Files.h"
#include "engine/testing/TestRuntime.h"

namespace {

using Zorvik::ZorvikUtility;

// A message and its digest as lower-case hex; the comparison is by exact text, so upper-case
// output would fail.
struct Vector {
    const char* message;
    const char* digest;
};

// The test suite of RFC 1321, appendix A.5.
constexpr std::array<Vector, 7> kRfc1321{{
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
}};

TEST(ZorvikUtility, Md5OfTextMatchesTheRfcVectors) {
    for (const Vector& v : kRfc1321) EXPECT_EQ(ZorvikUtility::CalculateMD5(v.message), v.digest) << v.message;
}

TEST(ZorvikUtility, Md5OfTextUsesItsUtf8Bytes) {
    // "é" is the two bytes C3 A9.
    EXPECT_EQ(ZorvikUtility::CalculateMD5("\xC3\xA9"),
              ZorvikUtility::CalculateRawBytesMD5(std::array<std::byte, 2>{std::byte{0xC3}, std::byte{0xA9}}));
    // E9 alone is the Latin-1 byte for the same letter, so equal digests would mean the text had
    // been converted before hashing.
    EXPECT_NE(ZorvikUtility::CalculateMD5("\xC3\xA9"), ZorvikUtility::CalculateMD5("\xE9"));
}

TEST(ZorvikUtility, Md5OfFileAndBytesAgreeWithText) {
    Engine::Testing::TestRuntime rt;
    for (const Vector& v : kRfc1321) {
        // The first vector is empty, so the file and byte versions are also run on zero bytes.
        const std::string text = v.message;
        const auto path = rt.DataFolder() / "digest.bin";
        ASSERT_TRUE(Engine::Files::WriteAtomic(path, text).Ok());
        const auto fromFile = ZorvikUtility::CalculateFileMD5(path);
        ASSERT_TRUE(fromFile.Ok());
        EXPECT_EQ(*fromFile, v.digest);
        const auto* bytes = reinterpret_cast<const std::byte*>(text.data());
        EXPECT_EQ(ZorvikUtility::CalculateRawBytesMD5({bytes, text.size()}), v.digest);
    }
}

TEST(ZorvikUtility, Md5OfAFileLargerThanOneReadBuffer) {
    Engine::Testing::TestRuntime rt;
    // 200 * 1024 + 7 = 204807 bytes: the odd 7 leave a partial last read for any power-of-two
    // buffer, and a partial final MD5 block.
    const std::string text(200 * 1024 + 7, 'z');
    const auto path = rt.DataFolder() / "large.bin";
    ASSERT_TRUE(Engine::Files::WriteAtomic(path, text).Ok());
    EXPECT_EQ(*ZorvikUtility::CalculateFileMD5(path), ZorvikUtility::CalculateMD5(text));
}

TEST(ZorvikUtility, Md5OfAMissingFileFails) {
    Engine::Testing::TestRuntime rt;
    // A missing file gives a failed result, which callers can tell from the valid digest of an
    // empty file.
    EXPECT_FALSE(ZorvikUtility::CalculateFileMD5(rt.DataFolder() / "absent.bin").Ok());
}

// The switch looks at file names, not contents, so empty files are enough. The .txt file stays in
// place for the last checks, showing that other files do not get in the way.
TEST(ZorvikUtility, DeveloperModeIsAFileNamedToTheCode) {
    Engine::Testing::TestRuntime rt;
    EXPECT_FALSE(ZorvikUtility::IsDeveloperMode());
    ASSERT_TRUE(Engine::Files::WriteAtomic(rt.DataFolder() / "ZORVIK_DEVELOPER.txt", "").Ok());
    // The name with its extension is hashed, so this one does not count.
    EXPECT_FALSE(ZorvikUtility::IsDeveloperMode());
    ASSERT_TRUE(Engine::Files::WriteAtomic(rt.DataFolder() / "ZORVIK_DEVELOPER", "").Ok());
    EXPECT_TRUE(ZorvikUtility::IsDeveloperMode());
    // A folder that does not exist counts as developer mode off, not as an error.
    EXPECT_FALSE(ZorvikUtility::IsDeveloperMode(rt.DataFolder() / "missing-folder", ZorvikUtility::devModeCode));
}

}  // namespace
