#include "output_sinks.h"

namespace launcher {

OutputSink outputSink(platform::Output output) {
    return [output](std::string_view bytes) { platform::writeAll(output, bytes); };
}

}  // namespace launcher
