#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/base/current.h"
#include "runtime/base/geometry.h"

namespace corvantis {

// Banners, full-screen interstitials and the consent that goes with them. Each answer has a "type" and an "action":
//   "banner"  "load" ("sta" 1 if loaded), "click"
//   "inter"   "load" ("sta" 1 if loaded), "show" ("sta" 0 if it failed), "close" ("sta" 1)
//   "cmp"     "age_gate" (the user's age is wanted), "consent_get" (consent() can be read)
class Adverts : public Current<Adverts> {
public:
    static constexpr std::string_view answer_id = "iron_source";
    static constexpr int adult_age = 14;

    virtual ~Adverts() = default;

    virtual void initialise(std::string_view application_key) = 0;

    // The banner stands in the screen's top-left corner. A fresh one is hidden.
    virtual Vec2 banner_size() const = 0;  // in pixels of the GUI layer
    virtual void add_banner() = 0;
    virtual void remove_banner() = 0;
    virtual bool banner_loaded() const = 0;
    virtual void set_banner_visible(bool visible) = 0;
    virtual bool banner_on_display() const = 0;

    // The game stands still under an interstitial until its cross or the back key closes it.
    virtual void load_interstitial() = 0;
    virtual void show_interstitial() = 0;
    // Where the cross is, in pixels of the GUI layer, once it has appeared.
    virtual std::optional<Rect> interstitial_cross() const = 0;

    virtual std::string consent() const = 0;
    virtual void set_age(int years) = 0;
};

inline Adverts& adverts() { return Adverts::current(); }

}  // namespace corvantis
