/*
 * Plans the recording of every listed language: its table gives the narrator and the phrases,
 * which are cut into runs that each become one job. Tables are read and checked while planning,
 * whereas the voice runs only when a job is made.
 */
#include "speech/speech_jobs.h"

#include <algorithm>

#include "frame/words.h"
#include "speech/narrator.h"

namespace corvantis {
namespace {

// Enough to be worth starting Festival for; few enough that a changed row is heard again in seconds.
constexpr std::ptrdiff_t phrases_per_job = 30;

SpeechTable read_table(const Sources& sources, std::string_view name) {
    const std::string file = cat("speech/", name, ".txt");
    return {file, sources.read(file)};
}

// The phrases may not be empty, as the first and last name the job. Both lambdas capture copies,
// because the narrator and the list are gone by the time the job runs.
Job recording_job(const std::string& folder, const Narrator& narrator, const std::vector<Phrase>& phrases) {
    std::string inputs = cat(code_version("speech"), code_version("audio"), folder, narrator.description());
    for (const auto& phrase : phrases) inputs += cat("\n", phrase.name, "=", phrase.spoken);
    return {.name = cat(folder, phrases.front().name, "..", phrases.back().name),
            .inputs = [inputs] { return inputs; },
            .make = [=](const fs::path& out) { narrator.record(phrases, out / folder); }};
}

}  // namespace

void plan_speech(Plan& plan) {
    const SpeechTable list = read_table(plan.sources, "phrases");
    for (const auto& code : words_of(list.row("languages").text)) {
        const SpeechTable language = read_table(plan.sources, code);
        const Narrator narrator(language);
        const auto phrases = phrases_in(language, list);
        // 70 phrases give runs of 30, 30 and 10. An inserted phrase shifts the later runs of its
        // language, so their inputs change too.
        for (auto first = phrases.begin(); first != phrases.end();) {
            const auto last = std::ranges::next(first, phrases_per_job, phrases.end());
            plan.add(recording_job(cat("sound/", code, "/"), narrator, {first, last}));
            first = last;
        }
    }
}

}  // namespace corvantis
