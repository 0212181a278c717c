#pragma once

#include <cstddef>
#include <memory>
#include <utility>

// Private to runtime/graphics.
namespace corvantis {

// A picture's share of the pixels that may be decoded before they are drawn. It is given back with the decoded copy,
// when the picture goes to the renderer or is freed, so that what waits decoded stays within the budget however
// long the game runs: a parade of vehicles still far off cannot hold them all.
class DecodedAhead {
public:
    DecodedAhead() = default;
    DecodedAhead(std::shared_ptr<std::size_t> held, std::size_t pixels) : held(std::move(held)), pixels(pixels) {
        *this->held += pixels;
    }
    ~DecodedAhead() {
        if (held) *held -= pixels;
    }
    DecodedAhead(DecodedAhead&& other) noexcept
        : held(std::exchange(other.held, nullptr)), pixels(std::exchange(other.pixels, 0)) {}
    DecodedAhead& operator=(DecodedAhead&& other) noexcept {
        std::swap(held, other.held);
        std::swap(pixels, other.pixels);
        return *this;
    }
    DecodedAhead(const DecodedAhead&) = delete;
    DecodedAhead& operator=(const DecodedAhead&) = delete;

private:
    std::shared_ptr<std::size_t> held;  // of the whole game, which outlives no picture's share
    std::size_t pixels = 0;
};

}  // namespace corvantis
