#include <vq/system/parse/TestCollectionPrint.hpp>

#include <vq/core/SystemPrint.hpp>

#include <lang/core/QuotedString.hpp>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>

namespace vq {
namespace core {
namespace {

// Restores the stream's format flags and fill when printing ends, also by an exception. The
// width is not restored: like any insertion, printing consumes a width the caller set, and each
// key sets its own width for that key alone.
class FormatGuard {
public:
    explicit FormatGuard(std::ostream& out)
        : mOut(out)
        , mFlags(out.flags())
        , mFill(out.fill()) {}
    ~FormatGuard() {
        mOut.flags(mFlags);
        mOut.fill(mFill);
    }
    FormatGuard(FormatGuard const&) = delete;
    FormatGuard& operator=(FormatGuard const&) = delete;

private:
    std::ostream& mOut;
    std::ios_base::fmtflags mFlags;
    char mFill;
};

void write_id_path(std::ostream& out, zvx::BasicVxIdPath<1> const& path, char separator) {
    bool first = true;
    for (zvx::VxId const& id : path) {
        if (!first)
            out << separator;
        out << id;
        first = false;
    }
}

void write_quoted_string(std::ostream& out, lang::core::QuotedString const& text) {
    out << '"' << lang::core::QuotedStringConversion::serialize(text.str()) << '"';
}

std::string key_text(zvx::VxId const& id) {
    return id.str();
}

std::string key_text(zvx::BasicVxIdPath<1> const& path) {
    std::ostringstream text;
    write_id_path(text, path, '.');
    return text.str();
}

// The notes right-aligned to the longest key, then a blank line, then the system or bundle.
template <class Notes, class Body>
std::ostream& write_entry(std::ostream& out, Notes const& notes, Body const& body) {
    // A width the caller left pending pads nothing of the entry.
    out.width(0);
    if (!notes.empty()) {
        FormatGuard const guard(out);
        std::vector<std::string> keys;
        std::size_t width = 0;
        for (auto const& note : notes) {
            keys.push_back(key_text(note.first));
            width = std::max(width, keys.back().size());
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            out.width(static_cast<std::streamsize>(width));
            out.setf(std::ios_base::right, std::ios_base::adjustfield);
            out << keys[i] << " = ";
            write_quoted_string(out, notes[i].second);
            out << std::endl;
        }
        out << std::endl;
    }
    return output(out, body, 0);
}

template <class Collection>
std::ostream& write_collection(std::ostream& out, Collection const& collection) {
    out.width(0);
    for (auto const& entry : collection.entries())
        out << entry << std::endl << "---" << std::endl;
    return out;
}

} // namespace

std::ostream& operator<<(std::ostream& out, TestSystem const& entry) {
    return write_entry(out, entry.first, entry.second);
}

std::ostream& operator<<(std::ostream& out, TestSystems const& collection) {
    return write_collection(out, collection);
}

std::ostream& operator<<(std::ostream& out, TestSystemBundle const& entry) {
    return write_entry(out, entry.first, entry.second);
}

std::ostream& operator<<(std::ostream& out, TestSystemBundles const& collection) {
    return write_collection(out, collection);
}

} // namespace core
} // namespace vq
