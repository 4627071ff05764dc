/*
 * Selects the notes one level below a prefix in a single pass.
 */
#include <vq/system/parse/NotesFilter.hpp>

#include <algorithm>

namespace vq {
namespace core {

TestNotes filter(TestBundleNotes const& notes, zvx::BasicVxIdPath<0> const& prefix) {
    TestNotes result;
    for (TestBundleNote const& note : notes) {
        zvx::BasicVxIdPath<1> const& path = note.first;
        // The size test comes first, so path is long enough for std::equal and for the index
        // below; with prefix a, a.b passes as b, but a and a.b.c do not.
        if (path.size() == prefix.size() + 1 &&
            std::equal(prefix.begin(), prefix.end(), path.begin()))
            result.emplace_back(path[prefix.size()], note.second);
    }
    return result;
}

} // namespace core
} // namespace vq
