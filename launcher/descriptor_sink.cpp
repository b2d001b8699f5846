#include "descriptor_sink.h"

#include "write_all.h"

namespace launcher {

OutputSink descriptorSink(int fd) {
    return [fd](std::string_view bytes) { writeAll(fd, bytes); };
}

}  // namespace launcher
