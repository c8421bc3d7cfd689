// The sign-in data file: its bytes, reload, unknown fields, damaged files, and that it is written
// atomically with owner-only access.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Paths.h"
#include "engine/testing/TestRuntime.h"
#include "localdata/RawDeflate.h"
#include "services/Credential.h"
#include "services/localdata/ServicePersistentLocalData.h"

namespace Zorvik::Services {
namespace {

using ::Service::LocalData::ServicePersistentLocalData;

class SignInDataTest : public ::testing::Test {
protected:
    SignInDataTest() { ServicePersistentLocalData::ClearData(); }
    ~SignInDataTest() override {
        Engine::Files::SetBeforeRenameHook(nullptr);
        Credential::Clear();
        ServicePersistentLocalData::ClearData();
    }
    static std::filesystem::path File() {
        return Engine::Paths::PersistentDataPath() / ServicePersistentLocalData::CredentialFile;
    }
    static std::string Inflated() {
        return LocalData::RawDeflate::Inflate(Engine::Files::Read(File()).Value()).Value();
    }
    static unsigned Mode() {
        struct stat st {};
        return ::stat(File().c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
    }

    Engine::Testing::TestRuntime runtime;
};

TEST_F(SignInDataTest, FirstReadWritesTheDefaultsAsEighteenBytesOwnerOnly) {
    EXPECT_FALSE(Engine::Files::Exists(File()));
    EXPECT_EQ(ServicePersistentLocalData::GetUserName().Value(), "None");
    EXPECT_EQ(Inflated(), std::string("\x0a\x04None\x12\x04None\x1a\x04None", 18));
    EXPECT_EQ(Mode(), 0600u);
    EXPECT_EQ(ServicePersistentLocalData::GetAccountType().Value(), Login::AccountType::None);
    EXPECT_EQ(ServicePersistentLocalData::AuthToken().Value(), "None");
}

TEST_F(SignInDataTest, NewCredentialStoresTokenAndEmptyNameWhichReloadsEmpty) {
    ASSERT_TRUE(Credential::New("tok", "").Ok());
    EXPECT_EQ(Credential::Current()->UserId(), "tok");
    ASSERT_TRUE(ServicePersistentLocalData::SetUserAccountType(Login::AccountType::GooglePlay).Ok());
    // No name field, the default code, then field 4 as 20 02.
    EXPECT_EQ(Inflated(), std::string("\x0a\x03tok\x1a\x04None\x20\x02", 13));

    ServicePersistentLocalData::ClearData();
    EXPECT_EQ(ServicePersistentLocalData::GetUserName().Value(), "");
    EXPECT_EQ(ServicePersistentLocalData::GetUserToken().Value(), "tok");
    EXPECT_EQ(ServicePersistentLocalData::GetAccountType().Value(), Login::AccountType::GooglePlay);

    Credential::Clear();
    EXPECT_EQ(Credential::Current(), nullptr);
    EXPECT_EQ(ServicePersistentLocalData::GetUserToken().Value(), "tok");  // the file keeps it
    ASSERT_TRUE(Credential::Load().Value());
    EXPECT_EQ(Credential::Current()->UserId(), "tok");
    EXPECT_EQ(Credential::Current()->UserName(), "");
}

TEST_F(SignInDataTest, UnknownFieldsAreReadAndDroppedOnSave) {
    // Field 5 (varint 9) after the known ones.
    const std::string bytes("\x0a\x01t\x12\x01n\x28\x09", 8);
    ASSERT_TRUE(
        ServicePersistentLocalData::SavePersistentDataFile(ServicePersistentLocalData::CredentialFile, bytes).Ok());
    EXPECT_EQ(ServicePersistentLocalData::GetUserToken().Value(), "t");
    EXPECT_EQ(ServicePersistentLocalData::GetUserName().Value(), "n");
    ASSERT_TRUE(ServicePersistentLocalData::SetUserName("m").Ok());
    EXPECT_EQ(Inflated(), std::string("\x0a\x01t\x12\x01m", 6));
}

TEST_F(SignInDataTest, RewritesAreAtomicAndOwnerOnlyEvenOverAReadableFile) {
    // A file left readable by others (an older build) is replaced, not rewritten in place.
    auto compressed = LocalData::RawDeflate::Compress(std::string("\x0a\x03old", 5));
    ASSERT_TRUE(Engine::Files::WriteAtomic(File(), compressed.Value(), 0644).Ok());
    ASSERT_EQ(Mode(), 0644u);
    std::string seenBeforeRename;
    Engine::Files::SetBeforeRenameHook([&](const std::filesystem::path&) { seenBeforeRename = Inflated(); });
    ASSERT_TRUE(ServicePersistentLocalData::SetUserAuth("code-1").Ok());
    EXPECT_EQ(seenBeforeRename, std::string("\x0a\x03old", 5));  // the old file stays whole until the rename
    EXPECT_EQ(Inflated(), std::string("\x0a\x03old\x1a\x06"
                                      "code-1",
                                      13));
    EXPECT_EQ(Mode(), 0600u);
}

TEST_F(SignInDataTest, EmptyValuesLoadNoCredentialAndDamagedFilesFailUntilTheNextSetter) {
    ASSERT_TRUE(
        ServicePersistentLocalData::SavePersistentDataFile(ServicePersistentLocalData::CredentialFile, "").Ok());
    EXPECT_FALSE(Credential::Load().Value());
    EXPECT_EQ(Credential::Current(), nullptr);

    ServicePersistentLocalData::ClearData();
    ASSERT_TRUE(Engine::Files::WriteAtomic(File(), "not deflate at all").Ok());
    EXPECT_FALSE(ServicePersistentLocalData::GetUserToken().Ok());
    EXPECT_EQ(ServicePersistentLocalData::GetUserToken().Value(), "None");  // the defaults stay in memory
    ASSERT_TRUE(ServicePersistentLocalData::SetUserName("rina").Ok());
    EXPECT_EQ(Inflated(), std::string("\x0a\x04None\x12\x04rina\x1a\x04None", 18));

    ServicePersistentLocalData::ClearData();
    ASSERT_TRUE(Engine::Files::WriteAtomic(File(), "not deflate at all").Ok());
    EXPECT_FALSE(ServicePersistentLocalData::SetUserName("lost").Ok());    // the failed load is the setter's failure
    EXPECT_EQ(Engine::Files::Read(File()).Value(), "not deflate at all");  // nothing written or repaired
}

// A raw DEFLATE stream of the bytes at a zlib level.
std::string RawDeflateAt(const std::string& bytes, int level) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

TEST_F(SignInDataTest, TheFileIsWrittenAtTheBestCompressionLevel) {
    // A long run either side of one odd byte: the default and the best level compress it differently.
    const std::string token = std::string(300, 'a') + "b" + std::string(300, 'a');
    ASSERT_TRUE(ServicePersistentLocalData::SetUserToken(token).Ok());
    const std::string message = Inflated();
    ASSERT_NE(RawDeflateAt(message, Z_BEST_COMPRESSION), RawDeflateAt(message, Z_DEFAULT_COMPRESSION));
    EXPECT_EQ(Engine::Files::Read(File()).Value(), RawDeflateAt(message, Z_BEST_COMPRESSION));
}

TEST_F(SignInDataTest, NewCredentialOverADamagedFileStopsAtTheFailedTokenWrite) {
    ASSERT_TRUE(Engine::Files::WriteAtomic(File(), "not deflate at all").Ok());
    EXPECT_FALSE(Credential::New("tok", "rina").Ok());
    ASSERT_NE(Credential::Current(), nullptr);  // the credential is made before anything is stored
    EXPECT_EQ(Credential::Current()->UserId(), "tok");
    // The name was never stored: the file is as it was and memory holds the defaults.
    EXPECT_EQ(Engine::Files::Read(File()).Value(), "not deflate at all");
    EXPECT_EQ(ServicePersistentLocalData::GetUserName().Value(), "None");
}

}  // namespace
}  // namespace Zorvik::Services
