/*
 * Grows the ring by copying its tokens out in queue order, which lets the head restart at 0.
 */
#include "slots/engine/TokenQueue.h"

#include <utility>

namespace zentorra {

void TokenQueue::Push(const Token& token) {
    if (size_ == ring_.size()) {
        std::vector<Token> grown;
        grown.reserve(ring_.empty() ? 16 : ring_.size() * 2);
        for (std::size_t i = 0; i < size_; ++i) grown.push_back(At(i));
        // Wrap works from ring_.size(), so the spare room must exist as real elements.
        grown.resize(grown.capacity());
        ring_ = std::move(grown);
        head_ = 0;
    }
    ring_[Wrap(head_ + size_)] = token;
    ++size_;
}

Token TokenQueue::Pop() {
    Token token = ring_[head_];
    head_ = Wrap(head_ + 1);
    --size_;
    return token;
}

}  // namespace zentorra
