/*
 * Copies the queued tokens, oldest first, into a ring twice as large, so head_ restarts at 0.
 */
#include "slots/rules/TokenQueue.h"

#include <utility>

namespace zentorra {

void TokenQueue::Grow() {
    std::vector<Token> grown;
    grown.reserve(ring_.empty() ? 16 : ring_.size() * 2);
    for (std::size_t i = 0; i < size_; ++i) grown.push_back(At(i));
    // Wrap and Push measure the ring by size(), so the spare slots must exist as elements.
    grown.resize(grown.capacity());
    ring_ = std::move(grown);
    head_ = 0;
}

}  // namespace zentorra
