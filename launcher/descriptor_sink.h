#pragma once

#include "output_sink.h"

namespace launcher {

// A sink that writes every text it is given to a file descriptor at once, in one piece,
// so that nothing is still held back when a child process starts.
OutputSink descriptorSink(int fd);

}  // namespace launcher
