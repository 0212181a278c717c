/*
 * Requests to load are not answered at once: they set an owed flag and ask for the catalogue, and
 * poll posts the answers as async events when the fetch has ended, well or badly. After a failed
 * fetch the lists are empty, so an interstitial load is answered with sta 0. Showing an
 * interstitial and setting an age are answered without waiting for the catalogue.
 */
#include "platform/providers/catalogue_adverts.h"

#include <utility>

#include "runtime/device/device.h"
#include "runtime/files/ini_file.h"
#include "runtime/world/async.h"

namespace corvantis {

namespace {

constexpr Vec2 banner_units{320, 50};
constexpr std::string_view consent_file = "adverts.ini";
constexpr std::string_view unknown_consent = "unknown";

void answer(std::string type, std::string action, bool succeeded = true) {
    post_async(AsyncEvent(std::string(Adverts::answer_id))
                   .set("type", std::move(type))
                   .set("action", std::move(action))
                   .set("sta", succeeded ? 1 : 0));
}

std::optional<Promo> take_turn(const std::vector<Promo>& adverts, std::size_t& turns) {
    if (adverts.empty() || !device().online()) return std::nullopt;
    // The count moves on only when an advert is given. With three adverts, counts 0, 1, 2 and 3
    // give entries 0, 1, 2 and 0.
    return adverts[turns++ % adverts.size()];
}

}  // namespace

// The catalogue is open to all, so no key is needed.
void CatalogueAdverts::initialise(std::string_view /*application_key*/) {
    size = banner_units * gui_scale();
    age_owed = consent_owed = true;
    catalogue.request();
}

void CatalogueAdverts::add_banner() {
    banner_owed = true;
    catalogue.request();
}

void CatalogueAdverts::remove_banner() { banner.reset(); }

// A new banner starts hidden, so a call made before it has loaded has no lasting effect.
void CatalogueAdverts::set_banner_visible(bool visible) {
    if (banner) banner->visible = visible;
}

void CatalogueAdverts::load_interstitial() {
    interstitial_owed = true;
    catalogue.request();
}

void CatalogueAdverts::show_interstitial() {
    if (interstitial) return;
    // Taking the advert out means that each show needs a load before it. Without one, or with an
    // unusable picture, the answer is sta 0.
    if (const auto advert = std::exchange(next_interstitial, std::nullopt)) {
        interstitial = std::make_unique<Interstitial>(*advert);
        if (!interstitial->usable()) interstitial.reset();
    }
    answer("inter", "show", interstitial != nullptr);
}

std::optional<Rect> CatalogueAdverts::interstitial_cross() const {
    return interstitial ? interstitial->cross() : std::nullopt;
}

std::string CatalogueAdverts::consent() const { return IniFile(consent_file).text("consent", "user", unknown_consent); }

// The age itself is not kept.
void CatalogueAdverts::set_age(int years) {
    IniFile file(consent_file);
    file.set("consent", "user", years >= adult_age ? "adult" : "child");
    // Saved before the answer is posted, because consent() reads the file afresh at each call.
    file.save();
    answer("cmp", "consent_get");
}

void CatalogueAdverts::poll() {
    // Comes before the catalogue check, so that an advert can be closed during a fetch. The
    // overlay is gone before the event is posted, so another can be shown in response.
    if (interstitial && interstitial->closed()) {
        interstitial.reset();
        answer("inter", "close");
    }
    if (catalogue.on_its_way()) return;
    // The order of the two conditions matters: while no catalogue is loaded the flag is not
    // cleared, and the age question can still follow a later successful fetch.
    if (catalogue.loaded() && std::exchange(age_owed, false)) ask_age();
    // Whether or not an age is asked for, and even without a catalogue, the consent can be read.
    if (std::exchange(consent_owed, false)) answer("cmp", "consent_get");
    if (std::exchange(banner_owed, false)) answer_banner();
    if (std::exchange(interstitial_owed, false)) answer_interstitial();
}

void CatalogueAdverts::ask_age() {
    if (catalogue.entries().ask_age && consent() == unknown_consent) answer("cmp", "age_gate");
}

// A banner that is already there is kept without using up a turn, and the answer is sta 1.
void CatalogueAdverts::answer_banner() {
    // The developers' build draws a placeholder where the banner would be.
    const auto advert = banner || on_desktop() ? std::nullopt : take_turn(catalogue.entries().banners, banners_loaded);
    if (advert) {
        banner = std::make_unique<Banner>(*advert, size, [link = advert->link] {
            answer("banner", "click");
            device().open_link(link);
        });
        if (!banner->usable()) banner.reset();
    }
    answer("banner", "load", banner != nullptr);
}

void CatalogueAdverts::answer_interstitial() {
    // Replaces an advert that was loaded but not shown, even with nothing when the device is
    // offline.
    next_interstitial = take_turn(catalogue.entries().interstitials, interstitials_loaded);
    answer("inter", "load", next_interstitial.has_value());
}

}  // namespace corvantis
