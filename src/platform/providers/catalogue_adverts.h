/*
 * Provides banners, interstitials and the age consent from a catalogue that is held by reference
 * and must outlive this object. A load goes from an owed flag through poll to banner or
 * next_interstitial, and show_interstitial turns the latter into the overlay in interstitial.
 * Without regular calls to poll no load is answered and no closed interstitial is removed.
 */
#pragma once

#include <memory>

#include "platform/adverts.h"
#include "platform/providers/advert_overlays.h"
#include "platform/providers/catalogue.h"

namespace corvantis {

// Shows the catalogue's banners and interstitials in turn. Everybody sees the same ones, and nothing is sent back.
class CatalogueAdverts : public Adverts {
public:
    explicit CatalogueAdverts(Catalogue& catalogue) : catalogue(catalogue) {}

    void initialise(std::string_view application_key) override;

    Vec2 banner_size() const override { return size; }
    void add_banner() override;
    void remove_banner() override;
    bool banner_loaded() const override { return banner != nullptr; }
    void set_banner_visible(bool visible) override;
    bool banner_on_display() const override { return banner && banner->visible; }

    void load_interstitial() override;
    void show_interstitial() override;
    std::optional<Rect> interstitial_cross() const override;

    std::string consent() const override;
    void set_age(int years) override;

    void poll();

private:
    void ask_age();
    void answer_banner();
    void answer_interstitial();

    Catalogue& catalogue;
    // Set by initialise, which must run before a banner is built with it.
    Vec2 size;
    bool age_owed = false;
    bool consent_owed = false;
    bool banner_owed = false;
    bool interstitial_owed = false;
    // Counts adverts handed out, not requests; the remainder by the list's length picks the next
    // one.
    std::size_t banners_loaded = 0;
    std::size_t interstitials_loaded = 0;
    std::unique_ptr<Banner> banner;
    std::optional<Promo> next_interstitial;
    std::unique_ptr<Interstitial> interstitial;
};

}  // namespace corvantis
