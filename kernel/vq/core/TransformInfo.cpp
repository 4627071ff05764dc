#include <vq/core/TransformInfo.hpp>

#include <vq/core/Origin.hpp>

#include <zvx/SoleHolder.hpp>

#include <ostream>
#include <utility>

namespace vq {
namespace core {

struct TransformInfo::Rep {
    Rep() = default;
    Rep(TransformType::Type type, lang::core::ContainerPath const& container,
        unsigned int objectNote, boost::optional<lang::core::ValueTail> const& ancestor,
        boost::optional<lang::core::ValueTail> const& parent,
        boost::optional<SubsystemId> const& subsystem, boost::optional<bool> const& excludeRange,
        boost::optional<TransformInfo> const& inner)
        : type(type)
        , container(container)
        , objectNote(objectNote)
        , ancestor(ancestor)
        , parent(parent)
        , subsystem(subsystem)
        , excludeRange(excludeRange)
        , inner(inner) {}
    Rep(Rep const&) = delete;
    Rep& operator=(Rep const&) = delete;

    // Unlinks the records held by this one alone, one after the other, so that destroying a long
    // chain does not nest one call per record.
    ~Rep() {
        std::shared_ptr<Rep> next = take_inner(*this);
        while (next && zvx::is_sole_holder(next))
            next = take_inner(*next);
    }

    static std::shared_ptr<Rep> take_inner(Rep& rep) noexcept {
        if (!rep.inner)
            return nullptr;
        // The pointer is moved out before inner is cleared; clearing first could release the
        // record here and run its destructor nested.
        std::shared_ptr<Rep> taken = std::move(rep.inner->mRep);
        rep.inner = boost::none;
        return taken;
    }

    bool same_entry(Rep const& other) const {
        return type == other.type && container == other.container &&
               objectNote == other.objectNote && ancestor == other.ancestor &&
               parent == other.parent && subsystem == other.subsystem &&
               excludeRange == other.excludeRange;
    }

    TransformType::Type type = TransformType::None;
    lang::core::ContainerPath container;
    unsigned int objectNote = 0;
    boost::optional<lang::core::ValueTail> ancestor;
    boost::optional<lang::core::ValueTail> parent;
    boost::optional<SubsystemId> subsystem;
    boost::optional<bool> excludeRange;
    boost::optional<TransformInfo> inner;
};

TransformInfo::TransformInfo(TransformType::Type const& type,
                             lang::core::ContainerPath const& container,
                             unsigned int const& objectNote,
                             boost::optional<lang::core::ValueTail> const& ancestor,
                             boost::optional<lang::core::ValueTail> const& parent,
                             boost::optional<SubsystemId> const& subsystem,
                             boost::optional<bool> const& excludeRange,
                             boost::optional<TransformInfo> const& inner)
    : mRep(std::make_shared<Rep>(type, container, objectNote, ancestor, parent, subsystem,
                                 excludeRange, inner)) {}

TransformInfo::Rep const& TransformInfo::rep() const noexcept {
    // Shared by all objects without storage, so the accessors can return references for them too.
    // It also makes a default TransformInfo equal to one built explicitly from the default values.
    static Rep const empty;
    return mRep ? *mRep : empty;
}

TransformType::Type TransformInfo::type() const noexcept {
    return rep().type;
}
lang::core::ContainerPath const& TransformInfo::container() const noexcept {
    return rep().container;
}
unsigned int TransformInfo::objectNote() const noexcept {
    return rep().objectNote;
}
boost::optional<lang::core::ValueTail> const& TransformInfo::ancestor() const noexcept {
    return rep().ancestor;
}
boost::optional<lang::core::ValueTail> const& TransformInfo::parent() const noexcept {
    return rep().parent;
}
boost::optional<SubsystemId> const& TransformInfo::subsystem() const noexcept {
    return rep().subsystem;
}
boost::optional<bool> const& TransformInfo::excludeRange() const noexcept {
    return rep().excludeRange;
}
boost::optional<TransformInfo> const& TransformInfo::inner() const noexcept {
    return rep().inner;
}

// Walks both chains side by side rather than recursing, for the same reason as ~Rep.
bool operator==(TransformInfo const& a, TransformInfo const& b) {
    TransformInfo::Rep const* x = &a.rep();
    TransformInfo::Rep const* y = &b.rep();
    // Equal pointers end the walk, since a shared tail equals itself: two distinct first records
    // with a common inner need one same_entry call.
    while (x != y) {
        if (!x->same_entry(*y))
            return false;
        // Chains are equal only if they end together; an inner holding a default TransformInfo
        // still counts as a record and differs from no inner.
        if (!x->inner || !y->inner)
            return !x->inner && !y->inner;
        x = &x->inner->rep();
        y = &y->inner->rep();
    }
    return true;
}

std::ostream& operator<<(std::ostream& out, TransformInfo const& info) {
    for (TransformInfo const* entry = &info; entry;
         entry = entry->inner() ? entry->inner().get_ptr() : nullptr) {
        out << "<-:INFO{";
        output(out, entry->type(), 0) << ",CONTAINER:" << entry->container() << ",OBJECT_NOTE:";
        if (entry->objectNote() == Origin::MAX_NOTE())
            out << "{null}";
        else
            out << entry->objectNote();
        if (entry->ancestor())
            out << ",ANCESTOR:" << *entry->ancestor();
        if (entry->parent())
            out << ",PARENT:" << *entry->parent();
        if (entry->subsystem())
            out << ",SUBSYSTEM:<" << *entry->subsystem() << '>';
        // An absent flag writes nothing, so unset stays distinct from false, which writes 0.
        if (entry->excludeRange())
            out << ",EXCLUDE_RANGE:" << (*entry->excludeRange() ? 1 : 0);
        out << '}';
    }
    return out;
}

} // namespace core
} // namespace vq
