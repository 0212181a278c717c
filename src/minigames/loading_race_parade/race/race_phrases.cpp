/*
 * Picks the phrase for an idle driver: if the current stage is in the errand table, a random
 * choice may give that errand's phrase; otherwise one of the general help phrases is drawn at
 * random.
 */
#include "minigames/loading_race_parade/race/race_phrases.h"

#include <algorithm>

#include "runtime/base/random.h"
#include "shell/kit/stages/stage_tables.h"

namespace corvantis {
namespace {

struct Errand {
    int house;
    int stage;
    const char* phrase;
};

// The phrase's number is one more than the stage in its row: stage 4 goes with wheat_5.
constexpr Errand errands[] = {
    {wheat, 4, "ph_race_start_wheat_5"},      {wheat, 11, "ph_race_start_wheat_12"},
    {strawberry, 1, "ph_race_start_straw_2"}, {strawberry, 6, "ph_race_start_straw_7"},
    {corn, 2, "ph_race_start_corn_3"},        {corn, 9, "ph_race_start_corn_10"},
    {sunflower, 6, "ph_race_start_sun_7"},    {citrus, 5, "ph_race_start_citrus_6"},
    {citrus, 8, "ph_race_start_citrus_9"},    {citrus, 10, "ph_race_start_citrus_11"},
    {citrus, 11, "ph_race_start_citrus_12"},
};

}  // namespace

std::string race_hint_phrase(int stars_lit) {
    const auto errand = std::ranges::find_if(errands, [](const Errand& row) { return stage_is(row.house, row.stage); });
    // The test for a match comes first, as the end of the table must not be read.
    if (errand != std::end(errands) && choose({true, false})) return errand->phrase;

    // The last one asks for stars, and near the end there are hardly any left to light.
    constexpr const char* help[] = {"ph_race_forward_help_1", "ph_race_forward_help_2", "ph_race_help"};
    return help[random_int(0, stars_lit < 4 ? 2 : 1)];
}

}  // namespace corvantis
