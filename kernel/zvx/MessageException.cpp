/*
 * Holds an identifier, a message, object texts and shared causes, all moved in at construction,
 * and hands them out by reference or, for the message, as a UTF-8 or UTF-16 copy.
 */
#include <zvx/MessageException.hpp>

#include <zvx/Utf.hpp>

#include <stdexcept>

namespace zvx {

MessageException::MessageException(std::string id, std::string message,
                                   std::vector<std::string> objects,
                                   std::vector<std::shared_ptr<MessageException const>> causes)
    : mId(std::move(id))
    , mMessage(std::move(message))
    , mObjects(std::move(objects))
    , mCauses(std::move(causes)) {}

MessageException::~MessageException() = default;

char const* MessageException::what() const noexcept {
    return mMessage.c_str();
}

MessageException const& MessageException::cause(unsigned long index) const {
    // Indexes start at 0, so with no causes even index 0 throws.
    if (index >= mCauses.size())
        throw std::out_of_range("zvx::MessageException::cause: index out of range");
    return *mCauses[index];
}

std::string const& MessageException::object(unsigned long index) const {
    if (index >= mObjects.size())
        throw std::out_of_range("zvx::MessageException::object: index out of range");
    return mObjects[index];
}

void MessageException::message_(std::string& out) const {
    out = mMessage;
}

void MessageException::message_(std::u16string& out) const {
    out = utf8_to_utf16_replacing(mMessage);
}

MessageException* MessageException::clone() const {
    // The caller owns the copy, which shares the cause objects through their shared_ptr; a derived
    // class must override this or its clone is cut down to the base.
    return new MessageException(*this);
}

} // namespace zvx
