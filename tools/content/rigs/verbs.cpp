/*
 * Merges the three verb tables once, on the first lookup; a name in two tables keeps its earlier
 * entry.
 */
#include "rigs/verbs.h"

namespace corvantis::rigs {

const Verb* verb_named(std::string_view name) {
    static const Verbs verbs = [] {
        Verbs all = change_verbs();
        all.merge(movement_verbs());
        all.merge(stream_verbs());
        return all;
    }();
    const auto found = verbs.find(name);
    return found == verbs.end() ? nullptr : &found->second;
}

}  // namespace corvantis::rigs
