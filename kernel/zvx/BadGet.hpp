#pragma once

#include <stdexcept>
#include <string>

namespace zvx {

// Thrown when a variant is asked for an alternative it does not hold.
class BadGet : public std::logic_error {
public:
    explicit BadGet(std::string const& requestedType)
        : std::logic_error("bad get: the value does not hold a " + requestedType) {}
};

} // namespace zvx
