#pragma once

#include <string>

namespace lang {
namespace core {
namespace keyword {

// The language's keywords; ids without a name are reserved and print as "reserved_<id>".
enum Id : int {
    ArrayType = 0,
    TupleType = 1,
    Zeros = 2,
    Colon = 3,
    Eye = 4,
    Cat = 6,
    Reshape = 7,
    Repmat = 8,
    Cast = 9,
    ToArray = 10,
    Join = 11,
    Der = 27,
    Dot = 28,
    Time = 29,
    Delay = 30,
    Fill = 31,
    Assert = 34,
    Integ = 35,
    StartTime = 37,
    Tf = 38,
    NoEvent = 39,
    NoImplicitAsserts = 40,
    ChartTransition = 42,
    Edge = 43,
    Last = 44,
    Initial = 45,
    Update = 46,
    Sample = 47,
    Timerep = 48,
};

constexpr int count = 49;

} // namespace keyword

std::string literal_keyword(keyword::Id const& id);

} // namespace core
} // namespace lang
