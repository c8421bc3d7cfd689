// A child process rewrites the stage file, the settings and the sign-in data in a loop through the
// stores' own setters and is killed outright at a random moment, round after round. After every
// kill each file must load as the content of its last acknowledged save or of the save after it:
// never missing, empty, damaged or older than what was acknowledged.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Paths.h"
#include "engine/testing/TestRuntime.h"
#include "localdata/DeviceMemory.h"
#include "localdata/PersistentLocalData.h"
#include "services/localdata/ServicePersistentLocalData.h"

namespace Zorvik::Faults {
namespace {

using LocalData::PersistentLocalData;
using Service::LocalData::ServicePersistentLocalData;

enum File : std::int32_t { Settings = 0, StageProgress = 1, SignIn = 2, SetterFailed = 3 };
constexpr std::array<const char*, 3> kFileNames{"settings", "stage progress", "sign-in data"};

// One acknowledged save, sent by the child after its setter returned.
struct Ack {
    std::int32_t file = 0;
    std::int64_t value = 0;  // the number the save wrote
};

constexpr std::int64_t kRoundSpan = 1'000'000;         // values of round r are r * kRoundSpan + 1, + 2, ...
constexpr std::int64_t kSlowestMs = 100'000'000'000;   // best time of value v: kSlowestMs - v (ms), always shorter
constexpr auto kTotalTime = std::chrono::seconds(15);  // bound of the whole test
constexpr int kMaxRounds = 400;
constexpr int kMaxKillDelayUs = 30'000;  // the kill lands 0..30 ms after the child starts

Engine::TimeSpan BestTimeOf(std::int64_t value) {
    return Engine::TimeSpan::FromTicks((kSlowestMs - value) * Engine::TimeSpan::TicksPerMillisecond);
}

void Send(int fd, File file, std::int64_t value) {
    const Ack ack{file, value};
    if (::write(fd, &ack, sizeof ack) != static_cast<ssize_t>(sizeof ack)) ::_exit(3);
}

// The child's whole life: fresh caches, as in a new process, then saves until it is killed.
[[noreturn]] void SaveForever(int fd, std::int64_t base) {
    PersistentLocalData::ClearData();
    ServicePersistentLocalData::ClearData();
    for (std::int64_t value = base + 1;; ++value) {
        if (!PersistentLocalData::SetCameraDistance(static_cast<int>(value)).Ok()) Send(fd, SetterFailed, Settings);
        Send(fd, Settings, value);
        if (!PersistentLocalData::SetBestTime(BestTimeOf(value), Stage::StageId::STG001).Ok()) {
            Send(fd, SetterFailed, StageProgress);
        }
        Send(fd, StageProgress, value);
        if (!ServicePersistentLocalData::SetUserToken("token-" + std::to_string(value)).Ok()) {
            Send(fd, SetterFailed, SignIn);
        }
        Send(fd, SignIn, value);
    }
}

class KilledSaveTest : public ::testing::Test {
protected:
    KilledSaveTest() {
        LocalData::DeviceMemory::SetOverride(4096);
        PersistentLocalData::ClearData();
        ServicePersistentLocalData::ClearData();
    }
    ~KilledSaveTest() override {
        PersistentLocalData::ClearData();
        ServicePersistentLocalData::ClearData();
        LocalData::DeviceMemory::SetOverride(std::nullopt);
    }

    // What each file holds now, read through the stores as a restarted game would.
    std::array<std::int64_t, 3> LoadAll() {
        std::array<std::int64_t, 3> values{-1, -1, -1};
        for (const char* name : {PersistentLocalData::SettingsFile.data(), "PlayerStage_Dovrel.json",
                                 ServicePersistentLocalData::CredentialFile}) {
            const auto path = Engine::Paths::PersistentDataPath() / name;
            const auto bytes = Engine::Files::Read(path);
            EXPECT_TRUE(bytes.Ok() && !bytes.Value().empty()) << name << " is missing or empty";
        }
        PersistentLocalData::ClearData();
        const Engine::Status loaded = PersistentLocalData::LoadData();
        EXPECT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
        if (!loaded.Ok()) return values;
        values[Settings] = PersistentLocalData::Settings().cameraDistance;
        if (const auto* entry = PersistentLocalData::FindStageData(Stage::StageId::STG001)) {
            values[StageProgress] = kSlowestMs - entry->BestTime.Ticks() / Engine::TimeSpan::TicksPerMillisecond;
        }
        ServicePersistentLocalData::ClearData();
        const auto token = ServicePersistentLocalData::GetUserToken();
        EXPECT_TRUE(token.Ok()) << token.ErrorMessage();
        if (token.Ok() && token.Value().rfind("token-", 0) == 0) values[SignIn] = std::stoll(token.Value().substr(6));
        return values;
    }

    Engine::Testing::TestRuntime runtime;
};

TEST_F(KilledSaveTest, EveryFileHoldsItsLastAcknowledgedSaveOrTheNextAfterEachKill) {
    // Round 0: every file exists with value 0 before the first kill.
    ASSERT_TRUE(PersistentLocalData::SetCameraDistance(0).Ok());
    ASSERT_TRUE(PersistentLocalData::SetBestTime(BestTimeOf(0), Stage::StageId::STG001).Ok());
    ASSERT_TRUE(ServicePersistentLocalData::SetUserToken("token-0").Ok());
    std::array<std::int64_t, 3> held = LoadAll();
    ASSERT_EQ(held, (std::array<std::int64_t, 3>{0, 0, 0}));

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killDelayUs(0, kMaxKillDelayUs);

    long acknowledged = 0;
    int unacknowledgedSaves = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 1; round <= kMaxRounds && std::chrono::steady_clock::now() - start < kTotalTime; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::int64_t base = round * kRoundSpan;
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ends[0]);
            SaveForever(ends[1], base);
        }
        ::close(ends[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(killDelayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        // Last acknowledged value per file this round (0: none yet).
        std::array<std::int64_t, 3> acked{0, 0, 0};
        Ack ack;
        while (::read(ends[0], &ack, sizeof ack) == static_cast<ssize_t>(sizeof ack)) {
            ASSERT_NE(ack.file, SetterFailed)
                << "the " << kFileNames.at(static_cast<std::size_t>(ack.value)) << " setter failed in the child";
            acked.at(static_cast<std::size_t>(ack.file)) = ack.value;
            ++acknowledged;
        }
        ::close(ends[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own: " << status;

        const std::array<std::int64_t, 3> now = LoadAll();
        for (std::size_t f = 0; f < held.size(); ++f) {
            const std::int64_t old = acked[f] ? acked[f] : held[f];        // the last content known to be saved
            const std::int64_t next = acked[f] ? acked[f] + 1 : base + 1;  // the save that may have been under way
            EXPECT_TRUE(now[f] == old || now[f] == next)
                << kFileNames[f] << " holds " << now[f] << ", expected " << old << " or " << next;
            if (now[f] == next) ++unacknowledgedSaves;
            held[f] = now[f];
        }
        if (::testing::Test::HasFailure()) break;
    }
    // The kills must have met saves, or nothing was tested.
    EXPECT_GT(acknowledged, 0);
    std::printf("acknowledged saves %ld, files found one save past the acknowledged one %d\n", acknowledged,
                unacknowledgedSaves);
}

}  // namespace
}  // namespace Zorvik::Faults
