// The real program as a child process: its first line gives the ports, and what it acknowledged
// is still there after it is killed outright and started again on the same database.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <regex>

#include "TestBackend.h"

extern char** environ;

namespace Zorvik::Backend::Test {
namespace {

class ChildBackend {
public:
    ChildBackend(const std::filesystem::path& db, const std::filesystem::path& stages) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        std::vector<std::string> args = {ZORVIK_BACKEND_EXE,  "--port",   "0",
                                         "--gamecenter-port", "0",        "--db",
                                         db.string(),         "--stages", stages.string()};
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        output_.reset(fdopen(pipeEnds[0], "r"));
        char line[256] = {};
        if (pid_ > 0 && std::fgets(line, sizeof line, output_.get()) != nullptr) firstLine_ = line;
        std::smatch match;
        static const std::regex kListening(R"(listening on 127\.0\.0\.1:(\d+) gamecenter (\d+)\s*)");
        if (std::regex_match(firstLine_, match, kListening)) port_ = std::stoi(match[1]);
    }
    ~ChildBackend() { Kill(SIGTERM); }
    // Kills the child and waits for it; gives how it ended.
    int Kill(int signal) {
        if (pid_ <= 0) return 0;
        ::kill(pid_, signal);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }
    int Port() const { return port_; }
    const std::string& FirstLine() const { return firstLine_; }

private:
    pid_t pid_ = -1;
    struct CloseFile {
        void operator()(FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<FILE, CloseFile> output_;  // the child's standard output
    std::string firstLine_;
    int port_ = 0;
};

Reply Send(httplib::Result result) {
    Reply reply;
    if (!result) return reply;
    reply.status = result->status;
    reply.body = result->body;
    reply.json = nlohmann::json::parse(reply.body, nullptr, false);
    return reply;
}

TEST(ProcessRestart, KilledProgramKeepsWhatItAcknowledged) {
    const auto folder = std::filesystem::temp_directory_path() / ("zorvik-backend-child-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    TestBackend::WriteStages(folder / "Stage");
    const auto db = folder / "backend.sqlite";

    std::string token;
    std::string before;
    {
        ChildBackend child(db, folder / "Stage");
        ASSERT_GT(child.Port(), 0) << child.FirstLine();
        httplib::Client client("127.0.0.1", child.Port());
        const Reply code = Send(client.Post("/auth/code", httplib::Params{{"player", "rina"}}));
        const Reply tokens = Send(client.Post("/auth/token", httplib::Params{{"code", code.json.value("code", "")}}));
        token = tokens.json.value("id_token", "");
        client.set_bearer_token_auth(token);
        ASSERT_EQ(Send(client.Post(("/register?token=" + token).c_str())).status, 200);
        ASSERT_EQ(
            Send(client.Put("/profile/update", httplib::MultipartFormDataItems{{"name", "Rina", "", ""},
                                                                               {"username", "rina", "", ""},
                                                                               {"email", "r@example.com", "", ""},
                                                                               {"age", "25", "", ""},
                                                                               {"gender", "FEMALE", "", ""},
                                                                               {"user_policy_accept", "1", "", ""}}))
                .status,
            200);
        ASSERT_EQ(Send(client.Post("/race/addRecord", RaceForm("101", "00:01:07.250", "182", "2", "5", "00:01:11.795")))
                      .status,
                  200);
        before = Send(client.Get("/race/getAllUserRecordOnTrack?track=101&offset=0")).body;
        const int ended = child.Kill(SIGKILL);
        EXPECT_TRUE(WIFSIGNALED(ended));
    }
    {
        ChildBackend child(db, folder / "Stage");
        ASSERT_GT(child.Port(), 0) << child.FirstLine();
        httplib::Client client("127.0.0.1", child.Port());
        client.set_bearer_token_auth(token);
        EXPECT_EQ(Send(client.Get("/profile/getProfile")).json.value("name", ""), "Rina");
        EXPECT_EQ(Send(client.Get("/race/getAllUserRecordOnTrack?track=101&offset=0")).body, before);
        const int ended = child.Kill(SIGTERM);
        EXPECT_TRUE(WIFEXITED(ended) && WEXITSTATUS(ended) == 0);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Zorvik::Backend::Test
