// Settings of the local backend: addresses, files, allowances and lifetimes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Zorvik::Backend {

struct BackendOptions {
    std::string host = "127.0.0.1";                      // address both servers listen on
    int port = 5000;                                     // main API port; 0 picks a free one
    int gameCenterPort = 50000;                          // game-center login port; 0 picks a free one
    std::string databasePath;                            // SQLite file, created when missing
    std::string stagesFolder;                            // stage definition files; empty for none
    int dailyChances = 3;                                // competition runs granted per UTC day
    std::int64_t tokenLifetimeSeconds = 3600;            // life of an ID token (s)
    std::int64_t codeLifetimeSeconds = 600;              // life of an unused one-time code (s)
    bool allowRemoteListen = false;                      // host may be other than loopback
    bool allowRemoteSignIn = false;                      // sign-in codes for clients off this machine
    int workers = 0;                                     // HTTP worker threads; 0 for the default
    int requestDeadlineMs = 0;                           // a whole request must arrive within (ms); 0: 10 s
    int maxConnections = 0;                              // open connections at once; 0: 1024
    std::function<std::int64_t()> clock;                 // Unix time (s); the system clock when empty
    std::function<void(const std::string&)> requestLog;  // one line per request; stdout when empty
};

}  // namespace Zorvik::Backend
