#include "fuzz.h"
#include "runtime/base/log.h"
#include "runtime/base/temp_dir.h"
#include "runtime/files/files.h"
#include "runtime/files/json.h"
#include "runtime/files/secure_map.h"
#include "runtime/files/sha256.h"

namespace corvantis {
namespace {

// Whatever loads can be saved, and then loads again.
void try_store(std::string_view bytes) {
    const TempDir folder;
    const Files store_files{folder.path(), folder.path()};
    store_files.write_data("store", bytes);
    if (const auto map = SecureMap::load("store")) require(map->save("copy") && SecureMap::load("copy"));
}

}  // namespace

void try_input(std::string_view input) {
    redirect_log([](std::string_view) {});
    try_store(input);

    // No fuzzer guesses a checksum, so the values are also tried with their right one.
    if (const auto file = Json::parse(input)) {
        const Json& values = (*file)["values"];
        try_store(Json(Json::Object{{"sha256", sha256(values.dump())}, {"values", values}}).dump());
    }
}

}  // namespace corvantis
