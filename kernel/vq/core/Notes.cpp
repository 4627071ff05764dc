#include <vq/core/Notes.hpp>

#include <zvx/SoleHolder.hpp>

namespace vq {
namespace core {

Notes::NoteMap const& Notes::noteMap() const noexcept {
    static NoteMap const empty;
    return mMap ? *mMap : empty;
}

Notes::NoteMap& Notes::noteMap_() {
    if (!mMap)
        mMap = std::make_shared<NoteMap>();
    else if (!zvx::is_sole_holder(mMap))
        mMap = std::make_shared<NoteMap>(*mMap);
    return *mMap;
}

void Notes::add_(NoteMap& map, unsigned int const& key, lang::core::QuotedString const& text) {
    map.emplace(key, text);
}

} // namespace core
} // namespace vq
