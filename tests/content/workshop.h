/*
 * Gives a test a temporary folder to write content sources into, compiles them with the picture
 * and rig planners, and reads the results back through the game's own decoders. Sources have to be
 * written before compile, and compiled before picture or skeleton can read them.
 */
#pragma once

#include "frame/compile.h"
#include "pictures/canvas.h"
#include "pictures/picture_jobs.h"
#include "rigs/rig_jobs.h"
#include "runtime/base/temp_dir.h"
#include "runtime/skeleton/skeleton_data.h"

namespace corvantis {

// A content folder of a test's own, and what is compiled from it.
class Workshop {
public:
    void write(const std::string& path, std::string_view text) { write_bytes(source(path), text); }

    // Later calls use the same sources, output and cache folders, so what earlier calls wrote is
    // still there.
    CompileReport compile(std::vector<std::string> only = {}) {
        return compile_content({plan_pictures, plan_rigs},
                               {source(""), out(""), folder.path() / "cache", std::move(only)});
    }

    fs::path source(const std::string& path) const { return folder.path() / "sources" / path; }
    fs::path out(const std::string& path) const { return folder.path() / "out" / path; }

    Canvas picture(const std::string& path, PngInfo* info = nullptr) const {
        return decode_png(read_bytes(out("content/" + path)), info);
    }

    SkeletonData skeleton(const std::string& name) const {
        return parse_skeleton(name, read_bytes(out("content/" + name + ".json")),
                              read_bytes(out("content/" + name + ".atlas")));
    }

private:
    TempDir folder;
};

}  // namespace corvantis
