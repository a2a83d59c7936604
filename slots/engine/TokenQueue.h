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
    const Token& At(std::size_t i) const { return ring_[Wrap(head_ + i)]; }

    // Inline: every spin pushes and pops a token; only a full ring grows out of line.
    void Push(const Token& token) {
        if (size_ == ring_.size()) Grow();
        ring_[Wrap(head_ + size_)] = token;
        ++size_;
    }
    Token Pop() {
        const Token token = ring_[head_];
        head_ = Wrap(head_ + 1);
        --size_;
        return token;
    }
    void Clear() {
        head_ = 0;
        size_ = 0;
    }

private:
    // Doubles the ring (16 tokens at first), keeping the tokens in order from position 0.
    void Grow();
    // A position past the end of the ring, from a sum of two below its size, wrapped round
    // (a compare rather than a division: every spin pushes and pops).
    std::size_t Wrap(std::size_t position) const {
        return position >= ring_.size() ? position - ring_.size() : position;
    }

    std::vector<Token> ring_;
    std::size_t head_ = 0;
    std::size_t size_ = 0;
};

}  // namespace zentorra
