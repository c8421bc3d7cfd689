// The program itself: its usage, a port another backend holds, and a request log nobody reads.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <regex>
#include <thread>

#include "TestBackend.h"

extern char** environ;

namespace Zorvik::Backend::Test {
namespace {

// A child backend with standard output and error on pipes; the test decides what is read.
class Program {
public:
    explicit Program(std::vector<std::string> args) {
        int out[2];
        int err[2];
        if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
        args.insert(args.begin(), ZORVIK_BACKEND_EXE);
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        ::close(err[1]);
        out_ = out[0];
        err_ = err[0];
    }
    ~Program() {
        Stop(SIGKILL);
        ::close(out_);
        ::close(err_);
    }
    // The first line of standard output (read byte by byte, so nothing more is taken).
    std::string FirstLine() const {
        std::string line;
        char c = 0;
        while (::read(out_, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }
    static std::string ReadAll(int fd) {
        std::string text;
        char buffer[4096];
        ssize_t n = 0;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
        return text;
    }
    std::string Output() const { return ReadAll(out_); }
    std::string Errors() const { return ReadAll(err_); }
    // How it ended (waits).
    int Wait() {
        int status = 0;
        if (pid_ > 0) ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }
    int Stop(int signal) {
        if (pid_ > 0) ::kill(pid_, signal);
        return Wait();
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
};

int PortOf(const std::string& listening) {
    std::smatch match;
    static const std::regex kListening(R"(listening on 127\.0\.0\.1:(\d+) gamecenter (\d+))");
    return std::regex_match(listening, match, kListening) ? std::stoi(match[1]) : 0;
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("zorvik-program-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string Db(const std::string& name) const { return (folder_ / name).string(); }
    std::filesystem::path folder_;
};

TEST_F(ProgramTest, HelpPrintsTheUsageAndEnds) {
    for (const std::string option : {"--help", "-h"}) {
        Program program({option});
        const std::string out = program.Output();
        const int status = program.Wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << option;
        EXPECT_EQ(out.rfind("usage: zorvik-backend", 0), 0u) << out;
        EXPECT_NE(out.find("--allow-remote"), std::string::npos);
    }
}

TEST_F(ProgramTest, ASecondBackendOnATakenPortFailsAndSaysSo) {
    Program first({"--port", "0", "--gamecenter-port", "0", "--db", Db("one.sqlite")});
    const int port = PortOf(first.FirstLine());
    ASSERT_GT(port, 0);
    Program second({"--port", std::to_string(port), "--gamecenter-port", "0", "--db", Db("two.sqlite")});
    const int status = second.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    const std::string errors = second.Errors();
    EXPECT_NE(errors.find("cannot listen on 127.0.0.1:" + std::to_string(port)), std::string::npos) << errors;
    EXPECT_EQ(second.Output(), "");
}

TEST_F(ProgramTest, ARequestLogNobodyReadsNeverHoldsUpServing) {
    Program program({"--port", "0", "--gamecenter-port", "0", "--db", Db("log.sqlite")});
    const int port = PortOf(program.FirstLine());
    ASSERT_GT(port, 0);
    // Far more lines than a pipe holds (64 KiB), and the pipe is never read from here on.
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_read_timeout(5, 0);
    int answered = 0;
    for (int i = 0; i < 8000; ++i) {
        const auto result = client.Get("/no/such/path/for/the/log");
        if (!result || result->status != 404) break;
        ++answered;
    }
    EXPECT_EQ(answered, 8000);
    // It still stops on SIGTERM.
    const int status = program.Stop(SIGTERM);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
}  // namespace Zorvik::Backend::Test
