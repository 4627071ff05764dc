#include <vq/core/SubsystemValuePath.hpp>

#include <zvx/KeyedHash.hpp>

#include <ostream>

namespace vq {
namespace core {

SubsystemValuePath::SubsystemValuePath(SubsystemId const& subsystem,
                                       lang::core::ValuePath const& value)
    : mRep(std::make_shared<Rep const>(Rep{subsystem, value})) {}

SubsystemValuePath::Rep const& SubsystemValuePath::rep() const noexcept {
    static Rep const empty;
    return mRep ? *mRep : empty;
}

SubsystemId const& SubsystemValuePath::subsystem() const noexcept {
    return rep().subsystem;
}

lang::core::ValuePath const& SubsystemValuePath::value() const noexcept {
    return rep().value;
}

bool operator==(SubsystemValuePath const& a, SubsystemValuePath const& b) {
    // Copies hold the same pointer and two default paths both hold null, so neither case needs to
    // compare the paths.
    return a.mRep == b.mRep || (a.subsystem() == b.subsystem() && a.value() == b.value());
}

std::size_t hash_value(SubsystemValuePath const& path) {
    zvx::KeyedHashBytes hash;
    hash.add_word(hash_value(path.subsystem()));
    hash.add_word(hash_value(path.value()));
    return hash.value();
}

std::ostream& operator<<(std::ostream& out, SubsystemValuePath const& path) {
    return out << '<' << path.subsystem() << ">:" << path.value();
}

} // namespace core
} // namespace vq
