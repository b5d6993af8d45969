#pragma once
// The game started as a child process, for the tests that run it whole: headless video and sound
// drivers, its standard output and error into files. Spawned rather than forked: a test binary
// may have threads running, and nothing but exec is safe in a fork's child then.
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

namespace rb::test {

/// Starts RUNBLADE_EXE with `args`; its process id, or -1 when it could not start.
inline pid_t SpawnGame(std::vector<std::string> args, const std::string& out = "/dev/null",
                       const std::string& err = "/dev/null") {
    args.insert(args.begin(), RUNBLADE_EXE);
    std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind("SDL_", 0) != 0) env.emplace_back(*e);
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, RUNBLADE_EXE, &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    return rc == 0 ? pid : -1;
}

}  // namespace rb::test
