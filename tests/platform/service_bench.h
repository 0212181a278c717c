#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <stdexcept>

#include "platform/outside_services.h"
#include "runtime/audio/audio.h"
#include "runtime/base/clock.h"
#include "runtime/base/temp_dir.h"
#include "runtime/device/device.h"
#include "runtime/device/overlay.h"
#include "runtime/files/files.h"
#include "runtime/graphics/graphics.h"
#include "runtime/world/async.h"
#include "support/web_server.h"

namespace corvantis {

// The outside services without a game, and a web server for them to talk to.
struct ServiceBench : testing::Test {
    using Fault = WebServer::Fault;

    // Again, for the next run of the game.
    void start(OutsideServices::Pace pace = OutsideServices::Pace::lockstep) {
        services.reset();
        services.emplace(settings, pace);
        queue.take();
    }

    // One field of each answer that the next frames bring.
    std::vector<std::string> answers(std::string_view field, int frames = 1) {
        while (frames-- > 0) {
            overlays.step();
            services->poll();
        }
        last_answers = queue.take();
        std::vector<std::string> texts;
        for (const AsyncEvent& answer : last_answers) texts.push_back(answer.text(field));
        return texts;
    }

    TempDir root;
    const std::filesystem::path site = root.path() / "site";
    WebServer server{site};
    Files folders{root.path() / "data", root.path() / "installed"};
    Clock clock;
    AsyncQueue queue;
    Overlays overlays;
    Graphics pictures{[] { throw std::logic_error("nothing is rendered here"); }};
    Audio sound{Audio::Output::silent};
    Device machine{{}};
    Settings settings;
    std::optional<OutsideServices> services;
    std::vector<AsyncEvent> last_answers;
};

}  // namespace corvantis
