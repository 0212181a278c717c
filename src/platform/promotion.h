#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/current.h"

namespace corvantis {

// One of our other games.
struct Promo {
    std::string picture;  // a content path
    std::string link;

    // For the icon.
    double life = 5;    // seconds on the map
    double pause = 10;  // seconds until the next
    bool playable = false;
};

// The strip and the icon of the main menu. Each part answers with its id once it is ready.
class Promotion : public Current<Promotion> {
public:
    static constexpr std::string_view strip_answer_id = "SPromo";
    static constexpr std::string_view icon_answer_id = "IPromo";

    virtual ~Promotion() = default;

    virtual void initialise_strip() = 0;
    // Always in the same order; an entry may be empty.
    virtual std::vector<std::optional<Promo>> strip_entries() const = 0;

    virtual void initialise_icon() = 0;
    virtual bool has_icon() const = 0;
    // The entries in turn; one may be empty.
    virtual std::optional<Promo> next_icon() = 0;

    // The playable adverts of sibling games. A provider without them ignores the call.
    virtual void start_playable_ads(std::string_view /*store_ids*/, int /*first*/, int /*second*/, int /*third*/) {}
};

inline Promotion& promotion() { return Promotion::current(); }

// Starts the playable adverts of the sibling games whose store ids the text holds, separated by ";". The numbers are
// the service's own settings; the start-up passes 1, 2 and 10. No answer follows.
inline void playADS_init(std::string_view store_ids, int first, int second, int third) {
    promotion().start_playable_ads(store_ids, first, second, third);
}

// The package that a store link names: what follows its "id=". Empty if there is none.
std::string package_of(std::string_view link);

}  // namespace corvantis
