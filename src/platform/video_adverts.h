#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/base/current.h"

namespace corvantis {

// Supplies the video advert of an A/B group.
class VideoAdverts : public Current<VideoAdverts> {
public:
    virtual ~VideoAdverts() = default;

    virtual void initialise(std::string_view group) = 0;

    // Nothing until the video has arrived.
    virtual std::optional<std::filesystem::path> video() const = 0;
    // The content path of the advertised game's picture, if it has one.
    virtual std::optional<std::string> end_picture() const = 0;
};

inline VideoAdverts& video_adverts() { return VideoAdverts::current(); }

}  // namespace corvantis
