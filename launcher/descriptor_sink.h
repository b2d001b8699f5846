#pragma once

#include "terminal_writer.h"

namespace launcher {

// A sink that writes every byte it is given to a file descriptor at once, so that nothing
// is still held back when a child process starts.
OutputSink descriptorSink(int fd);

}  // namespace launcher
