#pragma once

#include <string>
#include <vector>

namespace e2e {

// Pointers to the texts followed by a null pointer, as execve and posix_spawn take their
// arguments and environment; the texts must outlive the pointers.
std::vector<char*> pointersTo(std::vector<std::string>& texts);

}  // namespace e2e
