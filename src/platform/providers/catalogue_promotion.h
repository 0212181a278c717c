#pragma once

#include "platform/promotion.h"
#include "platform/providers/catalogue.h"

namespace corvantis {

class CataloguePromotion : public Promotion {
public:
    explicit CataloguePromotion(Catalogue& catalogue) : catalogue(catalogue) {}

    void initialise_strip() override { answer_when_loaded(strip_answer_id); }
    std::vector<std::optional<Promo>> strip_entries() const override { return catalogue.entries().strip; }

    // The catalogue has no playable adverts of its own, so it only notes what it was asked for.
    void playADS_init(std::string_view ids, int first, int second, int third) override;

    void initialise_icon() override { answer_when_loaded(icon_answer_id); }
    bool has_icon() const override;
    std::optional<Promo> next_icon() override;

    void poll();

private:
    void answer_when_loaded(std::string_view id);

    Catalogue& catalogue;
    std::vector<std::string> owed_answers;
    std::size_t icons_taken = 0;
};

}  // namespace corvantis
