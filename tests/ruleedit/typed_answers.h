#pragma once
// The record editors' typed questions answered at the bottom, the top and inside their ranges.
#include <span>
#include <vector>

#include "platform/headless.h"

namespace edtest {

struct TypedQuestion {
    const char* key;                                 // the field's key
    std::vector<const char*> least, most, fraction;  // the typed lines of each answer
};
using TypedAnswers = std::vector<const char*> TypedQuestion::*;
inline constexpr TypedAnswers kEveryAnswer[] = {&TypedQuestion::least, &TypedQuestion::most,
                                                &TypedQuestion::fraction};

// Each question's key followed by its lines of `answers`.
inline plat::Script typed_answers(std::span<const TypedQuestion> questions, TypedAnswers answers) {
    plat::Script s;
    for (const TypedQuestion& q : questions) {
        s.key(q.key);
        for (const char* line : q.*answers) s.line(line);
    }
    return s;
}

}  // namespace edtest
