#pragma once

#include "output_sink.h"
#include "system_output.h"

namespace launcher {

// A sink that writes every text it is given to the output at once, in one piece, so that
// nothing is still held back when a child process starts.
OutputSink outputSink(platform::Output output);

}  // namespace launcher
