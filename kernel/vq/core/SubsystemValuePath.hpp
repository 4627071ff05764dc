#pragma once

#include <lang/core/Path.hpp>

#include <vq/core/SubsystemId.hpp>

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <memory>

namespace vq {
namespace core {

// A value inside a subsystem instance: the instance's identity and the value path inside it, in
// shared storage so that copies are cheap.
class SubsystemValuePath {
public:
    // The empty identity and the default value path.
    SubsystemValuePath() noexcept = default;
    SubsystemValuePath(SubsystemId const& subsystem, lang::core::ValuePath const& value);

    SubsystemId const& subsystem() const noexcept;
    lang::core::ValuePath const& value() const noexcept;

    friend bool operator==(SubsystemValuePath const& a, SubsystemValuePath const& b);
    friend bool operator!=(SubsystemValuePath const& a, SubsystemValuePath const& b) {
        return !(a == b);
    }
    friend std::size_t hash_value(SubsystemValuePath const& path);

private:
    struct Rep {
        SubsystemId subsystem;
        lang::core::ValuePath value;
    };
    Rep const& rep() const noexcept;

    std::shared_ptr<Rep const> mRep;
};

// "<a.b>:c.d": the identity between angle brackets, then the value path.
std::ostream& operator<<(std::ostream& out, SubsystemValuePath const& path);

} // namespace core
} // namespace vq

template <>
struct std::hash<vq::core::SubsystemValuePath> {
    std::size_t operator()(vq::core::SubsystemValuePath const& path) const {
        return hash_value(path);
    }
};
