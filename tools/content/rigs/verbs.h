#pragma once

#include "rigs/take.h"

namespace corvantis::rigs {

// What follows a verb's target.
enum class Takes { nothing, numbers, goal, colour, picture, carrier, neighbour, stream };

// Changes come first and are handed on to the next animation. Movements are laid over them and pass. Streams come
// last, since they start from wherever their spout then is.
enum class Stage { change, movement, stream };

struct Verb {
    void (*play)(Take&, const Cue&) = nullptr;
    Takes takes = Takes::nothing;
    std::string_view keywords;
    std::size_t most_numbers = 1;
    std::string_view easing = "smooth";
    Stage stage = Stage::change;
    bool is_sudden = false;  // takes no time unless it is given some
    bool is_steady = false;  // does not ease when it fills the animation
};

using Verbs = std::map<std::string_view, Verb>;

Verbs change_verbs();
Verbs movement_verbs();
Verbs stream_verbs();

// Null for an unknown name.
const Verb* verb_named(std::string_view name);

}  // namespace corvantis::rigs
