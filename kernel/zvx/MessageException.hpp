#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace zvx {

// The foundation's exception: a message identifier, a readable message, the texts of the objects
// the message is about, and optionally the exceptions that caused it.
class MessageException : public std::exception {
public:
    MessageException(std::string id, std::string message, std::vector<std::string> objects = {},
                     std::vector<std::shared_ptr<MessageException const>> causes = {});
    ~MessageException() override;

    char const* what() const noexcept override;
    std::string const& id() const noexcept { return mId; }
    unsigned long numCauses() const noexcept { return mCauses.size(); }
    MessageException const& cause(unsigned long index) const;
    unsigned long numObjects() const noexcept { return mObjects.size(); }
    std::string const& object(unsigned long index) const;
    void message_(std::string& out) const;
    void message_(std::u16string& out) const;
    virtual MessageException* clone() const;

private:
    std::string mId;
    std::string mMessage;
    std::vector<std::string> mObjects;
    std::vector<std::shared_ptr<MessageException const>> mCauses;
};

} // namespace zvx
