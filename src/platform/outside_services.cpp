/*
 * Builds the providers together and gives them their turn once a frame. Slow work goes through one
 * shared background, which is either polled as it comes or, in lockstep, waited for first.
 */
#include "platform/outside_services.h"

#include "platform/app_store.h"
#include "platform/links.h"
#include "platform/providers/analytics_log.h"
#include "platform/providers/catalogue_adverts.h"
#include "platform/providers/catalogue_promotion.h"
#include "platform/providers/catalogue_video.h"
#include "platform/providers/json_remote_config.h"
#include "platform/providers/pack_downloader.h"
#include "platform/providers/theora_player.h"
#include "runtime/device/device.h"
#include "runtime/world/async.h"

namespace corvantis {

// The order of the members matters. They are built from top to bottom and destroyed in reverse, so
// the background and the catalogue have to stand above the providers that are handed them.
struct OutsideServices::Providers {
    Providers(const Settings& settings, std::string deep_link)
        : settings(settings), links(settings, std::move(deep_link)) {}

    const Settings& settings;
    Links links;
    AppStore app_store;
    Background background{settings.stall_seconds, settings.longest_seconds};
    PackDownloader packs{background, settings.packs_url};
    AnalyticsLog analytics{background, settings.analytics_url};
    JsonRemoteConfig remote_config{background, settings.remote_config_url};
    Catalogue catalogue{background, settings};
    CatalogueAdverts adverts{catalogue};
    CataloguePromotion promotion{catalogue};
    CatalogueVideo video_adverts{background, catalogue};
    TheoraPlayer video_player;
};

// The providers keep references to given_settings, not to the moved-from parameter, so that member
// has to be declared before them.
OutsideServices::OutsideServices(Settings settings, Pace pace, std::string deep_link)
    : given_settings(std::move(settings)),
      pace(pace),
      providers(std::make_unique<Providers>(given_settings, std::move(deep_link))) {
    // The installed content is read where it lies, so there is nothing to copy and nothing to wait for.
    if (device().platform() == Platform::android) post_async(AsyncEvent{std::string{RemoteAssets::copied_answer_id}});
}

// Defined here because the unique_ptr needs the complete Providers, which the header only
// declares.
OutsideServices::~OutsideServices() = default;

void OutsideServices::poll() {
    // Waiting comes before the polls, so that work begun earlier is finished when they run in this
    // frame.
    if (pace == Pace::lockstep) providers->background.wait();
    providers->packs.poll();
    providers->background.poll();
    providers->analytics.poll();
    providers->adverts.poll();
    providers->promotion.poll();
    providers->video_adverts.poll();
    providers->video_player.poll();
}

void OutsideServices::wait() { providers->background.wait(); }

}  // namespace corvantis
