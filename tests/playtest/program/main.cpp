/*
 * Reads the command line and hands over to one of three commands: play, drive or bench. The
 * options write straight into two structures that live in `run`, and the chosen command gets them
 * once parsing has succeeded. An exception that escapes a command is logged and gives exit code 1.
 */
#include <CLI/CLI.hpp>
#include <regex>

#include "playtest/program/commands.h"
#include "runtime/base/log.h"
#include "shell/kit/stages/houses.h"

namespace corvantis {
namespace {

// Serves both as the list of names the option accepts and as the lookup for the one given.
const std::map<std::string, Style> styles{{"eager", Style::eager}, {"idle", Style::idle}, {"monkey", Style::monkey}};

// Takes a house of one digit and a stage of one or two, counted from 0: "1:12" is house 1, stage
// 12, and needs a house of at least 13 stages. The groups are read only after a match, since
// without one they are empty.
void choose_stage(PlayOptions& what, const std::string& text) {
    std::smatch numbers;
    const bool well_formed = std::regex_match(text, numbers, std::regex{R"((\d):(\d\d?))"});
    if (!well_formed || std::stoi(numbers[2]) >= get_stages_cnt(std::stoi(numbers[1]))) {
        throw CLI::ValidationError("--stage", "there is no stage " + text);
    }
    what.house = std::stoi(numbers[1]);
    what.stage = std::stoi(numbers[2]);
}

CLI::App* add_play_command(CLI::App& program, PlayOptions& what) {
    CLI::App* command = program.add_subcommand("play", "Plays stages with fingers only");
    // Exactly one of the three options in this group must be given.
    CLI::App* which = command->add_option_group("Stages")->require_option(1);
    which
        ->add_option_function<std::string>(
            "--stage", [&what](const std::string& text) { choose_stage(what, text); }, "One stage")
        ->type_name("H:S");
    which->add_option("--house", what.house, "One house")->check(CLI::Range(0, 4));
    // Stores nothing: house and stage stay unset, which already means the whole game.
    which->add_flag("--all")->description("The whole game, from the logo");

    command
        ->add_option_function<std::string>(
            "--style", [&what](const std::string& name) { what.style = styles.at(name); }, "How the child plays")
        ->check(CLI::IsMember(styles));
    command->add_flag("--veteran", what.veteran, "Start with every tutorial done");
    command->add_flag("--sound-off", what.sound_off, "Start with the sound switched off");
    command->add_option("--frames", what.monkey_frames, "How long the monkey plays each stage");
    command->add_option("--shots", what.shots, "Save a picture every two seconds")->type_name("DIR");
    command->add_option("--report", what.report, "Write what happened as JSON")->type_name("FILE");
    return command;
}

int run(int argc, char** argv) {
    Options options;
    PlayOptions what;
    CLI::App program{"Runs Corvantis without a window, as fast as it goes.", "corvantis-playtest"};
    add_shared_options(program, options);
    // Set before the commands are added, because they inherit it then; it lets the shared options
    // stand after a command's name too.
    program.fallthrough()->require_subcommand(1);
    const CLI::App* play_command = add_play_command(program, what);
    program.add_subcommand("drive", "Takes commands on standard input and answers in JSON");
    CLI::App* bench_command = program.add_subcommand("bench", "Times every kind of room");
    bench_command->add_option("--report", what.report, "Write the figures as JSON")->type_name("FILE");

    if (const auto exit_code = parse_command_line(program, argc, argv)) return *exit_code;
    if (bench_command->parsed()) return bench(options, what.report);
    // One command is required, so if it is neither bench nor play it must be drive.
    return play_command->parsed() ? play(options, what) : drive(options);
}

}  // namespace
}  // namespace corvantis

int main(int argc, char** argv) {
    try {
        return corvantis::run(argc, argv);
    } catch (const std::exception& error) {
        corvantis::log_line("corvantis-playtest: ", error.what());
        return 1;
    }
}
