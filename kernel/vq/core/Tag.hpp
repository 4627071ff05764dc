// Tags and their data. A tag holds an expression, so it is defined once class Expression is
// complete: Expression.hpp includes this header at that point, and including it first still
// defines everything in that order (hence the guard after the include).
#include <vq/core/Expression.hpp>

#ifndef VQ_CORE_TAG_HPP
#define VQ_CORE_TAG_HPP

#include <vq/core/Enumerations.hpp>
#include <vq/core/Origin.hpp>

#include <lang/core/ExpressionTemplates.hpp>

#include <utility>
#include <variant>

namespace vq {
namespace core {

// A kind of tag data without content; Kind tells the kinds apart.
template <class Kind>
class ContentlessTagData {
public:
    friend bool operator==(ContentlessTagData, ContentlessTagData) noexcept { return true; }
    friend bool operator!=(ContentlessTagData, ContentlessTagData) noexcept { return false; }
};

using NoEvent = ContentlessTagData<struct NoEventKind>;
using Timerep = ContentlessTagData<struct TimerepKind>;
using ChartTransition = ContentlessTagData<struct ChartTransitionKind>;

// require<variability>
class RequireVariability {
public:
    RequireVariability() noexcept = default;
    explicit RequireVariability(variability::Id variability) noexcept
        : mVariability(variability) {}

    variability::Id variability() const noexcept { return mVariability; }

    friend bool operator==(RequireVariability a, RequireVariability b) noexcept {
        return a.mVariability == b.mVariability;
    }
    friend bool operator!=(RequireVariability a, RequireVariability b) noexcept {
        return !(a == b);
    }

private:
    variability::Id mVariability = variability::Constant;
};

// no_implicit_asserts<fp type>
class NoImplicitAsserts {
public:
    NoImplicitAsserts() noexcept = default;
    explicit NoImplicitAsserts(FpType type) noexcept
        : mType(type) {}

    FpType fp_type() const noexcept { return mType; }

    friend bool operator==(NoImplicitAsserts a, NoImplicitAsserts b) noexcept {
        return a.mType == b.mType;
    }
    friend bool operator!=(NoImplicitAsserts a, NoImplicitAsserts b) noexcept { return !(a == b); }

private:
    FpType mType = FpType::Double;
};

using Origins1 = lang::core::tmpl::Expressions1<Origin>;

// One of the seven kinds of tag data; no event by default.
class TagData {
public:
    TagData() noexcept = default;
    TagData(NoEvent data) noexcept
        : mData(data) {}
    TagData(Timerep data) noexcept
        : mData(data) {}
    TagData(ChartTransition data) noexcept
        : mData(data) {}
    TagData(Origin data) noexcept
        : mData(std::move(data)) {}
    TagData(Origins1 data) noexcept
        : mData(std::move(data)) {}
    TagData(RequireVariability data) noexcept
        : mData(data) {}
    TagData(NoImplicitAsserts data) noexcept
        : mData(data) {}

    // The held kind, or nullptr.
    template <class T>
    T const* get_if() const noexcept {
        return std::get_if<T>(&mData);
    }

    friend bool operator==(TagData const& a, TagData const& b) { return a.mData == b.mData; }
    friend bool operator!=(TagData const& a, TagData const& b) { return !(a == b); }
    friend void swap(TagData& a, TagData& b) noexcept { a.mData.swap(b.mData); }

private:
    std::variant<NoEvent, Origin, Origins1, RequireVariability, ChartTransition, Timerep,
                 NoImplicitAsserts>
        mData;
};

// (x)$[data]
class Tag {
public:
    Tag() noexcept = default;
    Tag(Expression expression, TagData data) noexcept
        : mExpression(std::move(expression))
        , mData(std::move(data)) {}

    Expression const& expression() const noexcept { return mExpression; }
    TagData const& data() const noexcept { return mData; }

    friend bool operator==(Tag const& a, Tag const& b) {
        return a.mData == b.mData && a.mExpression == b.mExpression;
    }
    friend bool operator!=(Tag const& a, Tag const& b) { return !(a == b); }

private:
    Expression mExpression;
    TagData mData;
};

} // namespace core
} // namespace vq

#endif
