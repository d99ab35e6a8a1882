#pragma once
// A save killed part way: a child process (fork, no display) saves over and over until SIGKILL
// stops it at a random moment; the caller then looks at what the files hold. Each round is one
// child; the rounds and the seed are fixed, so a run is bounded and its choices repeatable.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <thread>

namespace killtest {

// `save(i)` is the child's i-th save (the child runs them back to back from i = 0); `check(round)`
// runs in this process after the kill of that round's child. The child times its second save and
// tells it; the kill then comes at a random moment of the next few saves.
inline void KillDuringSaves(int rounds, unsigned seed, const std::function<void(int)>& save,
                            const std::function<void(int)>& check) {
  using Clock = std::chrono::steady_clock;
  std::mt19937 random(seed);
  for (int round = 0; round < rounds; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      save(0);
      const auto start = Clock::now();
      save(1);
      const long long micros = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
      if (::write(ready[1], &micros, sizeof micros) != static_cast<ssize_t>(sizeof micros)) ::_exit(2);
      for (int i = 2;; ++i) save(i);
    }
    ::close(ready[1]);
    long long micros = 0;
    ASSERT_EQ(::read(ready[0], &micros, sizeof micros), static_cast<ssize_t>(sizeof micros));
    ::close(ready[0]);
    const long long spread = std::max(200LL, 4 * micros);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % static_cast<unsigned>(spread + 1)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round << ": the child ended itself";
    check(round);
  }
}

}  // namespace killtest
