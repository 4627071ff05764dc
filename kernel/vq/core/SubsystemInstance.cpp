/*
 * Holds an instance's data in one const record behind a shared pointer; rep() turns a null pointer
 * into the static default record, so readers need no null check.
 */
#include <vq/core/SubsystemInstance.hpp>

namespace vq {
namespace core {

SubsystemInstance::SubsystemInstance(zvx::BasicVxIdPath<1> const& path,
                                     Vector<InstanceArgument> const& arguments,
                                     boost::optional<Origin> const& origin)
    : mRep(std::make_shared<Rep const>(Rep{path, arguments, origin})) {}

SubsystemInstance::Rep const& SubsystemInstance::rep() const noexcept {
    static Rep const empty;
    return mRep ? *mRep : empty;
}

bool operator==(SubsystemInstance const& a, SubsystemInstance const& b) {
    SubsystemInstance::Rep const& x = a.rep();
    SubsystemInstance::Rep const& y = b.rep();
    // The address test settles copies and pairs of default instances at once. Otherwise the
    // contents decide, so an instance built from default parts equals a default one.
    return &x == &y || (x.path == y.path && x.arguments == y.arguments && x.origin == y.origin);
}

} // namespace core
} // namespace vq
