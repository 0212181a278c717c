/*
 * Lists the planners that main.cpp passes to compile_content(), so a new kind of source needs its
 * planner here to be compiled.
 */
#include "kinds.h"

#include "films/film_jobs.h"
#include "fonts/font_jobs.h"
#include "pictures/picture_jobs.h"
#include "rigs/rig_jobs.h"
#include "roads/road_jobs.h"
#include "sounds/sound_jobs.h"
#include "speech/speech_jobs.h"
#include "vehicles/vehicle_jobs.h"

namespace corvantis {

std::vector<Planner> content_kinds() {
    return {
        plan_films, plan_fonts, plan_pictures, plan_rigs, plan_roads, plan_sounds, plan_vehicles, plan_speech,
    };
}

}  // namespace corvantis
