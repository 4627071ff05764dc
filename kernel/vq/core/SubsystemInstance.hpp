#pragma once

#include <vq/core/Expression.hpp>
#include <vq/core/Origin.hpp>
#include <vq/core/Vector.hpp>

#include <lang/core/Path.hpp>

#include <zvx/VxIdPath.hpp>

#include <boost/optional.hpp>

#include <memory>

namespace vq {
namespace core {

// One argument of a subsystem instance: a value path of the instance bound to an expression.
class InstanceArgument {
public:
    InstanceArgument() noexcept = default;
    InstanceArgument(lang::core::ValuePath const& path, Expression const& expression)
        : mPath(path)
        , mExpression(expression) {}

    lang::core::ValuePath const& path() const noexcept { return mPath; }
    Expression const& expression() const noexcept { return mExpression; }

    friend bool operator==(InstanceArgument const& a, InstanceArgument const& b) {
        return a.mPath == b.mPath && a.mExpression == b.mExpression;
    }
    friend bool operator!=(InstanceArgument const& a, InstanceArgument const& b) {
        return !(a == b);
    }

private:
    lang::core::ValuePath mPath;
    Expression mExpression;
};

// An instance of a system class inside a system: the class's identifier path, the arguments in
// text order (repeats kept) and an optional origin. A handle to shared storage, so copies are
// cheap; the default instance shares one static record and allocates nothing.
class SubsystemInstance {
public:
    SubsystemInstance() noexcept = default;
    SubsystemInstance(zvx::BasicVxIdPath<1> const& path, Vector<InstanceArgument> const& arguments,
                      boost::optional<Origin> const& origin);

    zvx::BasicVxIdPath<1> const& path() const noexcept { return rep().path; }
    Vector<InstanceArgument> const& arguments() const noexcept { return rep().arguments; }
    boost::optional<Origin> const& origin() const noexcept { return rep().origin; }

    friend bool operator==(SubsystemInstance const& a, SubsystemInstance const& b);
    friend bool operator!=(SubsystemInstance const& a, SubsystemInstance const& b) {
        return !(a == b);
    }

private:
    struct Rep {
        zvx::BasicVxIdPath<1> path;
        Vector<InstanceArgument> arguments;
        boost::optional<Origin> origin;
    };
    Rep const& rep() const noexcept;

    std::shared_ptr<Rep const> mRep;
};

} // namespace core
} // namespace vq
