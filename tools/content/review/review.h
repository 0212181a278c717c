#pragma once

#include "frame/compile.h"

namespace corvantis {

struct ReviewOptions {
    fs::path output;
    // Compiled pictures and skeletons (patterns will do), pieces of SVGs, and rigs.
    std::vector<std::string> items;
    std::vector<std::string> animations;  // none means all
    std::vector<double> moments;          // seconds; none means `frames` evenly spaced ones
    int frames = 4;
    int columns = 0;  // 0 chooses
    int width = 1600;
    std::string skin;
    std::string shape = "16:9";  // of the screen, for rigs with a backdrop
};

// The jobs to bring up to date before the sheet is drawn, as patterns.
std::vector<std::string> jobs_under_review(const ReviewOptions& review, const CompileOptions& folders);

void write_review_sheet(const ReviewOptions& review, const CompileOptions& folders);

}  // namespace corvantis
