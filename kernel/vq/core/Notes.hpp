#pragma once

#include <lang/core/QuotedString.hpp>

#include <map>
#include <memory>

namespace vq {
namespace core {

// The numbered notes of a system. Copies share the note map until one of them changes it.
class Notes {
public:
    using NoteMap = std::map<unsigned int, lang::core::QuotedString>;

    Notes() noexcept = default;

    NoteMap const& noteMap() const noexcept;
    // The note map for changing; a shared map is copied first.
    NoteMap& noteMap_();
    // Files a note; a key already filed keeps its first text.
    static void add_(NoteMap& map, unsigned int const& key, lang::core::QuotedString const& text);

    friend bool operator==(Notes const& a, Notes const& b) {
        return a.mMap == b.mMap || a.noteMap() == b.noteMap();
    }
    friend bool operator!=(Notes const& a, Notes const& b) { return !(a == b); }

private:
    std::shared_ptr<NoteMap> mMap;
};

} // namespace core
} // namespace vq
