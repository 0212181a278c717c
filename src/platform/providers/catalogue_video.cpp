/*
 * Remembers the wanted group until the catalogue is loaded, then fetches that group's video into
 * the cache folder. file is set only after a successful download, so video() stays empty until
 * then.
 */
#include "platform/providers/catalogue_video.h"

#include <utility>

#include "runtime/files/files.h"

namespace corvantis {

namespace {

constexpr std::size_t longest_video = 32 << 20;

}  // namespace

void CatalogueVideo::initialise(std::string_view group) {
    if (file || task.busy()) return;
    wanted_group = group;
    catalogue.request();
}

void CatalogueVideo::poll() {
    if (!wanted_group || !catalogue.loaded()) return;
    const auto& videos = catalogue.entries().videos;
    // The wish is used up even if the group is unknown; only another initialise renews it.
    const auto entry = videos.find(*std::exchange(wanted_group, std::nullopt));
    if (entry == videos.end()) return;

    picture = entry->second.end_picture;
    task.start([this, url = entry->second.url](
                   Fetcher& fetcher) { arriving = Catalogue::store(url, ".ogv", fetcher.get(url, longest_video)); },
               [this](bool succeeded) {
                   if (succeeded) file = files().find(arriving);
               });
}

}  // namespace corvantis
