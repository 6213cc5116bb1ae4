#include "io/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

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

}  // namespace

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
