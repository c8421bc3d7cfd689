/*
 * Forks the test process, runs the given function in the child and turns the child's exit status
 * into a text that is empty on success. The child leaves with 0, with 1 when a gtest check failed
 * in it, or with 3 when its parent was already gone.
 */
#include "tests/journey/GameProcess.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>

namespace Zorvik::Journey {

std::string GameProcess::Live(const std::function<void()>& life) {
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::cout.flush();
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) return "fork failed";
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have died before the death signal was set, and then that signal would not
        // come.
        if (::getppid() != parent) ::_exit(3);
        life();
        std::cout.flush();
        std::fflush(stdout);
        std::fflush(stderr);
        // _exit: the parent's static objects (the backend it started among them) are not the
        // child's to destroy.
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    if (WIFEXITED(status)) {
        switch (WEXITSTATUS(status)) {
            case 0:
                return "";
            case 1:
                return "failed checks (printed above)";
            default:
                return "exited with status " + std::to_string(WEXITSTATUS(status));
        }
    }
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    return "ended in an unknown way";
}

}  // namespace Zorvik::Journey
