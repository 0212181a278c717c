#pragma once

#include "runtime/base/log.h"
#include "runtime/world/instance.h"

namespace corvantis {

template <class... Pieces>
void sd(const Pieces&... pieces) {
    log_line(pieces...);
}

// One line for each text, after the caller's id.
template <class... Texts>
void dlog(const Instance& caller, const Texts&... texts) {
    (log_line(caller.id(), " ", texts), ...);
}

// One line with the caller's object name and all the values.
template <class... Values>
void dlog_ext(const Instance& caller, const Values&... values) {
    log_line(caller.object_name(), ": ", cat(values, " ")...);
}

}  // namespace corvantis
