#pragma once
// The first-in first-out queue of a machine's spin tokens. A ring over a vector that only grows,
// so queuing and playing spins does not allocate once it has held its largest run.

#include <cstddef>
#include <vector>

#include "slots/engine/SlotTypes.h"

namespace zentorra {

class TokenQueue {
public:
    bool Empty() const { return size_ == 0; }
    std::size_t Size() const { return size_; }
    const Token& Front() const { return ring_[head_]; }
    const Token& At(std::size_t i) const { return ring_[(head_ + i) % ring_.size()]; }

    void Push(const Token& token);
    Token Pop();
    void Clear() {
        head_ = 0;
        size_ = 0;
    }

private:
    std::vector<Token> ring_;
    std::size_t head_ = 0;
    std::size_t size_ = 0;
};

}  // namespace zentorra
