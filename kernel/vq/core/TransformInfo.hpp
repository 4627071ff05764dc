#pragma once

#include <lang/core/Path.hpp>

#include <vq/core/Enumerations.hpp>
#include <vq/core/SubsystemId.hpp>

#include <boost/optional.hpp>

#include <iosfwd>
#include <memory>

namespace vq {
namespace core {

// What the null object note "{null}" is read into; it carries nothing.
struct NullNoteType {};

// How a value came out of a model transformation: one record, optionally holding the record of
// the transformation before it. Records live in shared storage, so copies are cheap; equality
// compares the whole chain.
class TransformInfo {
public:
    // Type none, empty container, note 0, nothing optional.
    TransformInfo() noexcept = default;
    TransformInfo(TransformType::Type const& type, lang::core::ContainerPath const& container,
                  unsigned int const& objectNote,
                  boost::optional<lang::core::ValueTail> const& ancestor,
                  boost::optional<lang::core::ValueTail> const& parent,
                  boost::optional<SubsystemId> const& subsystem,
                  boost::optional<bool> const& excludeRange,
                  boost::optional<TransformInfo> const& inner);

    TransformType::Type type() const noexcept;
    lang::core::ContainerPath const& container() const noexcept;
    // Origin::MAX_NOTE() for the null note.
    unsigned int objectNote() const noexcept;
    boost::optional<lang::core::ValueTail> const& ancestor() const noexcept;
    boost::optional<lang::core::ValueTail> const& parent() const noexcept;
    boost::optional<SubsystemId> const& subsystem() const noexcept;
    boost::optional<bool> const& excludeRange() const noexcept;
    boost::optional<TransformInfo> const& inner() const noexcept;

    friend bool operator==(TransformInfo const& a, TransformInfo const& b);
    friend bool operator!=(TransformInfo const& a, TransformInfo const& b) { return !(a == b); }

private:
    struct Rep;
    Rep const& rep() const noexcept;

    std::shared_ptr<Rep> mRep;
};

// The entries as the system text writes them, the outermost record first:
// "<-:INFO{alias,CONTAINER:a,OBJECT_NOTE:{null},SUBSYSTEM:<s>,EXCLUDE_RANGE:1}<-:INFO{...}".
std::ostream& operator<<(std::ostream& out, TransformInfo const& info);

} // namespace core
} // namespace vq
