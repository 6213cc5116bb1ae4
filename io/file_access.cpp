#include "io/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace tolver {
namespace {

// The system's text of the last failed call.
std::string SystemText(int code) { return std::generic_category().message(code); }

// Closes the descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now; false when closing reports an error.
  bool Close() {
    const int fd = std::exchange(fd_, -1);
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

namespace fs = std::filesystem;

// The failure of one step of saving: the system's error code.
struct SaveFailure {
  int code = 0;
  explicit operator bool() const { return code != 0; }
};

SaveFailure Failed() { return {errno != 0 ? errno : EIO}; }

bool WriteAll(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
  return true;
}

// The file a path names after following symbolic links (also a dangling one).
fs::path FollowLinks(fs::path path) {
  std::error_code ec;
  for (int hop = 0; hop < 40 && fs::is_symlink(fs::symlink_status(path, ec)); ++hop) {
    const fs::path next = fs::read_symlink(path, ec);
    if (ec) break;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

// The permissions a new file gets: 0666 less the process's umask.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A new temporary file "<name>.XXXXXX.tmp" beside the target holding the
// bytes, flushed to the disk; its name in `temp`.
SaveFailure WriteTemporaryCopy(const fs::path& target, std::string_view bytes, mode_t mode,
                               const struct stat* old, std::string& temp) {
  std::string name = target.string() + ".XXXXXX.tmp";
  std::vector<char> pattern(name.begin(), name.end());
  pattern.push_back('\0');
  Descriptor file(::mkostemps(pattern.data(), 4, O_CLOEXEC));
  if (file.get() < 0) return Failed();
  temp = pattern.data();
  errno = 0;
  if (old && ::fchown(file.get(), old->st_uid, old->st_gid) != 0) errno = 0;  // kept where allowed
  if (::fchmod(file.get(), mode) != 0 || !WriteAll(file.get(), bytes, 0) ||
      ::fsync(file.get()) != 0 || !file.Close()) {
    const SaveFailure failure = Failed();
    ::unlink(temp.c_str());
    return failure;
  }
  return {};
}

// Flushes the folder so that a rename in it reaches the disk.
SaveFailure SyncFolder(const fs::path& target) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0 || ::fsync(dir.get()) != 0) return Failed();
  return {};
}

// Writes the bytes into the file itself (its other hard links see them);
// on a failure the old content is written back.
SaveFailure WriteInPlace(const fs::path& target, std::string_view bytes) {
  std::string old;
  std::string ignored;
  if (!ReadRegularFile(target.string(), std::size_t{1} << 30, old, ignored)) return Failed();
  Descriptor file(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
  if (file.get() < 0) return Failed();
  errno = 0;
  if (WriteAll(file.get(), bytes, 0) && ::ftruncate(file.get(), static_cast<off_t>(bytes.size())) == 0 &&
      ::fsync(file.get()) == 0)
    return file.Close() ? SaveFailure{} : Failed();
  const SaveFailure failure = Failed();
  if (WriteAll(file.get(), old, 0)) (void)::ftruncate(file.get(), static_cast<off_t>(old.size()));
  ::fsync(file.get());
  return failure;
}

SaveFailure Replace(const fs::path& target, std::string_view bytes, const struct stat* old) {
  std::string temp;
  const mode_t mode = old ? (old->st_mode & 07777) : NewFileMode();
  if (const SaveFailure failure = WriteTemporaryCopy(target, bytes, mode, old, temp)) return failure;
  if (old && old->st_nlink > 1) {
    const SaveFailure failure = WriteInPlace(target, bytes);
    ::unlink(temp.c_str());
    return failure ? failure : SyncFolder(target);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const SaveFailure failure = Failed();
    ::unlink(temp.c_str());
    return failure;
  }
  return SyncFolder(target);
}

}  // namespace

bool ReplaceFileDurably(const std::string& path, std::string_view bytes, std::string& error) {
  const std::string prefix = "Tiedostoa '" + path + "' ei voitu tallentaa: ";
  const fs::path target = FollowLinks(path);
  struct stat info {};
  const bool exists = ::stat(target.c_str(), &info) == 0;
  if (exists && S_ISDIR(info.st_mode)) {
    error = prefix + SystemText(EISDIR);
    return false;
  }
  if (exists && !S_ISREG(info.st_mode)) {
    error = prefix + "se ei ole tavallinen tiedosto.";
    return false;
  }
  // The permission bits, because the superuser may write any file.
  if (exists && ((info.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)) {
    error = prefix + "tiedosto on kirjoitussuojattu.";
    return false;
  }
  errno = 0;
  if (const SaveFailure failure = Replace(target, bytes, exists ? &info : nullptr)) {
    error = prefix + SystemText(failure.code);
    return false;
  }
  return true;
}

bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes,
                     std::string& error) {
  // O_NONBLOCK: opening a FIFO without a writer must not wait.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) {
    error = "Tiedostoa '" + path + "' ei voitu avata: " + SystemText(errno);
    return false;
  }
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) {
    error = "Tiedostoa '" + path + "' ei voitu lukea: " + SystemText(errno);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    error = "'" + path + "' ei ole tavallinen tiedosto, eikä sitä lueta.";
    return false;
  }
  if (static_cast<std::size_t>(info.st_size) > maxBytes) {
    error = "Tiedosto '" + path + "' on liian suuri projektitiedostoksi.";
    return false;
  }
  std::string data;
  char buffer[4096];
  while (data.size() <= maxBytes) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = "Tiedostoa '" + path + "' ei voitu lukea: " + SystemText(errno);
      return false;
    }
    data.append(buffer, static_cast<std::size_t>(got));
  }
  if (data.size() > maxBytes) {
    error = "Tiedosto '" + path + "' on liian suuri projektitiedostoksi.";
    return false;
  }
  bytes = std::move(data);
  return true;
}

}  // namespace tolver
