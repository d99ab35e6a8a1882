#!/usr/bin/env bash
# Installs what is missing, builds, and then runs the tests or starts the game.
#   scripts/build.sh test   build with AddressSanitizer/UBSan and run every test, leaks checked
#   scripts/build.sh play   build optimised and start the game
#   scripts/build.sh tsan   build with ThreadSanitizer and run the tests of the threads (the
#                           thinking exchange, the whole game in the window, the random input
#                           driven into it, the sounds, the program as a process, the deal
#                           generator's worker, two tables with their own engines side by side,
#                           the online connection thread against the communications server, and
#                           the online host's server thread and its connection, the online
#                           client thread alone and on loopback, two documents playing online,
#                           the peer session's queue and two peer sessions through the server)
set -euo pipefail
cd "$(dirname "$0")/.."

what=${1:-test}
packages=(cmake ninja-build g++ lld python3 libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev qt6-multimedia-dev espeak-ng fonts-liberation fonts-dejavu-core
          xvfb x11-utils xdotool imagemagick)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd=sudo
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y "${missing[@]}"
fi

jobs=$(nproc)
case "$what" in
  test)
    # The sanitizers' build at -Og with line tables only (their reports still name every function,
    # file and line, inlined frames too): its heaviest sources compile in half the time of -O1, and
    # the GoogleTest and the common Qt headers are precompiled once. The solver and the card-play
    # engines, which think on the real clock, stay at -O2. CTest runs each GoogleTest suite in one
    # process (a sanitizer build's process takes up to a second of processor time to start and
    # stop), and the failing cases are named in its output. The sources of each library and test
    # program compile a dozen at a time as one (a unity build: the headers they share, and the
    # inline and template code in them, are compiled once a batch; cmake/Unity.cmake keeps the
    # sources whose own helpers would clash out of the batches).
    cmake -S . -B build/check -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIVAZE_SANITIZE=ON \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-Og -g1 -DNDEBUG" -DVIVAZE_ENGINE_CXX_FLAGS=-O2 \
      -DVIVAZE_TEST_PCH=ON -DVIVAZE_QT_PCH=ON -DVIVAZE_TEST_NO_PIE=ON -DVIVAZE_CTEST_PER_SUITE=ON \
      -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=12
    cmake --build build/check -j "$jobs"
    # A source whose own helpers another source of its batch could see (a clash the compiler may
    # not stop at) stops the command here, with the lines for cmake/Unity.cmake that keep it apart.
    python3 scripts/unity_clashes.py build/check
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir build/check --output-on-failure -j "$jobs"
    ;;
  play)
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVIVAZE_TESTS=OFF
    cmake --build build/release -j "$jobs"
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
      echo "No display: the game needs a graphical session (or run it under xvfb-run)." >&2
      exit 1
    fi
    exec build/release/program/vivaze-tavik-29
    ;;
  tsan)
    # The build runs its own tools (the picture maker) under the sanitizer too. Qt starts a child
    # process (the print tests' PDF reader) by vfork, whose child shares the parent's memory: the
    # sanitizer then takes the parent for a forked child and, by default, stops it at the next
    # thread it starts. The child only execs, so that stop is turned off.
    export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 die_after_fork=0 suppressions=$PWD/scripts/tsan.supp"
    cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIVAZE_TSAN=ON -DVIVAZE_BENCH=OFF
    cmake --build build/tsan -j "$jobs" --target road_window_tests table_tests widgets_window_tests generator_tests engine_bundle_tests online_tests server_tests online_host_tests online_host_network_tests online_client_tests online_client_network_tests online_ui_table_tests online_ui_window_tests online_peer_tests online_peer_network_tests
    build/tsan/tests/table/table_tests --gtest_filter='TsHelperArrays.*'
    build/tsan/tests/generator/generator_tests --gtest_filter='DealGenerator.*'
    build/tsan/tests/play/engine_bundle_tests
    build/tsan/tests/online/online_tests --gtest_filter='NetComThread.*:NetConnection.*'
    build/tsan/tests/server/server_tests --gtest_filter='ServerProgram.*'
    build/tsan/tests/online/online_host_tests --gtest_filter='HostThread.*'
    build/tsan/tests/online/online_host_network_tests
    build/tsan/tests/online/online_client_tests --gtest_filter='ClientThread.*'
    build/tsan/tests/online/online_client_network_tests
    QT_QPA_PLATFORM=offscreen build/tsan/tests/onlineui/online_ui_table_tests
    QT_QPA_PLATFORM=offscreen build/tsan/tests/onlineui/online_ui_window_tests --gtest_filter='OnlineApp.NoticesPosted*'
    build/tsan/tests/online/peer/online_peer_tests --gtest_filter='OnlineQueue.*'
    build/tsan/tests/online/peer/online_peer_network_tests
    QT_QPA_PLATFORM=offscreen build/tsan/tests/frame/road_window_tests
    # The sounds, also in the program started as a process of its own (which inherits the options).
    QT_QPA_PLATFORM=offscreen build/tsan/tests/widgets/widgets_window_tests --gtest_filter='SoundOutput.*:Sounds.*:Program.*'
    ;;
  *)
    echo "usage: scripts/build.sh test|play|tsan" >&2
    exit 2
    ;;
esac
