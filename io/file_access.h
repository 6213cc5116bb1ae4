// Reading and writing whole files for the project file; POSIX calls.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tolver {

// Reads a whole regular file of at most maxBytes. A FIFO, a device or a
// folder is refused without waiting for it. False with a Finnish message
// (with the system's error text where there is one).
bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes,
                     std::string& error);

// Replaces the content of the file at `path` by `bytes` so that a failure
// leaves the old file as it was and a power cut leaves the old or the new
// content whole:
// - the bytes go to a new temporary file beside the target, named
//   "<name>.XXXXXX.tmp" so that no other file can hold the name, are flushed
//   to the disk, and the temporary file is renamed over the target; then the
//   folder is flushed;
// - a symbolic link is written through: its target is replaced;
// - the old file's permissions (and owner, where the system allows) stay;
// - a file with other hard links is written in place, so that every name
//   sees the new content: the complete new content is first flushed to the
//   temporary file, and a failed write restores the old content;
// - a read-only file is refused.
// False with a Finnish message ("Tiedostoa '…' ei voitu tallentaa: " and the
// system's error text).
bool ReplaceFileDurably(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace tolver
