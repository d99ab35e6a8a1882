/*
 * Runs the server as a child process and talks to it as a client. Received bytes pass through the
 * splitter into a queue; mNext takes the oldest text from it, and mWaitFor and mDrain build on
 * mNext and record what they took in m_seen. CServerProcess::mStart gives the port for mConnect,
 * and the text from mStop can go to ServerRelayCounts.
 */
#include "testkit/OnlineScript.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "online/NetMsgIds.h"
#include "online/NetMsgReader.h"
#include "online/NetMsgWriter.h"

extern char** environ;

bool CScriptedNetClient::mConnect(int port, int timeoutMs) { return m_socket.mConnect("127.0.0.1", port, timeoutMs); }

bool CScriptedNetClient::mSend(const sNetMsgEntry& entry) {
  std::string text;
  if (!NetMsgWriteEnvelope(entry, text)) return false;
  return m_socket.mSendAll(NetFrameRecord(text));
}

bool CScriptedNetClient::mSendRaw(const std::string& bytes) { return m_socket.mSendAll(bytes); }

bool CScriptedNetClient::mNext(sNetMsgEntry& entry, int timeoutMs) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // Queued messages are handed out first, even after the server has closed or with no time left;
  // both are checked only once the queue is empty.
  while (m_pending.empty()) {
    if (m_closed) return false;
    // Recomputed on each pass, so bytes that complete no message cannot extend the deadline.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
    if (left <= 0) return false;
    char buffer[8192];
    const int n = m_socket.mReceive(buffer, sizeof buffer, static_cast<int>(left));
    if (n == 0 || n == CTcpSocket::kFailed) m_closed = true;
    if (n > 0)
      for (auto& t : m_splitter.mFeed(buffer, static_cast<size_t>(n))) m_pending.push_back(std::move(t));
  }
  const std::string text = m_pending.front();
  m_pending.erase(m_pending.begin());
  // Stored before reading, so m_texts.back() matches the entry just returned even when it could
  // not be read. PlayAtTable relies on this.
  m_texts.push_back(text);
  entry = NetMsgReadChecked(text);
  return true;
}

bool CScriptedNetClient::mWaitFor(int id, sNetMsgEntry& entry, int timeoutMs) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
    // One deadline covers the whole search: messages with other ids use up its time. On failure
    // the entry may hold the last of those.
    if (left <= 0 || !mNext(entry, static_cast<int>(left))) return false;
    m_seen.push_back(entry);
    if (entry.m_msgID == id) return true;
  }
}

std::vector<sNetMsgEntry> CScriptedNetClient::mDrain(int quietMs) {
  std::vector<sNetMsgEntry> got;
  sNetMsgEntry e;
  // The time starts anew with each message, so this ends at the first gap of quietMs. With 300,
  // messages 200 ms apart are all collected, however long that takes.
  while (mNext(e, quietMs)) {
    m_seen.push_back(e);
    got.push_back(e);
  }
  return got;
}

CServerProcess::~CServerProcess() { mStop(); }

int CServerProcess::mStart(const std::string& program, const std::vector<std::string>& options) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return 0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::vector<std::string> args = {program, "--address", "127.0.0.1", "--port", "0"};
  args.insert(args.end(), options.begin(), options.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of args, which must not change until the spawn is done.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int rc = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its write end, or reading would not reach end of file when the child
  // exits.
  close(pipeFds[1]);
  m_out = pipeFds[0];
  if (rc != 0) {
    // With no process to signal, mStop will only close the pipe.
    m_pid = -1;
    return 0;
  }
  // The first line names the port: "listening on 127.0.0.1:PORT". A slow start under load is
  // waited for generously.
  std::string line;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
    pollfd p{m_out, POLLIN, 0};
    if (poll(&p, 1, 1000) <= 0) continue;
    char c[256];
    const ssize_t n = read(m_out, c, sizeof c);
    if (n <= 0) break;
    line.append(c, static_cast<size_t>(n));
  }
  const size_t colon = line.rfind(':');
  if (line.rfind("listening on ", 0) != 0 || colon == std::string::npos) return 0;
  return std::atoi(line.c_str() + colon + 1);
}

std::string CServerProcess::mStop() {
  std::string said;
  bool clean = false;
  if (m_pid > 0) {
    kill(m_pid, SIGTERM);
    // What it prints as it stops, up to the end of its output; one that does not stop in time is
    // killed.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool ended = m_out < 0;
    // The output is read before waitpid, because a child blocked on a full pipe could not exit.
    while (!ended && std::chrono::steady_clock::now() < until) {
      pollfd p{m_out, POLLIN, 0};
      if (poll(&p, 1, 1000) <= 0) continue;
      char c[256];
      const ssize_t n = read(m_out, c, sizeof c);
      if (n <= 0) ended = true;
      else said.append(c, static_cast<size_t>(n));
    }
    if (!ended) kill(m_pid, SIGKILL);
    int status = 0;
    waitpid(m_pid, &status, 0);
    clean = ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // Forgetting the process makes a second call, such as the destructor's, return an empty text
    // without signalling a reused process id.
    m_pid = -1;
  }
  if (m_out >= 0) close(m_out);
  m_out = -1;
  return clean ? said : std::string();
}

bool ServerRelayCounts(const std::string& said, unsigned long long& calls, unsigned long long& cards) {
  const size_t at = said.rfind("relayed ");
  // Both numbers must be read. When this returns false, calls may already have been overwritten.
  return at != std::string::npos && std::sscanf(said.c_str() + at, "relayed %llu calls and %llu cards", &calls, &cards) == 2;
}

sNetMsgEntry NetOpenTable(const std::string& table, const std::string& user, int seat) {
  return NetMsgEntry(MSG_OPEN_TABLE, sNetTableUserMsg{seat, table, user});
}
