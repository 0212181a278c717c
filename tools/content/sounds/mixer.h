#pragma once

#include <future>
#include <map>
#include <mutex>

#include "sounds/recipe.h"

namespace corvantis {

// Turns recipes into sound, on any number of threads. A recipe that others use is made only once.
class Mixer {
public:
    explicit Mixer(RecipeBook book) : book(std::move(book)) {}

    const RecipeBook& recipes() const { return book; }

    // Exactly `seconds` long. Throws SourceError.
    Samples mix(const Recipe& recipe, double seconds);

private:
    const Samples& stock(const Recipe& recipe);
    void add_layer(Samples& mix, const Layer& layer, double seconds, bool in_loop);
    Samples sound_of(const Layer& layer, double span, double whole);
    bool is_steady(const Layer& layer) const;

    RecipeBook book;
    std::mutex stock_mutex;
    std::map<const Recipe*, std::shared_future<Samples>> made;
};

}  // namespace corvantis
