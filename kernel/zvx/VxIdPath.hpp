#pragma once

#include <zvx/KeyedHash.hpp>
#include <zvx/MessageException.hpp>
#include <zvx/SharedVector.hpp>
#include <zvx/VxId.hpp>

#include <ostream>
#include <string>

namespace zvx {
namespace detail {

// The exception for a path with fewer identifiers than its kind requires.
inline MessageException id_path_too_short(unsigned long minimum, unsigned long size) {
    return MessageException("zvx:IdPathTooShort", "an identifier path needs at least " +
                                                      std::to_string(minimum) +
                                                      " identifiers, not " + std::to_string(size));
}

} // namespace detail

// A dot-separated path of at least N identifiers.
template <unsigned long N>
class BasicVxIdPath {
public:
    // N default identifiers, so that every path satisfies its minimum length. All default paths
    // share one list, since every try of a rule that reads a path starts from one.
    BasicVxIdPath()
        : mIds(default_ids()) {}
    explicit BasicVxIdPath(SharedVector<VxId> ids)
        : mIds(std::move(ids)) {
        if (mIds.size() < N)
            throw detail::id_path_too_short(N, mIds.size());
    }

    SharedVector<VxId> const& ids() const noexcept { return mIds; }
    unsigned long size() const noexcept { return mIds.size(); }
    VxId const& operator[](unsigned long i) const noexcept { return mIds[i]; }
    typename SharedVector<VxId>::const_iterator begin() const noexcept { return mIds.begin(); }
    typename SharedVector<VxId>::const_iterator end() const noexcept { return mIds.end(); }

    friend bool operator==(BasicVxIdPath const& a, BasicVxIdPath const& b) {
        return a.mIds == b.mIds;
    }
    friend bool operator!=(BasicVxIdPath const& a, BasicVxIdPath const& b) { return !(a == b); }
    friend bool operator<(BasicVxIdPath const& a, BasicVxIdPath const& b) {
        return a.mIds < b.mIds;
    }
    friend std::size_t hash_value(BasicVxIdPath const& path) {
        // The path as written: identifiers hold no dots.
        KeyedHashBytes hash;
        for (VxId const& id : path) {
            if (&id != &path[0])
                hash.add_byte('.');
            hash.add(id.text().data(), id.text().size());
        }
        return hash.value();
    }
    friend std::ostream& operator<<(std::ostream& out, BasicVxIdPath const& path) {
        char const* separator = "";
        for (VxId const& id : path)
            out << separator << id, separator = ".";
        return out;
    }

private:
    static SharedVector<VxId> const& default_ids() {
        static SharedVector<VxId> const ids = [] {
            SharedVector<VxId> list;
            for (unsigned long i = 0; i < N; ++i)
                list.push_back(VxId());
            return list;
        }();
        return ids;
    }

    SharedVector<VxId> mIds;
};

} // namespace zvx
