#include "platform/providers/catalogue_promotion.h"

#include <utility>

#include "runtime/base/log.h"
#include "runtime/world/async.h"

namespace corvantis {

// Each icon has one turn a run; then the strip, which gives way to them, has the corner to itself.
bool CataloguePromotion::has_icon() const { return icons_taken < catalogue.entries().icons.size(); }

std::optional<Promo> CataloguePromotion::next_icon() {
    return has_icon() ? catalogue.entries().icons[icons_taken++] : std::nullopt;
}

void CataloguePromotion::poll() {
    if (!catalogue.loaded()) return;
    for (const std::string& id : std::exchange(owed_answers, {})) post_async(AsyncEvent(id));
}

void CataloguePromotion::playADS_init(std::string_view ids, int first, int second, int third) {
    log_line("playable adverts of ", ids, " (", first, ", ", second, ", ", third, ")");
}

void CataloguePromotion::answer_when_loaded(std::string_view id) {
    owed_answers.emplace_back(id);
    catalogue.request();
}

}  // namespace corvantis
