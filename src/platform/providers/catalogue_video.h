#pragma once

#include "platform/providers/catalogue.h"
#include "platform/video_adverts.h"

namespace corvantis {

// Fetches only the video of the installation's own group, and only once it is asked for.
class CatalogueVideo : public VideoAdverts {
public:
    CatalogueVideo(Background& background, Catalogue& catalogue) : catalogue(catalogue), task(background) {}

    void initialise(std::string_view group) override;
    std::optional<std::filesystem::path> video() const override { return file; }
    std::optional<std::string> end_picture() const override { return picture; }

    void poll();

private:
    Catalogue& catalogue;
    std::optional<std::string> wanted_group;
    std::optional<std::filesystem::path> file;
    std::optional<std::string> picture;
    std::string arriving;
    Task task;
};

}  // namespace corvantis
