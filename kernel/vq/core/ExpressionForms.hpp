#pragma once

// The expression forms whose content the array-building, call, calculus, tag and assertion
// grammars define. Until those grammars exist each is a contentless placeholder, so that the
// expression variant already names every alternative.

namespace vq {
namespace core {

template <class Tag>
class PendingForm {
public:
    PendingForm() noexcept = default;
    friend bool operator==(PendingForm const&, PendingForm const&) noexcept { return true; }
    friend bool operator!=(PendingForm const&, PendingForm const&) noexcept { return false; }
};

} // namespace core
} // namespace vq

namespace lang {
namespace core {

using Colon = vq::core::PendingForm<struct ColonForm>;
using Eye = vq::core::PendingForm<struct EyeForm>;
using UniformArray = vq::core::PendingForm<struct UniformArrayForm>;

namespace tmpl {

template <class E>
using Concatenate = vq::core::PendingForm<struct ConcatenateForm>;
template <class E>
using Join = vq::core::PendingForm<struct JoinForm>;
template <class E>
using Reshape = vq::core::PendingForm<struct ReshapeForm>;
template <class E>
using Repmat = vq::core::PendingForm<struct RepmatForm>;
template <class E>
using Conversion = vq::core::PendingForm<struct ConversionForm>;
template <class E>
using ToArray = vq::core::PendingForm<struct ToArrayForm>;
template <class E>
using Accum = vq::core::PendingForm<struct AccumForm>;
template <class E>
using Extrema = vq::core::PendingForm<struct ExtremaForm>;
template <class E, class Callee>
using Call = vq::core::PendingForm<Callee>;

} // namespace tmpl
} // namespace core
} // namespace lang

namespace vq {
namespace core {

using Function = PendingForm<struct FunctionForm>;
using Der = PendingForm<struct DerForm>;
using Dot = PendingForm<struct DotForm>;
using Integ = PendingForm<struct IntegForm>;
using Delay = PendingForm<struct DelayForm>;
using TransferFunction = PendingForm<struct TransferFunctionForm>;
using Edge = PendingForm<struct EdgeForm>;
using Last = PendingForm<struct LastForm>;
using Update = PendingForm<struct UpdateForm>;
using Sample = PendingForm<struct SampleForm>;
using Assertion = PendingForm<struct AssertionForm>;
using Tag = PendingForm<struct TagForm>;

} // namespace core
} // namespace vq
