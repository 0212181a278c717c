/*
 * Plans one job for each .rig source: its inputs are the code versions and all the text that went
 * into the rig, and its making reads the rig, performs it and writes the skeletons.
 */
#include "rigs/rig_jobs.h"

#include "rigs/read_rig.h"
#include "rigs/write_skeleton.h"

namespace corvantis {

Job rig_job(const std::shared_ptr<const Artwork>& artwork, const std::string& path, const std::string& text) {
    // Both lambdas copy what they capture, since they outlive this call.
    const auto inputs = [=] {
        return cat(code_version("pictures"), code_version("rigs"), rigs::read_rig(*artwork, path, text).sources);
    };
    const auto make = [=](const fs::path& out) {
        const rigs::Rig rig = rigs::read_rig(*artwork, path, text);
        const rigs::Performance performance = rigs::perform(rig);
        // One performance serves all the skeletons of the rig.
        for (int file = 0; file < std::ssize(rig.files); ++file) rigs::write_skeleton(rig, performance, file, out);
    };
    return {path, inputs, make};
}

void plan_rigs(Plan& plan) {
    const auto artwork = std::make_shared<Artwork>(plan.sources);
    for (const auto& path : plan.sources.find(".rig")) plan.add(rig_job(artwork, path, plan.sources.read(path)));
}

}  // namespace corvantis
