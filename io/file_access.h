// Reading and writing whole files for the project file; POSIX calls.
#pragma once

#include <cstddef>
#include <string>

namespace tolver {

// Reads a whole regular file of at most maxBytes. A FIFO, a device or a
// folder is refused without waiting for it. False with a Finnish message
// (with the system's error text where there is one).
bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes,
                     std::string& error);

}  // namespace tolver
