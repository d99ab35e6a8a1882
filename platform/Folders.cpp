/*
 * Finds the program's folders from environment variables and the running executable, and handles
 * files through POSIX calls, with failure reported as an empty text or false. The longest path is
 * WriteFileAtomically: it resolves links, refuses unsuitable targets, fills a temporary file
 * beside the target, renames it into place and then clears old leftovers. Its name template and
 * IsAtomicWriteTemporaryName must agree, or leftovers are no longer recognised.
 */
#include "platform/Folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace {
std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

std::string folderFromEnv(const char* primary, const char* homeRelative) {
  std::string p = env(primary);
  // The XDG rules ignore a relative value.
  if (!p.empty() && p[0] == '/') return WithTrailingSeparator(p);
  std::string home = env("HOME");
  if (home.empty()) return std::string();
  // homeRelative brings its own final slash: HOME "/home/u" with ".config/" gives
  // "/home/u/.config/".
  return WithTrailingSeparator(home) + homeRelative;
}

std::string runningProgramFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::string();
  return exe.parent_path().string();
}
}  // namespace

std::string WithTrailingSeparator(const std::string& folder) {
  // An empty text means an unknown folder; adding a slash would turn it into the root folder.
  if (folder.empty() || folder.back() == '/') return folder;
  return folder + "/";
}

std::string UserConfigFolder() { return folderFromEnv("XDG_CONFIG_HOME", ".config/"); }
std::string UserDataRootFolder() { return folderFromEnv("XDG_DATA_HOME", ".local/share/"); }

std::string ProgramDataFolder() {
  std::string p = env(kProgramFolderVariable);
  if (!p.empty()) return WithTrailingSeparator(p);
  std::string dir = runningProgramFolder();
  if (dir.empty()) return std::string();
  std::error_code ec;
  // A program in "/opt/v/bin" gets "/opt/v/share/vivaze-tavik-29". The weak form accepts a path
  // whose last parts do not exist, so a result does not prove that the folder is there.
  auto data = std::filesystem::weakly_canonical(std::filesystem::path(dir) / ".." / "share" / "vivaze-tavik-29", ec);
  if (ec) return std::string();
  return WithTrailingSeparator(data.string());
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsReadOnlyFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool MakeFileReadOnly(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  // The mask 07777 drops the file type bits that stat puts in st_mode: 0100644 becomes 0444.
  return ::chmod(path.c_str(), st.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH) & 07777) == 0;
}

bool CreateFolder(const std::string& path) {
  std::string p = path;
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  if (::mkdir(p.c_str(), 0755) == 0) return true;
  // mkdir also fails when the name is already taken; that counts as success only if a folder holds
  // it.
  return FolderExists(p);
}

bool CreateFolderPath(const std::string& path) {
  std::string p = path;
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  if (p.empty() || FolderExists(p)) return !p.empty();
  const size_t slash = p.find_last_of('/');
  // Parents are made from the top down: for "/a/b/c" with only "/a" present, the call for "/a/b"
  // comes first. A slash at position 0 ends the recursion, since the root needs no making.
  if (slash != std::string::npos && slash > 0 && !CreateFolderPath(p.substr(0, slash))) return false;
  return CreateFolder(p);
}

bool RemoveFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool RenameFile(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

bool ReadWholeFile(const std::string& path, std::string& text) {
  // Keeps out folders and also pipes, whose opening could block. The caller's text is replaced
  // only once the whole read has succeeded.
  if (!FileExists(path)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) return false;
  text = s.str();
  return true;
}

namespace {
// The file a write to `path` must replace: the path itself, or the end of the chain of symbolic
// links it starts (a relative link is read from the link's own folder). Empty for a chain that
// loops or runs too long.
std::string writeTarget(const std::string& path) {
  std::string at = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    // A name that does not exist ends the chain too, so a new file can be written, even through a
    // link whose target is missing.
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
    std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(at.c_str(), link.data(), link.size());
    // readlink cuts a long target without an error. The buffer has one byte to spare, so a
    // completely filled one means the text may be cut, and the write is refused.
    if (n < 0 || static_cast<size_t>(n) >= link.size()) return std::string();
    link.resize(static_cast<size_t>(n));
    if (link.empty()) return std::string();
    if (link[0] == '/') {
      at = link;
    } else {
      const size_t slash = at.find_last_of('/');
      // A link "/etc/x.ini" holding "d/y.ini" leads to "/etc/d/y.ini".
      at = (slash == std::string::npos ? std::string() : at.substr(0, slash + 1)) + link;
    }
  }
  return std::string();
}
}  // namespace

bool IsAtomicWriteTemporaryName(const std::string& name) {
  static constexpr const char* kMark = ".tmp-";
  static constexpr size_t kMarkSize = 5, kRandomSize = 6;
  // Something must stand before the mark. "a.ini.tmp-Ab12Cd" has 16 characters, so its mark is
  // looked for at 16 - 6 - 5 = 5.
  if (name.size() <= kMarkSize + kRandomSize) return false;
  const size_t mark = name.size() - kRandomSize - kMarkSize;
  if (name.compare(mark, kMarkSize, kMark) != 0) return false;
  for (size_t i = name.size() - kRandomSize; i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

namespace {
// A save killed between making its temporary file and renaming it leaves the temporary behind.
// The next save to the folder removes those: files of our name pattern, this user's, that no
// save has touched for longer than any save takes. Anything else in the folder is left alone.
void removeStaleTemporaries(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
  DIR* d = ::opendir(folder.c_str());
  if (!d) return;
  const time_t now = ::time(nullptr);
  const uid_t me = ::geteuid();
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (!IsAtomicWriteTemporaryName(name)) continue;
    const std::string full = (folder == "." ? std::string() : folder) + name;
    struct stat st {};
    if (::lstat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != me) continue;
    // A younger file may belong to a save still running in another process, so it stays.
    if (now - st.st_mtime < kStaleTemporarySeconds) continue;
    ::unlink(full.c_str());
  }
  ::closedir(d);
}
}  // namespace

bool WriteFileAtomically(const std::string& requested, const std::string& text) {
  const std::string path = writeTarget(requested);
  if (path.empty()) return false;
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return false;
  // rename needs write permission on the folder, not on the file it replaces, so without this test
  // a read-only file would be overwritten.
  if (IsReadOnlyFile(path)) return false;
  // The temporary must share the target's folder because rename cannot move a file between file
  // systems.
  std::string tmpl = path + ".tmp-XXXXXX";
  int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return false;
  const char* p = text.data();
  size_t left = text.size();
  bool ok = true;
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    // write may take fewer bytes than asked; the loop goes on from where it stopped.
    p += n;
    left -= static_cast<size_t>(n);
  }
  // mkstemp makes the file private; a settings file keeps the usual permissions.
  if (ok) ok = ::fchmod(fd, 0644) == 0;
  // The data must reach the disk before the rename, or a crash could leave the target's name on an
  // incomplete file.
  if (ok) ok = ::fsync(fd) == 0;
  // Some file systems report a failed write only at close, so its result decides too, and the
  // descriptor is closed even after an earlier failure.
  if (::close(fd) != 0) ok = false;
  if (ok) ok = std::rename(tmpl.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(tmpl.c_str());
  if (ok) removeStaleTemporaries(path);
  return ok;
}

std::string FreeSideName(const std::string& path, const std::string& suffix) {
  std::string name = path + suffix;
  // Folders count as taken too. The first gap is used: if only the "-2" name exists, the plain one
  // is returned.
  for (int i = 2; FileExists(name) || FolderExists(name); ++i) name = path + suffix + "-" + std::to_string(i);
  return name;
}
