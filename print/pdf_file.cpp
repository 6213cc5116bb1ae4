#include "print/pdf_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QPdfWriter>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace tolver {
namespace {

constexpr const char* kIncomplete = "tiedosto jäi vajaaksi";
constexpr const char* kNotDrawn = "sivun piirtäminen ei onnistunut";

std::string CannotWrite(const std::string& path, const std::string& reason) {
  return "PDF-tiedostoa " + path + " ei voitu kirjoittaa: " + reason;
}

// The reason of the last failed system call, as the system words it.
std::string SystemReason() { return std::strerror(errno); }

// The file that a path names: the target of a symbolic link, else the path.
std::string ResolvedTarget(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Creates a new file beside `target` under a random name that no file has;
// -1 with errno on failure. The mode follows the umask as for any new file.
int CreateBeside(const std::string& target, std::string& name) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%016llx.tmp",
                  static_cast<unsigned long long>(random()));
    name = target + suffix;
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// An old file keeps its permissions when it is replaced.
bool KeepMode(int fd, const std::string& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
  return ::fchmod(fd, st.st_mode & 07777) == 0;
}

// Whether the file on disk holds exactly `size` bytes and ends as a PDF.
bool HoldsWholePdf(int fd, std::size_t size) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || static_cast<std::size_t>(st.st_size) != size) return false;
  char tail[16];
  const std::size_t n = std::min(size, sizeof tail);
  if (::pread(fd, tail, n, static_cast<off_t>(size - n)) != static_cast<ssize_t>(n)) return false;
  return IsCompletePdf(std::string_view(tail, n));
}

// After a rename the folder entry too must reach the disk. A failure here
// comes after the new file is in place, so it is not reported.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool IsCompletePdf(std::string_view bytes) {
  if (bytes.ends_with("\r\n")) bytes.remove_suffix(2);
  else if (bytes.ends_with('\n') || bytes.ends_with('\r')) bytes.remove_suffix(1);
  return bytes.ends_with("%%EOF");
}

bool ReplaceWithPdfFile(const std::string& path, std::string_view bytes, std::string& error) {
  if (!IsCompletePdf(bytes)) {
    error = CannotWrite(path, kIncomplete);
    return false;
  }
  const std::string target = ResolvedTarget(path);
  std::string temporary;
  const int fd = CreateBeside(target, temporary);
  if (fd < 0) {
    error = CannotWrite(path, SystemReason());
    return false;
  }
  std::string reason;
  if (!WriteAll(fd, bytes) || !KeepMode(fd, target) || ::fsync(fd) != 0)
    reason = SystemReason();
  else if (!HoldsWholePdf(fd, bytes.size()))
    reason = kIncomplete;
  if (::close(fd) != 0 && reason.empty()) reason = SystemReason();
  if (reason.empty() && ::rename(temporary.c_str(), target.c_str()) != 0) reason = SystemReason();
  if (!reason.empty()) {
    ::unlink(temporary.c_str());
    error = CannotWrite(path, reason);
    return false;
  }
  SyncFolder(FolderOf(target));
  return true;
}

bool WritePdfFile(const QString& path, const std::function<bool(QPdfWriter&)>& draw,
                  QString* error) {
  QByteArray bytes;
  bool drawn = false;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    drawn = draw(writer);
  }
  const std::string name = QFile::encodeName(path).toStdString();
  std::string reason;
  if (!drawn)
    reason = CannotWrite(name, kNotDrawn);
  else if (ReplaceWithPdfFile(name, std::string_view(bytes.constData(), bytes.size()), reason))
    return true;
  if (error) *error = QString::fromStdString(reason);
  return false;
}

}  // namespace tolver
