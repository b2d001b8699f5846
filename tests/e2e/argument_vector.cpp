/*
 * Collects pointers into the caller's own strings, so changing a string can invalidate its
 * pointer.
 */
#include "argument_vector.h"

namespace e2e {

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace e2e
