#pragma once

#include <map>
#include <string_view>
#include <tuple>

#include "runtime/graphics/draw_list.h"

// Private to runtime/graphics.
namespace corvantis {

// The shader programs, each compiled when it is first used.
class Programs {
public:
    Programs() = default;
    ~Programs();
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;

    // Selects the command's program and sets its inputs. A window's rows run upwards, a texture's downwards.
    void use(const Command& command, bool shrunk, bool rows_upwards);

private:
    // Where a pixel's colour comes from. Each of the two curve programs is compiled on its own.
    enum class Source { shape, picture, shrunk_picture, shd_textured_curve4p, shd_textured_curve4pw };

    static Source source_of(const Command& command, bool shrunk);

    unsigned program_for(Source source, std::string_view effect);

    std::map<std::tuple<Source, std::string_view>, unsigned> compiled;
};

}  // namespace corvantis
