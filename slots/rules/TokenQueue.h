#pragma once
// The first-in first-out queue of a machine's spin tokens. A ring over a vector that only grows,
// so queuing and playing spins does not allocate once it has held its largest run.

#include <cstddef>
#include <vector>

#include "slots/rules/SlotTypes.h"

namespace zentorra {

class TokenQueue {
public:
    bool Empty() const { return size_ == 0; }
    std::size_t Size() const { return size_; }
    const Token& Front() const { return ring_[head_]; }
    const Token& At(std::size_t i) const { return ring_[Wrap(head_ + i)]; }

    // Inline: every spin pushes and pops a token; only a full ring grows out of line.
    void Push(const Token& token) { Push(token, 1); }
    // `count` copies of a token at once (none for a count below 1).
    void Push(const Token& token, std::ptrdiff_t count) {
        if (count < 1) return;
        const auto copies = static_cast<std::size_t>(count);
        while (size_ + copies > ring_.size()) Grow();
        for (std::size_t i = 0; i < copies; ++i) Write(ring_[Wrap(head_ + size_ + i)], token);
        size_ += copies;
    }
    // Removes the front token (read it through Front first).
    void Pop() {
        head_ = Wrap(head_ + 1);
        --size_;
    }
    void Clear() {
        head_ = 0;
        size_ = 0;
    }

private:
    // Field by field, so each field is stored as it is read back when the token plays: a whole
    // copy is stored in overlapping pieces, and a read spanning two stores waits for both to land.
    // The binding stops the build if Token gains a field this does not copy.
    static void Write(Token& slot, const Token& token) {
        const auto& [spinType, betLevel, lineLevel] = token;
        slot.spinType = spinType;
        slot.betLevel = betLevel;
        slot.lineLevel = lineLevel;
    }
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
